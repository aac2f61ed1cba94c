#pragma once
// The 12-gon every disc is made of, outlined or filled, and the colours it
// comes in; below the disc and its marks, which both draw with it.
#include <GL/gl.h>

#include <cmath>

#include "game/board.h"
#include "render/picture/palette.h"

// The corners of a regular polygon of that many sides on the unit circle,
// the first at angle 0 and one more repeating it, the angles j x 2 pi / sides
// in double precision.
template <int Sides>
struct UnitCorners {
    double x[Sides + 1];
    double y[Sides + 1];
    UnitCorners() {
        for (int j = 0; j <= Sides; ++j) {
            const double a = j * 6.283185307179586 / Sides;
            x[j] = std::cos(a);
            y[j] = std::sin(a);
        }
    }
};

// The unit 12-gon's corners, worked out once for every drawing, since a disc
// is drawn hundreds of times a frame while a group falls.
const UnitCorners<12>& twelveGon();

// The 12-gon of radius BUBBLE_RADIUS about the current origin, its 13th
// vertex repeating the first, handed over in that mode: as an outline
// (GL_LINE_LOOP) the targeting aid's ring.
void drawTwelveGon(GLenum mode);
// The 12-gon of that radius about the current origin filled in that colour,
// as one polygon (GL_POLYGON): every disc without a mark.
void fillTwelveGon(double radius, const float* rgb);
