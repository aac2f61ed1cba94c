// Whole games in the model alone, from the first shot to a lost game.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "game/game.h"
#include "game/random.h"
#include "tests/model/game_state.h"

namespace {

bool overflowHoldsABubble(const Game& g) {
    for (const Cell& cell : g.board.cells[g.board.rows])
        if (cell.colour != 0) return true;
    return false;
}

// A fixed script of aims, shots and frame steps, played from construction
// (with the generator as a fresh process has it) to a lost game. The hash
// covers the whole final game and the generator, so any change to the
// arithmetic or to the order of random draws changes it. The outcome is
// the one of six colours; with another count the boards differ, and the
// outcome for it is not known until played and written down.
TEST(Play, ScriptedGameEndsInAKnownState) {
    if (BUBBLE_COLOURS != 6) GTEST_SKIP() << "the outcome of six colours; the game has " << BUBBLE_COLOURS;
    setRandomState(1);
    Game game(400, 600);
    game.cannon = Cannon{200, 0, 0};
    game.reset();

    const double aims[] = {90, 62.5, 117, 75, 101.25, 45, 135, 30, 150, 83, -20, 97, 20, 160};
    const double steps[] = {0.016, 0.017, 0.033, 0.1, 0.0, 0.005};
    int shots = 0;
    int frames = 0;
    while (game.state == Playing && shots < 3000) {
        game.cannon.angle = aims[shots % std::size(aims)];
        game.fire();
        ++shots;
        if (shots % 7 == 0) {  // a second click while the first is in flight
            game.update(steps[frames++ % std::size(steps)]);
            game.cannon.angle = aims[(shots * 3) % std::size(aims)];
            game.fire();
        }
        for (int extra = 0; game.state == Playing && (game.bullet.active || extra++ < 2);)
            game.update(steps[frames++ % std::size(steps)]);
    }
    EXPECT_EQ(game.state, Lost);
    EXPECT_EQ(shots, 46);
    EXPECT_EQ(frames, 498);
    EXPECT_EQ(stateHash(game), 8564330161064218355u);
}

// Aims from a generator of the test's own; the rules checked after every
// frame on the way to a lost game.
TEST(Play, WholeGameKeepsItsRulesUntilLost) {
    setRandomState(2026);
    Game game(400, 600);
    game.cannon = Cannon{200, 0, 0};
    game.reset();
    std::mt19937 aims(2026);
    std::uniform_real_distribution<double> angle(15, 165);

    int shots = 0, removals = 0, rowsPushed = 0;
    bool lostAtFire = false;
    while (game.state == Playing && shots < 5000) {
        game.cannon.angle = angle(aims);
        game.fire();
        ++shots;
        if (game.state == Lost) {
            lostAtFire = true;
            break;
        }
        ASSERT_TRUE(game.bullet.active);
        while (game.state == Playing) {
            const bool flying = game.bullet.active;
            const int shotsBefore = game.shotsLeft;
            const std::size_t fallingBefore = game.fallingBubbles.size();
            if (flying && !game.target.isNone()) {
                ASSERT_EQ(game.board.at(game.target).colour, 0);
            }
            game.update(0.016);
            if (game.fallingBubbles.size() > fallingBefore) ++removals;
            // The last miss pushes its row in the update it settles in.
            if (flying && !game.bullet.active && shotsBefore == 1 &&
                game.shotsLeft == SHOTS_PER_ROW)
                ++rowsPushed;
            ASSERT_LE(game.shotsLeft, SHOTS_PER_ROW);
            ASSERT_GE(game.shotsLeft, game.bullet.active ? 0 : 1);
            for (const FallingBubble& b : game.fallingBubbles) ASSERT_GE(b.y, -8.0);
            if (game.state == Playing) {
                ASSERT_FALSE(overflowHoldsABubble(game));
            }
            if (!flying && game.shotsLeft > 0) break;
        }
    }
    EXPECT_EQ(game.state, Lost);
    EXPECT_TRUE(lostAtFire || overflowHoldsABubble(game));
    EXPECT_GT(removals, 0);
    EXPECT_GT(rowsPushed, 0);
    RecordProperty("shots", shots);
}

}  // namespace
