#pragma once
// What the window was last given, and the one comparison of each frame with
// it, which both drawings that keep pixels read: the kept drawing for its
// kept board, the damage drawing for the tiles it draws again.
#include <cstdint>
#include <vector>

#include "render/picture/frame.h"
#include "render/immediate/gl_view.h"

// The board as last presented, on the model's side: the board's geometry
// and the colour of every cell of the playing rows. Kept pixels are right
// for as long as a new snapshot would be equal to theirs.
//
// A full comparison rather than a change counter: the grid is a public
// field that the model, the shell and the tests all write directly, and a
// counter would have to be remembered at every one of those writes. Even a
// 3840 x 2160 board (20544 cells) compares in a few microseconds.
struct BoardSnapshot {
    std::int32_t rows = -1;
    std::int32_t cols = -1;
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
    std::vector<std::int32_t> colours;  // rows x cols, reading order

    void take(const Board& board);
    bool sameAs(const Board& board) const;
    // Whether the board has this geometry, whatever its colours.
    bool sameGeometry(const Board& board) const;
    // The playing cells whose colour is not the board's, in reading order,
    // for a board of the same geometry; false, and `changed` incomplete, as
    // soon as there are more than `most`.
    bool changedCells(const Board& board, std::size_t most, std::vector<GridPos>& changed) const;
};

// The frame last listed, by any drawing, which is the frame last presented:
// every frame listed is presented before the next is listed, but for a frame
// drawn in part that finds the window resized, after which the damage
// drawing draws the next whole.
struct Presented {
    bool known = false;  // false until a frame is presented
    GlView view;
    bool lost = false;
    bool marks = false;
    BoardSnapshot board;  // the last board presented in play
    // One more for every board presented that differs from the one before,
    // so that pixels kept of a board can tell whether it is still this one.
    long boardVersion = 0;
    std::vector<Piece> pieces;
};

// How the frame to show differs from the frame last presented.
struct FrameChange {
    bool sameView = false;  // a frame was presented, in this view
    // And with the same colour marks, both in play or both lost: the frame
    // may be drawn as its changes.
    bool comparable = false;
    // In play: the board as presented, or otherwise whether its changed
    // cells are listed, as long as they are no more than mostCellsInPart.
    bool boardSame = false;
    bool cellsListed = false;
    std::vector<GridPos> cells;
    long presentedVersion = 0;  // the boardVersion of the frame last presented
    long boardVersion = 0;      // and of this frame's board
    // The bounds of each piece that differs, as presented and as it is now.
    std::vector<Box> touched;
};

// The one comparison of a frame, once a frame; the frame is then taken as
// the one presented.
void compareWithPresented(Presented& presented, const GlView& view, const FrameList& list, FrameChange& change);
