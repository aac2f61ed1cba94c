#pragma once
// One frame: the record of what it is drawn from, and the list of what it
// shows. The display callback reads the record once from the shell's
// globals; a test makes one from a game of its own. The list is worked out
// from the record once a frame, and it is the picture: plain data, the
// board's cells and each piece's record copied out of the game, which every
// drawing draws from alone.
#include <vector>

#include "game/game.h"
#include "render/picture/end_screen.h"
#include "render/picture/pieces.h"

// What a frame is drawn from, and all of it: the game, the window's size and
// the options that change the picture.
struct FrameRecord {
    const Game& game;
    // The window's drawing area in pixels. A scene unit is pixelsPerUnit
    // pixels across and up: the projection maps the window's size in units,
    // its pixels over that, onto it.
    int width;
    int height;
    bool colourMarks;
    double pixelsPerUnit = 1;
};

// What a frame shows, in the order it is drawn: the clear, then in play the
// board and the pieces over it, each piece and the floor line with the box
// it may touch, once lost the end screen's lines.
struct FrameList {
    int width = 0;  // the window's, in pixels
    int height = 0;
    double pixelsPerUnit = 1;  // the pixels a scene unit takes across and up
    bool marks = false;        // every disc with its colour's mark
    bool lost = false;         // the end screen, not the board
    float clear[3] = {1, 1, 1};
    // In play, the game's board: its geometry and every cell, the overflow
    // row's too, which the aim marker's trace may reach; empty once lost.
    Board board;
    Box floorBounds;              // what the floor line may touch
    std::vector<Piece> pieces;    // over the board; in play, the barrel first
    std::vector<TextLine> lines;  // the end screen's; once lost

    double barrelAngle() const { return pieces.empty() ? 0 : pieces.front().cannon.angle; }
};

// The list of the record's frame, made again in `list`, whose storage a
// frame reuses: the board's copy allocates only when its size changes.
void listFrame(const FrameRecord& frame, FrameList& list);
