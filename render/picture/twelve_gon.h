#pragma once
// The 12-gon every disc is made of: its corners, which every drawing of a
// disc, its marks and the aid's ring use.
#include <cmath>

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
