#pragma once
// The 12-gon every disc is made of, outlined or filled, and the colours it
// comes in; below the disc and its marks, which both draw with it.
#include <GL/gl.h>

#include "game/board.h"
#include "game/trig.h"

// The colours by colour number: 0 the grey of the shots indicator, 1 to 6
// the bubble colours.
extern const float Palette[7][3];

// The corners of a regular polygon of that many sides on the unit circle,
// the first at angle 0 and one more repeating it, the angles j x 2 pi / sides
// in double precision; worked out once, since a disc is drawn hundreds of
// times a frame while a group falls.
template <int Sides>
struct UnitCorners {
    double x[Sides + 1];
    double y[Sides + 1];
    UnitCorners() {
        for (int j = 0; j <= Sides; ++j) {
            const double a = j * 6.283185307179586 / Sides;
            x[j] = trig::cos(a);
            y[j] = trig::sin(a);
        }
    }
};

// The 12-gon of radius BUBBLE_RADIUS about the current origin, its 13th
// vertex repeating the first, handed over in that mode: as an outline
// (GL_LINE_LOOP) the targeting aid's ring.
void drawTwelveGon(GLenum mode);
// The 12-gon of that radius about the current origin filled in that colour,
// as one polygon (GL_POLYGON): every disc without a mark.
void fillTwelveGon(double radius, const float* rgb);
