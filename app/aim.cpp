#include "app/aim.h"

#include <cmath>
#include <cstdint>

std::optional<double> aimAngle(const Cannon& cannon, int windowHeight, int x, int y) {
    const double dx = static_cast<double>(x) - cannon.x;
    // The flip is done in integers: the top row of pixels maps to
    // windowHeight, the bottom row to 1. Wide ones, so that no position the
    // callback can be handed overflows.
    const double dy =
        static_cast<double>(static_cast<std::int64_t>(windowHeight) - y) - cannon.y;
    if (std::fabs(dx) < 0.000001 && std::fabs(dy) < 0.000001) return std::nullopt;
    const double len = std::sqrt(dy * dy + dx * dx);
    const double ux = dx / len;
    const double uy = dy / len;
    return std::atan2(uy, ux) * 180 / 3.141592653589793;
}
