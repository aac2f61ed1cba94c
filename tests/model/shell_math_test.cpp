// The arithmetic inside the shell's callbacks: the aim angle from a pointer
// position, the frame step from two stamps, and the fatal error.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include "app/aim.h"
#include "app/fatal_error.h"
#include "app/frame_clock.h"
#include "game/trig.h"

namespace {

// The aims are the game's own arithmetic to the last bit, on every platform:
// its arctangent, not the C library's.
constexpr double DEGREES_PER_RADIAN = 180 / 3.141592653589793;

TEST(Aim, AngleFromPointerPosition) {
    const struct {
        const char* name;
        Cannon cannon;
        int windowHeight, x, y;
        double expected;
    } cases[] = {
        {"straight up", {200, 0, 0}, 600, 200, 300, 90},
        {"up and right", {200, 0, 0}, 600, 300, 500, 45},
        {"the bottom-left pixel", {200, 0, 0}, 600, 0, 599, trig::atan2(1, -200) * DEGREES_PER_RADIAN},
        {"the top row maps to the window height", {200, 0, 0}, 600, 800, 0, 45},
        {"level, left of a cannon half-way between pixels", {200.5, 0, 0}, 600, 200, 600, 180},
        {"below the window", {200, 0, 0}, 600, 200, 700, -90},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<double> angle = aimAngle(c.cannon, c.windowHeight, c.x, c.y);
        ASSERT_TRUE(angle.has_value());
        EXPECT_DOUBLE_EQ(*angle, c.expected);
    }
    const auto corner = aimAngle(Cannon{200, 0, 0}, 600, 0, 599);
    EXPECT_LT(*corner, 180.0);
    EXPECT_GT(*corner, 179.0);
}

TEST(Aim, AtScaleSAPointerAtSTimesAPositionAimsAsThatPositionAtScale1) {
    // The window is s times as large, the cannon where it was in units.
    const Cannon cannon{200.5, 0, 0};
    for (const int s : {2, 3})
        for (const auto& [x, y] : {std::pair{200, 300}, {0, 599}, {399, 599}, {300, 0}, {123, 456}, {200, 700}}) {
            SCOPED_TRACE(std::to_string(s) + ": " + std::to_string(x) + ", " + std::to_string(y));
            EXPECT_EQ(aimAngle(cannon, 600 * s, s * x, s * y, s), aimAngle(cannon, 600, x, y));
        }
    // And at the quarter steps, wherever s times the position is a pixel.
    for (const double s : {1.25, 1.5, 1.75})
        for (const auto& [x, y] : {std::pair{200, 300}, {0, 596}, {396, 596}, {300, 0}, {124, 456}, {200, 700}}) {
            SCOPED_TRACE(std::to_string(s) + ": " + std::to_string(x) + ", " + std::to_string(y));
            const auto scaled = [s](int v) { return static_cast<int>(v * s); };
            EXPECT_EQ(aimAngle(cannon, scaled(600), scaled(x), scaled(y), s), aimAngle(cannon, 600, x, y));
        }
    // The pixels between are fractions of a unit: the bottom row of pixels
    // of a 1200-high window is half a unit above the cannon.
    EXPECT_DOUBLE_EQ(*aimAngle(Cannon{200, 0, 0}, 1200, 399, 1199, 2), trig::atan2(0.5, -0.5) * DEGREES_PER_RADIAN);
    // And so are the keys' limits, those of the bottom corners' pixels.
    const AimRange range = pointerAimRange(Cannon{200, 0, 0}, 800, 1200, 2);
    EXPECT_DOUBLE_EQ(range.lowest, trig::atan2(0.5, 199.5) * DEGREES_PER_RADIAN);
    EXPECT_DOUBLE_EQ(range.highest, trig::atan2(0.5, -200) * DEGREES_PER_RADIAN);
    EXPECT_DOUBLE_EQ(turnedAim(Cannon{200, 0, 179.9}, 800, 1200, KEY_TURN, 2), range.highest);
}

TEST(Aim, PointerAtTheCannonKeepsTheAngle) {
    // Window (200, 600) is scene (200, 0), possible only outside the window.
    EXPECT_FALSE(aimAngle(Cannon{200, 0, 33}, 600, 200, 600).has_value());
}

TEST(KeyAim, TurnsWithinTheAimsAPointerInTheWindowGives) {
    // A 400 x 600 window: the bottom corners' pixels are one unit above the
    // cannon at (200, 0), 199 to its right and 200 to its left.
    const double lowest = trig::atan2(1, 199) * DEGREES_PER_RADIAN;
    const double highest = trig::atan2(1, -200) * DEGREES_PER_RADIAN;
    const struct {
        const char* name;
        double from, degrees, expected;
    } cases[] = {
        {"Left from straight up", 90, KEY_TURN, 91},
        {"Right from straight up", 90, -KEY_TURN, 89},
        {"a fine turn", 45, FINE_KEY_TURN, 45 + FINE_KEY_TURN},
        {"stops at the flattest aim to the left", 179.5, KEY_TURN, highest},
        {"stays there", highest, KEY_TURN, highest},
        {"comes back from there", highest, -KEY_TURN, highest - KEY_TURN},
        {"stops at the flattest aim to the right", 0.5, -KEY_TURN, lowest},
        // The aim the game starts with, before any pointer event: level, to
        // the right, refused by the trace; any turn brings it into range.
        {"Left from the level start", 0, KEY_TURN, 1},
        {"Right from the level start", 0, -KEY_TURN, lowest},
        {"level to the left", 180, KEY_TURN, highest},
        // Left below the horizontal by a drag out of the window.
        {"down to the right", -45, KEY_TURN, lowest},
        {"straight down", -90, -KEY_TURN, lowest},
        {"down to the left, turning left", -170, KEY_TURN, highest},
        {"down to the left, turning right", -170, -KEY_TURN, highest},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(turnedAim(Cannon{200, 0, c.from}, 400, 600, c.degrees), c.expected);
    }
    // The limits are the pointer's own aims at those pixels, to the bit.
    const AimRange range = pointerAimRange(Cannon{200, 0, 0}, 400, 600);
    EXPECT_EQ(range.lowest, *aimAngle(Cannon{200, 0, 0}, 600, 399, 599));
    EXPECT_EQ(range.highest, *aimAngle(Cannon{200, 0, 0}, 600, 0, 599));
}

TEST(KeyAim, TheFlattestAimsTheKeysReachAreShotsTheTraceTakes) {
    // The trace refuses a shot that does not rise; the keys stop at aims a
    // pointer can give, which rise by a pixel over half the window's width.
    // In a window too narrow for the barrel the muzzle of a flat aim lies
    // beside the board, and that shot is refused, for a pointer's aim as for
    // the keys'.
    const struct {
        int width, height;
        bool taken;
    } windows[] = {{20, 40, false}, {400, 600, true}, {3840, 2160, true}, {32767, 600, true}};
    for (const auto& [width, height, taken] : windows) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        Game game(width, height);
        game.cannon = Cannon{0.5 * width, 0, 90};
        for (const double turn : {-1e9, 1e9}) {
            Cannon cannon = game.cannon;
            cannon.angle = turnedAim(cannon, width, height, turn);
            const Bullet shot = muzzleShot(cannon, 1);
            EXPECT_GT(shot.vy, 1e-6 * BULLET_SPEED) << cannon.angle;
            EXPECT_EQ(game.board.canTrace(shot), taken) << cannon.angle;
        }
    }
}

TEST(FrameClock, StepBetweenStamps) {
    const struct {
        const char* name;
        std::int32_t last, now;
        double dt;
    } cases[] = {
        {"50 ms", 1000, 1050, 0.05},
        {"across the wrap, capped", STAMP_WRAP_MS - 100, 50, 0.1},
        {"across the wrap", STAMP_WRAP_MS - 20, 30, 0.05},
        {"a two-second stall", 1000, 3000, 0.1},
        {"the same millisecond", 777, 777, 0.0},
        {"exactly the cap", 5000, 5100, 0.1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(frameStep(c.last, c.now), c.dt);
    }
}

TEST(FrameClock, StampKeepsTwentyBitsOfSeconds) {
    EXPECT_EQ(clockStamp(0, 0), 0);
    EXPECT_EQ(clockStamp(5, 250), 5250);
    EXPECT_EQ(clockStamp(0xFFFFF, 999), STAMP_WRAP_MS - 1);
    EXPECT_EQ(clockStamp(0x100000 + 5, 250), 5250);
    EXPECT_EQ(clockStamp(1766361600, 123), (1766361600 & 0xFFFFF) * 1000 + 123);
    const std::int32_t now = stampNow();
    EXPECT_GE(now, 0);
    EXPECT_LT(now, STAMP_WRAP_MS);
}

// A death test forks, which a program under node cannot: the desktop builds
// run it.
#if GTEST_HAS_DEATH_TEST
void reportAtExit() { std::fputs("at-exit handler ran\n", stderr); }

TEST(FatalErrorDeathTest, ReportsRunsAtExitHandlersAndExitsWithOne) {
    EXPECT_EXIT(fatalError("Window is too small"), testing::ExitedWithCode(1),
                "^Error: Window is too small\n$");
    EXPECT_EXIT(
        {
            std::atexit(reportAtExit);
            fatalError("Window is too small");
        },
        testing::ExitedWithCode(1), "^Error: Window is too small\nat-exit handler ran\n$");
}
#endif

}  // namespace
