// The 12-gon's corners, made once.
#include "render/picture/twelve_gon.h"

const UnitCorners<12>& twelveGon() {
    static const UnitCorners<12> corners;
    return corners;
}
