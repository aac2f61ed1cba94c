#pragma once
// All drawing, and the way in: the display callback and the free functions
// over the global game and the window's size. They read the shell's globals
// once into one record of the frame (render/picture/frame.h), list what it
// shows, and draw that list; nothing below reads them.
//
// render/picture/ lists what a frame shows, as plain data and with no GL:
// the board's cells and each piece's model record, copied from the game.
// render/immediate/ draws that list with OpenGL 1.x immediate mode: the
// draw members of the model records (Cell::drawDisc, Board::drawBoard,
// Board::drawAimMarker, Cannon::drawCannon, Bullet::drawBullet, declared
// with their records in game/), and the ways of drawing a frame, which keep
// pixels between frames or not (render/immediate/drawing.h), with what they
// assume of the renderer (render/immediate/renderer.h).
#include "render/immediate/drawing.h"

// The drawing for a renderer (GL_RENDERER) and the value of
// BUBBLE_SHOOTER_DRAWING, null when unset: a drawing's name chooses it; on
// Mesa's CPU renderers it is Damage, on any other Kept, whose swap every
// frame the driver paces to the display. Any other value is named in one
// line on standard error, and the default used.
FrameDrawing chooseDrawing(const char* renderer, const char* setting);
// Every frame from now on drawn this way, in place of the choice made at the
// first frame.
void setFrameDrawing(FrameDrawing drawing);

// The display callback: the frame of the global game, in the chosen drawing.
void onDisplay();
// The GLUT window status callback: the window was covered, uncovered,
// hidden or shown, any of which can lose what it showed.
void onWindowStatus(int state);

// A frame of play of the global game, the board and the pieces over it;
// nothing once the game is lost.
void drawScene();
// The global game's shots indicator: a disc per shot left below the floor
// line, the last in the next colour.
void drawShotsIndicator();
// Three lines of yellow text centred on the window.
void drawEndScreen();
