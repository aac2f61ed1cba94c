// What the damage drawing drew, presented in as few calls as pay.
#include "render/window/damage_present.h"

#include <algorithm>
#include <vector>

#include "render/renderer.h"

namespace {
// Each call of the partial present costs about as much as copying this many
// pixels more in one: an XShmPutImage and a round trip to the X server, 70
// to 100 microseconds.
constexpr long PRESENT_CALL = 65536;

PixelRect around(const PixelRect& a, const PixelRect& b) {
    const int x0 = std::min(a.x, b.x);
    const int y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.width, b.x + b.width);
    const int y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

long area(const PixelRect& r) { return static_cast<long>(r.width) * r.height; }

// The rectangles joined into as few as cost less than the pixels they add:
// the pair whose box adds the fewest is joined, while that is fewer than a
// call's worth. The back buffer holds the frame last presented wherever
// nothing was drawn again, so a box around several shows the same window.
void joinForPresent(std::vector<PixelRect>& rects) {
    for (bool joined = true; joined && rects.size() > 1;) {
        joined = false;
        long best = PRESENT_CALL;
        std::size_t bi = 0;
        std::size_t bj = 0;
        for (std::size_t i = 0; i < rects.size(); ++i)
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                const long added = area(around(rects[i], rects[j])) - area(rects[i]) - area(rects[j]);
                if (added <= best) {
                    best = added;
                    bi = i;
                    bj = j;
                    joined = true;
                }
            }
        if (joined) {
            rects[bi] = around(rects[bi], rects[bj]);
            rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bj));
        }
    }
}
}  // namespace

bool presentDamage(const GlOffers& offers, DamageDrawing& damage) {
    // The plan's rectangles become what is presented: the window whole, or
    // the plan's rectangles joined.
    std::vector<PixelRect>& parts = damage.plan.rects;
    if (damage.plan.whole || damage.presentWhole || damage.covered)
        parts.assign(1, {0, 0, damage.width, damage.height});
    else
        joinForPresent(parts);
    if (!parts.empty() && !backBufferHolds(damage.width, damage.height)) {
        damage.buffered = false;
        return false;
    }
    for (const PixelRect& r : parts)
        if (!r.empty()) offers.presentPart(r.x, r.y, r.width, r.height);
    damage.presentWhole = false;
    damage.buffered = true;
    return true;
}
