#pragma once
// The colours a frame is drawn in and the corners of its regular polygons:
// plain numbers that every drawing, in any GL, draws with.
#include <cmath>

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
            x[j] = std::cos(a);
            y[j] = std::sin(a);
        }
    }
};
