// Firing and the frame update: flight, landing, the shot counter, new rows
// and the loss of the game.
#include <gtest/gtest.h>

#include <cmath>

#include "game/game.h"
#include "game/random.h"
#include "tests/model/game_state.h"
#include "tests/model/pictures.h"

namespace {

GridPos at(int row, int col) { return GridPos{row, col}; }

// The starting board of a 400 x 600 window with every bubble colour 1, and
// the cannon where the first reshape puts it.
class Firing : public testing::Test {
protected:
    Firing() : game(400, 600) {
        paintRows(game.board, 0, 13, 1);
        game.cannon = Cannon{200, 0, 90};
    }

    void fireWith(int colour, double angle) {
        game.nextBubble.colour = colour;
        game.cannon.angle = angle;
        game.fire();
    }

    // Frames of dt until the bullet is no longer in flight; the number of
    // frames it took.
    int flyOut(double dt) {
        int frames = 0;
        while (game.bullet.active && frames < 10000) {
            game.update(dt);
            ++frames;
        }
        EXPECT_FALSE(game.bullet.active);
        return frames;
    }

    Game game;
};

TEST_F(Firing, MuzzleVelocityColourAndTarget) {
    const double r2 = std::sqrt(2.0);
    const struct {
        double angle, x, y, vx, vy;
        GridPos target;  // the worked examples' landing cells
    } cases[] = {
        {45, 200 + 25 * r2, 25 * r2, 500 * r2, 500 * r2, NO_CELL},
        {90, 200, 50, 6.123233995736766e-14, 1000, at(14, 10)},
        {30, 200 + 25 * std::sqrt(3.0), 25, 500 * std::sqrt(3.0), 500, at(14, 2)},
        {10, 200 + 50 * std::cos(10 * DEG_TO_RAD), 50 * std::sin(10 * DEG_TO_RAD),
         1000 * std::cos(10 * DEG_TO_RAD), 1000 * std::sin(10 * DEG_TO_RAD), at(14, 19)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angle << " degrees");
        game.reset();
        paintRows(game.board, 0, 13, 1);
        const int colour = game.nextBubble.colour;
        const std::uint32_t before = randomState();
        game.cannon.angle = c.angle;
        game.fire();

        EXPECT_TRUE(game.bullet.active);
        EXPECT_EQ(game.bullet.cell.colour, colour);
        EXPECT_NEAR(game.bullet.x, c.x, 1e-12);
        EXPECT_NEAR(game.bullet.y, c.y, 1e-12);
        EXPECT_NEAR(game.bullet.vx, c.vx, 1e-10);
        EXPECT_NEAR(game.bullet.vy, c.vy, 1e-10);
        if (c.target != NO_CELL) {
            EXPECT_EQ(game.target, c.target);
        }
        EXPECT_EQ(game.state, Playing);
        setRandomState(before);
        EXPECT_EQ(game.nextBubble.colour, randomColour());
        EXPECT_EQ(randomState(), nextState(before));
    }
}

TEST_F(Firing, ShotUpAnEmptyColumnFliesOutWithoutEffect) {
    for (int r = 0; r <= 13; ++r) game.board.cells[r][10].colour = 0;
    game.fire();
    EXPECT_EQ(game.target, NO_CELL);
    const Picture board = pictureOf(game.board);
    const int frames = flyOut(0.01);
    EXPECT_GE(frames * 0.01, 0.5);  // from y = 50 to the top at 600
    EXPECT_LE(frames * 0.01, 0.6);
    EXPECT_EQ(pictureOf(game.board), board);
    EXPECT_EQ(game.shotsLeft, SHOTS_PER_ROW);
    EXPECT_EQ(game.state, Playing);
}

TEST_F(Firing, OccupiedStartCellLosesAtOnce) {
    game.board.cells[27][10].colour = 3;  // the 90-degree muzzle's cell
    game.target = at(5, 5);
    const std::uint32_t before = randomState();
    game.fire();
    EXPECT_EQ(game.state, Lost);
    EXPECT_EQ(game.target, at(5, 5)) << "the target keeps its previous value";
    setRandomState(before);
    EXPECT_EQ(game.nextBubble.colour, randomColour()) << "the next colour is already drawn";
}

// Straight up, alternating colours stack in column 10 and never make three.
TEST_F(Firing, SixMissesPushOneRowInTheNextFreeFrame) {
    for (int shot = 0; shot < 6; ++shot) {
        fireWith(2 + shot % 2, 90);
        EXPECT_EQ(game.target, at(14 + shot, 10));
        flyOut(0.02);
        EXPECT_EQ(game.board.cells[14 + shot][10].colour, 2 + shot % 2);
        EXPECT_EQ(game.shotsLeft, 5 - shot);
    }
    const auto old = game.board.cells;
    const std::uint32_t before = randomState();
    game.update(0.02);
    EXPECT_EQ(game.shotsLeft, SHOTS_PER_ROW);
    setRandomState(before);
    for (int c = 0; c < 20; ++c) EXPECT_EQ(game.board.cells[0][c].colour, randomColour());
    for (int r = 1; r <= 29; ++r)
        for (int c = 0; c < 20; ++c)
            EXPECT_EQ(game.board.cells[r][c].colour, old[r - 1][c].colour) << r << ", " << c;

    const Picture pushed = pictureOf(game.board);
    game.update(0.02);
    EXPECT_EQ(pictureOf(game.board), pushed);
    EXPECT_EQ(game.shotsLeft, SHOTS_PER_ROW);
}

TEST_F(Firing, RemovingShotKeepsTheCount) {
    fireWith(1, 90);
    flyOut(0.02);
    EXPECT_EQ(game.shotsLeft, SHOTS_PER_ROW);
    EXPECT_EQ(game.board.cells[14][10].colour, 0);
    EXPECT_EQ(game.fallingBubbles.size(), 14u * 20 + 1);
}

// A shot fired after the sixth miss but before a free frame postpones the
// push; a seventh miss takes the counter to -1, and still one row comes.
TEST_F(Firing, PostponedPushGoesBelowZeroThenSetsSix) {
    for (int shot = 0; shot < 6; ++shot) {
        fireWith(2 + shot % 2, 90);
        if (shot < 5) flyOut(0.02);
    }
    while (game.shotsLeft > 0) game.update(0.02);  // the sixth lands
    EXPECT_FALSE(game.bullet.active);
    EXPECT_EQ(game.shotsLeft, 0);
    fireWith(2, 90);
    flyOut(0.02);
    EXPECT_EQ(game.shotsLeft, -1);
    EXPECT_EQ(game.board.cells[20][10].colour, 2);
    const auto old = game.board.cells;
    game.update(0.02);
    EXPECT_EQ(game.shotsLeft, SHOTS_PER_ROW);
    EXPECT_EQ(game.board.cells[21][10].colour, 2) << "exactly one row pushed";
    EXPECT_EQ(game.board.cells[22][10].colour, 0);
}

TEST_F(Firing, ReplacedShotNeitherLandsNorCounts) {
    fireWith(4, 90);
    game.update(0.02);
    ASSERT_TRUE(game.bullet.active);
    fireWith(5, 60);
    const GridPos second = game.target;
    ASSERT_NE(second, at(14, 10));
    flyOut(0.02);
    EXPECT_EQ(game.board.at(second).colour, 5);
    EXPECT_EQ(game.board.cells[14][10].colour, 0);
    EXPECT_EQ(game.shotsLeft, SHOTS_PER_ROW - 1);
}

TEST_F(Firing, ZeroStepStillLandsInTheStartCell) {
    game.board.cells[26][10].colour = 3;
    game.fire();
    ASSERT_EQ(game.target, at(27, 10));
    const double y = game.bullet.y;
    game.update(0);
    EXPECT_FALSE(game.bullet.active);
    EXPECT_EQ(game.bullet.y, y);
    EXPECT_NE(game.board.cells[27][10].colour, 0);
    EXPECT_EQ(game.target, NO_CELL);
}

// With dt 0.1 the bubble moves five cells a frame and skips its target
// cell; it still lands there once above the target's row.
TEST_F(Firing, SkippedTargetCellStillGetsTheBubble) {
    fireWith(2, 90);
    ASSERT_EQ(game.target, at(14, 10));
    EXPECT_EQ(flyOut(0.1), 3);
    EXPECT_EQ(game.board.cells[14][10].colour, 2);
    EXPECT_EQ(game.shotsLeft, SHOTS_PER_ROW - 1);
}

// Out through the top in one long frame: lost, even though the target
// lies in row 0 and the point is "above" nothing.
TEST_F(Firing, LeavingTheGridMissesARowZeroTarget) {
    game.board = boardFrom({"1.", "..", ".."});  // top 80
    game.bullet = Bullet{Cell{2, 0}, true, 30, 55, 0, 1000};
    game.target = at(0, 1);
    game.update(0.1);
    EXPECT_FALSE(game.bullet.active);
    EXPECT_EQ(pictureOf(game.board), (Picture{"1.", "..", "..", "--", ".."}));
    EXPECT_EQ(game.shotsLeft, SHOTS_PER_ROW);
    EXPECT_EQ(game.target, NO_CELL);
}

TEST_F(Firing, OneWallBounceInFlight) {
    const struct {
        double x, vx, expectedX, expectedVx;
    } cases[] = {{395, 1000, 395, -1000}, {5, -1000, 5, 1000}, {200, 1000, 210, 1000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "from x " << c.x);
        game.bullet = Bullet{Cell{2, 0}, true, c.x, 400, c.vx, 100};
        game.target = NO_CELL;
        game.update(0.01);
        EXPECT_TRUE(game.bullet.active);
        EXPECT_DOUBLE_EQ(game.bullet.x, c.expectedX);
        EXPECT_EQ(game.bullet.vx, c.expectedVx);
        EXPECT_DOUBLE_EQ(game.bullet.y, 401);
    }
}

// The 10-degree muzzle lies in the overflow row; with row 28 full the shot
// comes to rest there, and the same update loses the game.
TEST_F(Firing, LandingInTheOverflowRowLoses) {
    paintRows(game.board, 0, 28, 1);
    fireWith(2, 10);
    ASSERT_EQ(game.target, at(29, 15));
    while (game.bullet.active) {
        game.update(0.005);
        if (game.bullet.active) {
            EXPECT_EQ(game.state, Playing);
        }
    }
    EXPECT_EQ(game.board.cells[29][15].colour, 2);
    EXPECT_EQ(game.state, Lost);
}

TEST_F(Firing, PushedRowIntoTheOverflowRowLoses) {
    game.board.cells[28][3].colour = 4;
    game.shotsLeft = 0;
    game.update(0.02);
    EXPECT_EQ(game.board.cells[29][3].colour, 4);
    EXPECT_EQ(game.state, Lost);
}

TEST_F(Firing, WhileLostAnUpdateChangesNothing) {
    fireWith(1, 90);
    flyOut(0.02);  // a big group comes down
    fireWith(2, 60);
    game.update(0.02);
    game.shotsLeft = 0;
    ASSERT_TRUE(game.bullet.active);
    ASSERT_FALSE(game.fallingBubbles.empty());
    game.state = Lost;
    const Game before = game;
    const std::uint32_t draws = randomState();
    game.update(0.1);
    EXPECT_TRUE(sameGame(before, game));
    EXPECT_EQ(randomState(), draws);
}

}  // namespace
