#pragma once
// The 12-gon every disc is made of, outlined or filled, in GL 1.x; below
// the disc and its marks, which both draw with it.
#include <GL/gl.h>

#include "game/board.h"
#include "render/picture/palette.h"

// The 12-gon of radius BUBBLE_RADIUS about the current origin, its 13th
// vertex repeating the first, handed over in that mode: as an outline
// (GL_LINE_LOOP) the targeting aid's ring.
void drawTwelveGon(GLenum mode);
// The 12-gon of that radius about the current origin filled in that colour,
// as one polygon (GL_POLYGON): every disc without a mark.
void fillTwelveGon(double radius, const float* rgb);
