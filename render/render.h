#pragma once
// All drawing. It reads the global game and the window size and never
// changes them. Cell::drawDisc, Board::drawBoard, Board::drawAimMarker,
// Cannon::drawCannon and Bullet::drawBullet are declared with their records
// in game/ and defined under render/.
//
// render/picture/ draws what a frame shows, as the game's rules draw it;
// render/window/ decides how a frame reaches the window; render/renderer.h
// holds what both assume of the renderer. This file is the way in.
#include "game/game.h"
#include "render/picture/disc.h"
#include "render/picture/pieces.h"
#include "render/picture/scene.h"
#include "render/window/damage.h"

// How a frame reaches the window; the window shows the same picture every
// way. Damage keeps what the window shows in the back buffer too, draws again
// only the tiles in which something changed since the frame it last
// presented, and presents only those (render/window/damage.h). Kept draws
// every frame whole over the board's background kept in a texture, and swaps
// (render/window/kept.h). Straightforward draws everything afresh on every
// frame and swaps. Where the GL cannot present a part of a window, Damage
// draws as Kept; where it cannot keep pixels, Kept draws as Straightforward.
enum class FrameDrawing { Damage, Kept, Straightforward };

// The drawing for a renderer (GL_RENDERER) and the value of
// BUBBLE_SHOOTER_DRAWING, null when unset: "damage", "kept" or
// "straightforward" choose it; on Mesa's CPU renderers it is Damage, on any
// other Kept, whose swap every frame the driver paces to the display. Any
// other value is named in one line on standard error, and the default used.
FrameDrawing chooseDrawing(const char* renderer, const char* setting);
// Every frame from now on drawn this way, in place of the choice made at the
// first frame.
void setFrameDrawing(FrameDrawing drawing);

// The display callback: the frame of the global game, in the chosen drawing.
void onDisplay();
