// Faults that fuzzing the game found, each shown by the smallest case.
#include <gtest/gtest.h>

#include <climits>

#include "app/aim.h"

// The pointer's y is flipped against the window's height in integers; at the
// ends of int that difference overflowed (undefined behaviour, caught by the
// sanitizer build). Positions there must still give the angle of the exact
// difference.
TEST(AimAtTheEndsOfInt, FlipDoesNotOverflow) {
    const Cannon cannon{200.0, 0.0, 0.0};
    struct Case {
        int x;
        int y;
        double degrees;
    };
    const Case cases[] = {
        {200, INT_MIN, 90.0},              // far above: straight up
        {INT_MAX, INT_MIN, 45.0000106855},  // dx 2^31 - 201, dy 2^31 + 600
        {200, INT_MAX, -90.0},             // far below: straight down
    };
    for (const Case& c : cases) {
        const auto angle = aimAngle(cannon, 600, c.x, c.y);
        ASSERT_TRUE(angle.has_value()) << c.x << ", " << c.y;
        EXPECT_NEAR(*angle, c.degrees, 1e-6) << c.x << ", " << c.y;
    }
}
