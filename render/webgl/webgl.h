#pragma once
// The browser's drawing of a frame: the frame's list (render/picture/frame.h)
// drawn with WebGL 1, in the same pixels as the desktop's OpenGL 1.x draws
// it, with a few draw calls a frame. The shell owns the context (no alpha,
// depth, stencil or antialiasing; its drawing buffer the list's size) and
// makes it current before either call.
#include "render/picture/frame.h"

// Makes the program, the buffer and the texture in the current context;
// false where WebGL lacks what the drawing needs.
bool initWebGL();
// Draws the frame. Where the context keeps its drawing buffer between
// frames (preserveDrawingBuffer), only the tiles in which something changed
// since the frame drawn last are drawn again, as the desktop's damage
// drawing does; else, or when the size, the scale, the marks or the look
// changed, the whole frame.
void drawFrameWebGL(const FrameList& list);
// The drawing buffer no longer holds the frame drawn last (the shell lost
// its context, or something else drew into it): the next frame is drawn
// whole.
void forgetDrawnFrame();
// The next frame draws its board afresh too, as if no board were kept: for
// the benchmark, which measures the drawing against the whole board drawn
// every frame.
void forgetKeptBoard();

// What the last call drew, for the benchmark: its draw calls (clears
// included), the rectangles drawn again, and whether it drew the frame whole.
struct WebGLFrame {
    int drawCalls = 0;
    int rectangles = 0;
    bool whole = false;
};
const WebGLFrame& lastWebGLFrame();
