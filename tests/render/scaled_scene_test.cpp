// A frame at a quarter-step scale is the frame of scale 1 enlarged: every
// part of it, the cells, the discs, the barrel, the ring, the shots
// indicator and the end screen's text, stands where scale 1 puts it, times
// the scale, within a pixel. The game is the same record at every scale
// (its geometry is in units); only the projection maps it onto more pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/shell.h"
#include "desktop/desktop_scale.h"
#include "tests/render/gl_window.h"

namespace {
// The game's window in units: at 1.75 it is 630 x 700 pixels, as large as
// the test window holds.
constexpr int UNITS_WIDE = 360;
constexpr int UNITS_HIGH = 400;

// The game's frame at that scale, as the window shows it, drawn the
// straightforward way (the same-picture tests hold the others to it).
Pixels frameAt(const Game& game, double scale) {
    const int width = static_cast<int>(UNITS_WIDE * scale);
    const int height = static_cast<int>(UNITS_HIGH * scale);
    setProjection(width, height, scale);
    return windowAfter(game, FrameDrawing::Straightforward, width, height, false, scale);
}

// Whether `colour` is shown by a pixel of `frame` within one pixel of
// (x, y), in either direction.
bool shownNear(const Pixels& frame, int x, int y, const std::string& colour, int width, int height) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int u = x + dx;
            const int v = y + dy;
            if (u >= 0 && v >= 0 && u < width && v < height && frame.name(u, v) == colour) return true;
        }
    return false;
}

// Both ways: each pixel of the scaled frame shows a colour that scale 1
// shows within a pixel of the same point of the scene, and each pixel of
// scale 1 a colour that the scaled frame shows within a pixel of it. So
// nothing moved by more than a pixel, grew or shrank by more, or went
// missing. One failure names how many pixels differ and the first.
void expectEnlarged(const Pixels& one, const Pixels& scaled, double scale, const std::string& what) {
    const int width = static_cast<int>(UNITS_WIDE * scale);
    const int height = static_cast<int>(UNITS_HIGH * scale);
    int wrong = 0;
    std::string first;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int u = static_cast<int>(std::floor((x + 0.5) / scale));
            const int v = static_cast<int>(std::floor((y + 0.5) / scale));
            if (shownNear(one, u, v, scaled.name(x, y), UNITS_WIDE, UNITS_HIGH)) continue;
            if (wrong++ == 0)
                first = "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") " + scaled.name(x, y) +
                        ", at scale 1 (" + std::to_string(u) + ", " + std::to_string(v) + ") " + one.name(u, v);
        }
    for (int v = 0; v < UNITS_HIGH; ++v)
        for (int u = 0; u < UNITS_WIDE; ++u) {
            const int x = static_cast<int>(std::floor((u + 0.5) * scale));
            const int y = static_cast<int>(std::floor((v + 0.5) * scale));
            if (shownNear(scaled, x, y, one.name(u, v), width, height)) continue;
            if (wrong++ == 0)
                first = "scale 1's pixel (" + std::to_string(u) + ", " + std::to_string(v) + ") " + one.name(u, v) +
                        ", scaled (" + std::to_string(x) + ", " + std::to_string(y) + ") " + scaled.name(x, y);
        }
    EXPECT_EQ(wrong, 0) << what << " at scale " << scaleText(scale) << ": first " << first;
}

class ScaledScene : public testing::TestWithParam<double> {};

INSTANTIATE_TEST_SUITE_P(, ScaledScene, testing::Values(1.25, 1.5, 1.75), [](const testing::TestParamInfo<double>& info) {
    std::string name = "AtScale" + scaleText(info.param);
    name.replace(name.find('.'), 1, "_");
    return name;
});
}  // namespace

TEST_P(ScaledScene, StandsWhereScale1sDoesTimesTheScale) {
    Game game = startedIn(UNITS_WIDE, UNITS_HIGH);
    // Every moving part, at centres that fall between pixels at every
    // scale: the ring, a bullet and a falling bubble over the board, and
    // a slanted barrel.
    setInMotion(game, 61.3);
    game.bullet.x = 100.3;
    game.bullet.y = 170.45;
    game.fallingBubbles.push_back(FallingBubble{Cell{5, 0}, 211.7, 283.2, 0, 0});
    game.shotsLeft = 4;
    const Pixels one = frameAt(game, 1);
    expectEnlarged(one, frameAt(game, GetParam()), GetParam(), "the scene");

    // The end screen's yellow lines on black.
    game.state = Lost;
    const Pixels lost = frameAt(game, 1);
    expectEnlarged(lost, frameAt(game, GetParam()), GetParam(), "the end screen");
}
