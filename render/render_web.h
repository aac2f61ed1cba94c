#pragma once
// All drawing in a browser, and the way in: the display callback lists the
// frame of the global game (render/picture/frame.h) and hands the list to
// the WebGL drawing (render/webgl/), which reads nothing else.

// Readies the WebGL drawing in the current context; false where the
// context lacks what it needs.
bool startDrawing();
// One frame of the global game, drawn into the canvas; the browser shows it
// when the frame callback returns.
void onDisplay();
