#pragma once
// The pieces of a frame of play that move over the board, for the drawings
// that draw a frame in parts.
#include "game/game.h"

// Whether the barrel reaches the renderer as an axis-aligned rectangle (see
// drawMovingParts).
bool barrelIsAxisAligned(double angle);
// The cell of the targeting aid's ring for this probe, or none: the landing
// cell of its trace, none for a probe the trace cannot take.
GridPos ringCell(const Board& board, const Bullet& probe);
// The ring in a cell, in the colour's Palette entry, as drawAimMarker draws it.
void drawRing(const Board& board, GridPos cell, int colour);
void drawFallingBubble(const FallingBubble& bubble);
// Everything over the board, in the order a player sees it stacked.
void drawMovingParts();
