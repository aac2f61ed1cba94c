#pragma once
// The kept drawing: every frame drawn whole, over the board's background
// kept in a texture. The clear, the floor line and the bubbles of the
// playing rows change only when a bubble lands or is removed, a row is
// pushed, a game starts or the window changes, yet on a software renderer
// drawing them costs many times an empty frame.
#include <GL/gl.h>

#include <vector>

#include "render/picture/frame.h"
#include "render/window/board_snapshot.h"
#include "render/window/gl_view.h"

// The kept drawing's state: the texture and what its pixels were drawn from.
struct KeptDrawing {
    GLuint texture = 0;  // 0 until made, in `view.context`
    GLsizei textureWidth = 0;
    GLsizei textureHeight = 0;
    bool valid = false;  // the texture holds the background of `view`, `board` and `marks`
    int bandCount = 0;   // the rows of pixels to put back: [low, high) each
    int bands[2][2] = {};
    GlView view;
    BoardSnapshot board;
    bool marks = false;
    std::vector<GridPos> changed;  // the cells a patch draws again
    // How many times the background has been drawn afresh and kept: a frame
    // that leaves it unchanged put the kept pixels back.
    long redraws = 0;
};

// The whole frame, everything but the swap: over the kept background in
// play, else as drawFrame draws it.
void drawKeptFrame(const FrameList& list, KeptDrawing& kept, const GlOffers& offers);

// Clears the window to white and draws the board's background from kept
// pixels; when anything they were drawn from has changed, the board is first
// drawn afresh (Board::drawBoard) and its pixels kept. False, with nothing
// drawn, when this GL cannot keep the pixels; the caller then draws the
// board itself.
bool drawKeptBackground(const FrameList& list, KeptDrawing& kept, const GlOffers& offers);
