// A game played to its loss with real clicks, and what the end screen takes.
#include <X11/keysym.h>

#include "tests/e2e/game_window.h"

namespace {

class Lost : public GameWindowTest {
protected:
    // Straight up the middle column, each shot a bubble lower, until a
    // bubble is below the floor line or a shot starts in a bubble.
    void playToLoss() {
        ASSERT_TRUE(aimAt(200, 300));
        for (int shot = 0; shot < 100 && model.state == Playing; ++shot) {
            ASSERT_TRUE(fire());
        }
        ASSERT_EQ(model.state, ::Lost);
    }
};

TEST_F(Lost, TheEndScreenTakesNoShotsAndRStartsANewGame) {
    ASSERT_NO_FATAL_FAILURE(playToLoss());
    x->click(1);
    x->click(3);
    ASSERT_TRUE(aimAt(100, 300));
    // A shot would have drawn a new colour, and the new board would differ.
    type('r');
    model.reset();
    EXPECT_TRUE(showsGame(model));
    EXPECT_EQ(program->err(), "");
}

TEST_F(Lost, EscapeEndsTheProgramFromTheEndScreen) {
    ASSERT_NO_FATAL_FAILURE(playToLoss());
    x->pressKeysym(XK_Escape);
    EXPECT_EQ(exitStatus(), 0);
    EXPECT_EQ(program->out(), banner());
    EXPECT_EQ(program->err(), "");
}

}  // namespace
