#pragma once
// All drawing. It reads the global game and the window size and never
// changes them. Cell::drawDisc, Board::drawBoard, Board::drawAimMarker,
// Cannon::drawCannon and Bullet::drawBullet are declared with their records
// in game/ and defined here under render/.
#include "game/game.h"

// The colours by colour number: 0 the grey of the shots indicator, 1 to 6
// the bubble colours.
extern const float Palette[7][3];

// How a frame is drawn; the window shows the same picture every way.
// Damage (the default) keeps what the window shows in the back buffer too,
// draws again only the rectangles in which something changed since the
// frame it last presented, and presents only those; where the GL cannot
// present a part of the window (GLX_MESA_copy_sub_buffer), it draws as Kept.
// Kept keeps the board's background (the clear, the floor line and the
// bubbles of the playing rows) in a texture and draws it again only when
// the board, the game state, the window or the projection has changed,
// takes the disc's unit vertices from a table, and draws the falling
// bubbles in one batch where the GL places its vertices exactly as it would
// one by one (render/disc_batch.h); so does Damage, and the bubbles of the
// board it draws again. Straightforward draws and computes everything
// afresh on every frame; it is also what Kept falls back to where the GL
// cannot keep pixels.
enum class FrameDrawing { Damage, Kept, Straightforward };
void setFrameDrawing(FrameDrawing drawing);
FrameDrawing frameDrawing();

// The window or the back buffer may no longer show the last frame that
// onDisplay presented: something else drew into the back buffer, or the
// window lost pixels to another window. The next frame is drawn and
// presented whole.
void forgetPresentedFrame();
// The GLUT window status callback: the window was covered, uncovered,
// hidden or shown, any of which can lose what it showed.
void onWindowStatus(int state);

// The display callback: clears, draws the scene or the end screen, swaps;
// or, drawing Damage, draws and presents only what changed.
void onDisplay();
// A frame of play; nothing once the game is lost.
void drawScene();
// A disc per shot left below the floor line, the last in the next colour.
void drawShotsIndicator();
// Three lines of yellow text centred on the window.
void drawEndScreen();
// A line of bitmap text centred on x with its baseline at y.
void drawCentredText(const char* text, double x, double y);
