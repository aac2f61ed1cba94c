#pragma once
// The kept drawing: every frame drawn whole, over the board's background
// kept in a texture. The clear, the floor line and the bubbles of the
// playing rows change only when a bubble lands or is removed, a row is
// pushed, a game starts or the window changes, yet on a software renderer
// drawing them costs many times an empty frame.
#include <GL/gl.h>

#include "render/picture/frame.h"
#include "render/immediate/gl_view.h"
#include "render/immediate/presented.h"

// The kept drawing's state: the texture and what its pixels were drawn from.
struct KeptState {
    GLuint texture = 0;  // 0 until made, in `view.context`
    GLsizei textureWidth = 0;
    GLsizei textureHeight = 0;
    // The texture holds the background of `view` and `marks`, with the
    // board of that Presented::boardVersion.
    bool valid = false;
    int bandCount = 0;  // the rows of pixels to put back: [low, high) each
    int bands[2][2] = {};
    GlView view;
    bool marks = false;
    long boardVersion = -1;
};

struct DrawingCounts;

// Over the clear, the board's background from kept pixels; when they were
// kept of another board, view or marks, the board is first drawn again, in
// part or whole, as the straightforward drawing draws it, and kept from
// there. False, with nothing drawn, when this GL cannot keep the pixels; the
// caller then draws the board itself.
bool drawKeptBoard(const FrameList& list, const FrameChange& change, const GlView& view, const GlOffers& offers,
                   KeptState& kept, DrawingCounts& counts);
