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
// The update in which the sixth of them settles also pushes the new row, so
// the counter never shows 0 between frames.
TEST_F(Firing, SixthMissPushesTheRowInItsOwnUpdate) {
    for (int shot = 0; shot < 5; ++shot) {
        fireWith(2 + shot % 2, 90);
        EXPECT_EQ(game.target, at(14 + shot, 10));
        flyOut(0.02);
        EXPECT_EQ(game.board.cells[14 + shot][10].colour, 2 + shot % 2);
        EXPECT_EQ(game.shotsLeft, 5 - shot);
    }
    fireWith(3, 90);
    while (true) {
        const auto old = game.board.cells;
        const std::uint32_t before = randomState();
        game.update(0.02);
        if (game.bullet.active) {
            EXPECT_EQ(game.shotsLeft, 1);
            continue;
        }
        EXPECT_EQ(game.shotsLeft, SHOTS_PER_ROW);
        setRandomState(before);
        for (int c = 0; c < 20; ++c) EXPECT_EQ(game.board.cells[0][c].colour, randomColour());
        for (int r = 1; r <= 29; ++r)
            for (int c = 0; c < 20; ++c) {
                const int expected = r == 20 && c == 10 ? 3 : old[r - 1][c].colour;
                EXPECT_EQ(game.board.cells[r][c].colour, expected) << r << ", " << c;
            }
        break;
    }

    const Picture pushed = pictureOf(game.board);
    game.update(0.02);
    EXPECT_EQ(pictureOf(game.board), pushed) << "one row only";
    EXPECT_EQ(game.shotsLeft, SHOTS_PER_ROW);

    // A shot fired right after aims at the moved stack and counts from six.
    fireWith(2, 90);
    EXPECT_EQ(game.target, at(21, 10));
    flyOut(0.02);
    EXPECT_EQ(game.board.cells[21][10].colour, 2);
    EXPECT_EQ(game.shotsLeft, SHOTS_PER_ROW - 1);
}

TEST_F(Firing, RemovingShotKeepsTheCount) {
    fireWith(1, 90);
    flyOut(0.02);
    EXPECT_EQ(game.shotsLeft, SHOTS_PER_ROW);
    EXPECT_EQ(game.board.cells[14][10].colour, 0);
    EXPECT_EQ(game.fallingBubbles.size(), 14u * 20 + 1);
}

// The last miss's row pushes a bubble over the floor line: lost in the
// update the shot settles in.
TEST_F(Firing, RowPushedByTheLastMissLosesInTheSameUpdate) {
    game.board.cells[28][3].colour = 4;
    game.shotsLeft = 1;
    fireWith(2, 90);
    while (game.bullet.active) {
        EXPECT_EQ(game.state, Playing);
        game.update(0.02);
    }
    EXPECT_EQ(game.board.cells[15][10].colour, 2);
    EXPECT_EQ(game.board.cells[29][3].colour, 4);
    EXPECT_EQ(game.state, Lost);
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

// A frame long enough to carry a bubble past its target and out of the grid
// still settles it there, as the targeting aid showed; only a shot that met
// no bubble is lost.
TEST(LongFrame, ABubbleWithATargetSettlesInIt) {
    const struct {
        const char* what;
        Picture board;  // top 80, left 0, cells of 20
        Bullet bullet;
        GridPos target;
        double dt;
        Picture after;
        int shotsLeft;
    } cases[] = {
        {"from a lower row out through the top",
         {"1.", "..", ".."}, Bullet{Cell{2, 0}, true, 30, 30, 0, 1000}, GridPos{0, 1}, 0.1,
         {"12", "..", "..", "--", ".."}, SHOTS_PER_ROW - 1},
        {"from another cell of row 0 out through the top",
         {"1..", "...", "..."}, Bullet{Cell{2, 0}, true, 50, 75, -100, 1000}, GridPos{0, 1}, 0.1,
         {"12.", "...", "...", "---", "..."}, SHOTS_PER_ROW - 1},
        {"out of a one-column board's side",
         {"1", ".", "."}, Bullet{Cell{2, 0}, true, 10, 30, 700, 700}, GridPos{1, 0}, 0.1,
         {"1", "2", ".", "-", "."}, SHOTS_PER_ROW - 1},
        {"completing a group on the way out",
         {"22.", "...", "..."}, Bullet{Cell{2, 0}, true, 50, 50, 0, 1000}, GridPos{0, 2}, 0.05,
         {"...", "...", "...", "---", "..."}, SHOTS_PER_ROW},
        {"with no target: lost, nothing counted",
         {"1..", "...", "..."}, Bullet{Cell{2, 0}, true, 50, 30, 0, 1000}, NO_CELL, 0.1,
         {"1..", "...", "...", "---", "..."}, SHOTS_PER_ROW},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Game game(400, 600);
        game.board = boardFrom(c.board);
        game.bullet = c.bullet;
        game.target = c.target;
        game.update(c.dt);
        EXPECT_FALSE(game.bullet.active);
        EXPECT_EQ(pictureOf(game.board), c.after);
        EXPECT_EQ(game.shotsLeft, c.shotsLeft);
        EXPECT_EQ(game.target, NO_CELL);
        EXPECT_EQ(game.state, Playing);
    }
}

// The case that showed it: a shot straight up in an 80 x 80 window, drawn
// at 20 frames a second.
TEST(LongFrame, SmallWindowAtALowFrameRate) {
    Game game(80, 80);
    paintRows(game.board, 0, game.board.rows - 1, 0);
    paintRows(game.board, 0, 0, 1);
    game.cannon = Cannon{40, 0, 90};
    game.nextBubble.colour = 2;
    game.fire();
    ASSERT_EQ(game.target, at(1, 2));
    game.update(0.05);
    EXPECT_FALSE(game.bullet.active);
    EXPECT_EQ(game.board.cells[1][2].colour, 2);
    EXPECT_EQ(game.shotsLeft, SHOTS_PER_ROW - 1);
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
