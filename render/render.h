#pragma once
// All drawing. It reads the global game and the window size and never
// changes them. Cell::drawDisc, Board::drawBoard, Board::drawAimMarker,
// Cannon::drawCannon and Bullet::drawBullet are declared with their records
// in game/ and defined here under render/.
#include "game/game.h"

// The colours by colour number: 0 the grey of the shots indicator, 1 to 6
// the bubble colours.
extern const float Palette[7][3];

// How a frame is drawn; the picture is the same either way. Kept (the
// default) keeps the board's background (the clear, the floor line and the
// bubbles of the playing rows) in a texture and draws it again only when
// the board, the game state, the window or the projection has changed, and
// takes the disc's unit vertices from a table. Straightforward draws and
// computes everything afresh on every frame; it is also what Kept falls
// back to where the GL cannot keep pixels.
enum class FrameDrawing { Kept, Straightforward };
void setFrameDrawing(FrameDrawing drawing);
FrameDrawing frameDrawing();

// The display callback: clears, draws the scene or the end screen, swaps.
void onDisplay();
// A frame of play; nothing once the game is lost.
void drawScene();
// A disc per shot left below the floor line, the last in the next colour.
void drawShotsIndicator();
// Three lines of yellow text centred on the window.
void drawEndScreen();
// A line of bitmap text centred on x with its baseline at y.
void drawCentredText(const char* text, double x, double y);
