#include "app/aim.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "game/trig.h"

std::optional<double> aimAngle(const Cannon& cannon, int windowHeight, int x, int y, double scale) {
    // The pixels are divided into units before they aim, so a pointer at
    // twice a position at scale 2 aims as that position does at scale 1, and
    // at 1.5 times it at scale 1.5.
    const double dx = static_cast<double>(x) / scale - cannon.x;
    // The flip is done in integers: the top row of pixels maps to
    // windowHeight, the bottom row to 1. Wide ones, so that no position the
    // callback can be handed overflows.
    const double dy =
        static_cast<double>(static_cast<std::int64_t>(windowHeight) - y) / scale - cannon.y;
    if (std::fabs(dx) < 0.000001 && std::fabs(dy) < 0.000001) return std::nullopt;
    const double len = std::sqrt(dy * dy + dx * dx);
    const double ux = dx / len;
    const double uy = dy / len;
    return trig::atan2(uy, ux) * 180 / 3.141592653589793;
}

AimRange pointerAimRange(const Cannon& cannon, int windowWidth, int windowHeight, double scale) {
    // The bottom row of pixels is one unit above the cannon, so neither
    // corner is at its position. These are exactly the aims aimAngle gives
    // there; a keyboard never aims where a pointer cannot.
    const int bottom = windowHeight - 1;
    return {aimAngle(cannon, windowHeight, windowWidth - 1, bottom, scale).value_or(0.0),
            aimAngle(cannon, windowHeight, 0, bottom, scale).value_or(180.0)};
}

double turnedAim(const Cannon& cannon, int windowWidth, int windowHeight, double degrees, double scale) {
    const AimRange range = pointerAimRange(cannon, windowWidth, windowHeight, scale);
    // Down and to the left is counted on from 180 degrees, so that it comes
    // back to the left-hand limit, not across to the right-hand one.
    const double angle = cannon.angle < -90 ? cannon.angle + 360 : cannon.angle;
    return std::clamp(angle + degrees, range.lowest, range.highest);
}
