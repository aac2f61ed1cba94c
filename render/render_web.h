#pragma once
// All drawing in a browser, and the way in: the shell hands over what a
// frame is drawn from, the display lists it (render/picture/frame.h) and
// hands the list to the WebGL drawing (render/webgl/), which reads nothing
// else. The shell's globals stay the shell's: the browser's loop is the
// shell's own (app/web/main.cpp), so it is the one to read them.

#include "render/picture/frame.h"

// Readies the WebGL drawing in the current context; false where the
// context lacks what it needs.
bool startDrawing();
// One frame, drawn into the canvas; the browser shows it when the frame
// callback returns.
void onDisplay(const FrameRecord& frame);
