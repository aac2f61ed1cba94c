#pragma once
// The application shell: the window, its globals and the GLUT callbacks.
#include <cstdint>

#include "game/game.h"

// The size of the window's drawing area in pixels, written only by onReshape.
extern int windowWidth;
extern int windowHeight;
// The pixels a scene unit takes across and up: the desktop's scale or
// --scale, set once before the window opens: a whole number of quarters
// (desktop/desktop_scale.h). The board is laid out for the window's size in
// units, and the pointer's pixels are divided by it.
extern double pixelsPerUnit;

// The one game, constructed for 400 x 600 during static initialisation.
extern Game game;

// Whether every disc carries its colour's mark (--marks), set once before
// the window opens.
extern bool colourMarks;

// Whether the window is asked to cover the screen (`f`).
extern bool fullScreen;
// The frame clock: whether no frame has been stepped yet, and when the last
// step read the clock.
extern bool firstFrame;
extern std::int32_t lastStampMs;
// Whether the X server repeats a held key as presses alone (set once by main):
// only then can a repeat of Up be told from a new press.
extern bool repeatsAsPresses;

void onReshape(int width, int height);
// Asks for full screen: the whole screen from its top-left corner, with or
// without a window manager.
void enterFullScreen();
// Asks for the start-up position and size, and sees that the window gets
// them even where freeglut gives back the size from before full screen.
void leaveFullScreen();
void setProjection();
// The projection of a window of that size in pixels, at that many pixels a
// scene unit across and up, origin at the bottom-left corner. setProjection
// sets it for the window's size and scale.
void setProjection(int width, int height, double pixelsPerUnit);
// Drains OpenGL's error queue, one line on standard error for each error.
void checkGLErrors(const char* label);

void onKeyboard(unsigned char key, int x, int y);
// The arrow keys: Left and Right turn the cannon, Up fires once a press,
// Down points the cannon straight up.
void onSpecialKey(int key, int x, int y);
void onSpecialKeyUp(int key, int x, int y);
void onMouse(int button, int state, int x, int y);
void onMotion(int x, int y);
void onIdle();
