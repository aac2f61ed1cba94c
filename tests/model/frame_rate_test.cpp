// A shot's outcome must not depend on how long the frames took: the same
// shot flown at a thousand frames a second and at ten ends in the same game.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "game/game.h"
#include "game/random.h"
#include "tests/model/pictures.h"

namespace {

struct Outcome {
    Picture board;
    std::int32_t shotsLeft;
    GameState state;
    std::uint32_t draws;
};

Outcome flyAt(Game game, std::uint32_t draws, double dt) {
    setRandomState(draws);
    game.fire();
    // A shot that starts inside a bubble loses at once and never flies.
    for (int frame = 0; game.bullet.active && game.state == Playing && frame < 100000; ++frame)
        game.update(dt);
    EXPECT_TRUE(!game.bullet.active || game.state == Lost);
    return {pictureOf(game.board), game.shotsLeft, game.state, randomState()};
}

// Random boards with holes (so some bubbles hang by a thread and fall with a
// group), windows from the smallest to the start-up size, any counter, aims
// across the whole upper half.
TEST(FrameRate, SameShotSameOutcomeAtAnyFrameTime) {
    std::mt19937 rng(11);
    int flown = 0;
    for (int trial = 0; trial < 3000; ++trial) {
        const int width = std::uniform_int_distribution<int>(20, 400)(rng);
        const int height = std::uniform_int_distribution<int>(40, 600)(rng);
        setRandomState(static_cast<std::uint32_t>(rng()));
        Game game(width, height);
        game.cannon = Cannon{0.5 * width, 0, std::uniform_real_distribution<double>(5, 175)(rng)};
        for (int r = 0; r < game.board.rows; ++r)
            for (Cell& cell : game.board.cells[r])
                if (rng() % 4 == 0) cell.colour = 0;
        game.shotsLeft = std::uniform_int_distribution<int>(1, SHOTS_PER_ROW)(rng);
        if (!game.board.canTrace(muzzleShot(game.cannon, game.nextBubble.colour))) continue;
        ++flown;

        const std::uint32_t draws = static_cast<std::uint32_t>(rng());
        const Outcome first = flyAt(game, draws, 0.001);
        for (const double dt : {0.016, 0.05, 0.1}) {
            const Outcome other = flyAt(game, draws, dt);
            SCOPED_TRACE(testing::Message() << "trial " << trial << ": " << width << " x " << height
                                            << ", aim " << game.cannon.angle << ", dt " << dt);
            ASSERT_EQ(other.board, first.board);
            ASSERT_EQ(other.shotsLeft, first.shotsLeft);
            ASSERT_EQ(other.state, first.state);
            ASSERT_EQ(other.draws, first.draws);
        }
    }
    EXPECT_GT(flown, 1000);
}

}  // namespace
