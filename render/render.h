#pragma once
// All drawing, and the way in: the display callback and the free functions
// over the global game and the window's size. They read the shell's globals
// once into one record of the frame (render/picture/frame.h), list what it
// shows, and draw that list; nothing below reads them. Cell::drawDisc,
// Board::drawBoard, Board::drawAimMarker, Cannon::drawCannon and
// Bullet::drawBullet are declared with their records in game/ and defined
// under render/.
//
// render/picture/ draws what a frame shows, as the game's rules draw it,
// from the list alone; render/window/ decides how a frame reaches the
// window, in the order of every frame (render/window/frame_order.h);
// render/drawings.h holds the ways of drawing a frame and their state;
// render/renderer.h holds what they assume of the renderer.
#include "render/drawings.h"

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
