#pragma once
// What the window was last given, and the one comparison of each frame with
// it, which both drawings that keep pixels read: the kept drawing for its
// kept board, the damage drawing for the tiles it draws again.
#include <vector>

#include "render/picture/frame.h"
#include "render/window/board_snapshot.h"
#include "render/window/gl_view.h"

// The frame last presented, by any drawing.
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
// the one presented, as every frame listed is before the next.
void compareWithPresented(Presented& presented, const GlView& view, const FrameList& list, FrameChange& change);
