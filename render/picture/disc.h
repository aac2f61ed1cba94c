#pragma once
// The one bubble shape, and the colours it comes in.
#include "game/board.h"

// The colours by colour number: 0 the grey of the shots indicator, 1 to 6
// the bubble colours.
extern const float Palette[7][3];

// glVertex3d of the 13 vertices of the unit 12-gon, the last repeating the
// first, inside the caller's glBegin/glEnd: the filled disc and the
// targeting aid's ring share them.
void discVertices();
// Cell::drawDisc of `cell` with its centre at (x, y).
void drawDiscAt(const Cell& cell, double x, double y);
