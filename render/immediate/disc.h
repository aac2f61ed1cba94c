#pragma once
// The one bubble shape, a filled 12-gon, with its colour's mark when asked,
// and the 12-gon outlined.
#include <GL/gl.h>

#include "game/board.h"
#include "render/picture/palette.h"
#include "render/picture/twelve_gon.h"

// Cell::drawDisc of `cell` with its centre at (x, y).
void drawDiscAt(const Cell& cell, double x, double y, bool marks);

// The 12-gon of radius BUBBLE_RADIUS about the current origin, its 13th
// vertex repeating the first, handed over in that mode: as an outline
// (GL_LINE_LOOP) the targeting aid's ring.
void drawTwelveGon(GLenum mode);
// The 12-gon of that radius about the current origin filled in that colour,
// as one polygon (GL_POLYGON): every disc without a mark.
void fillTwelveGon(double radius, const float* rgb);
