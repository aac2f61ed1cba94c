// BUBBLE_SHOOTER_DRAWING: each drawing plays the same game to the same
// pixels, and a value that names none of them is said on standard error.
#include <cstdlib>

#include "tests/e2e/game_window.h"

namespace {

// The program inherits the variable from the test, set before it starts.
class WithDrawing : public GameWindowTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        setenv("BUBBLE_SHOOTER_DRAWING", GetParam(), 1);
        GameWindowTest::SetUp();
    }
    void TearDown() override {
        GameWindowTest::TearDown();
        unsetenv("BUBBLE_SHOOTER_DRAWING");
    }
};

TEST_P(WithDrawing, AimTheRingAndAShotShowTheGame) {
    ASSERT_TRUE(aimAt(330, 420));
    type('t');
    ASSERT_TRUE(fire());
    ASSERT_TRUE(aimAt(60, 300));
    EXPECT_TRUE(showsGame(model));
    const std::string value = GetParam();
    if (value == "damage" || value == "kept" || value == "straightforward") {
        EXPECT_EQ(program->err(), "");
    } else {
        // The software renderer these tests run on gets the damage drawing.
        EXPECT_EQ(program->err(), "BUBBLE_SHOOTER_DRAWING is \"" + value +
                                      "\", none of damage, kept, straightforward: drawing as this "
                                      "renderer suggests, damage\n");
    }
    EXPECT_EQ(program->out(), banner());
}

INSTANTIATE_TEST_SUITE_P(Values, WithDrawing, ::testing::Values("damage", "kept", "straightforward", "fastest"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
