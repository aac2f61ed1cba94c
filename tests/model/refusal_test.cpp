// Shots the trace cannot take are refused: nothing at all happens. And no
// window size or aim makes fire end the program or the trace walk for ever.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/aim.h"
#include "game/game.h"
#include "game/random.h"
#include "tests/model/game_state.h"

namespace {

struct RefusalCase {
    const char* name;
    double width, height;
    std::vector<double> angles;
    bool reshaped;  // the cannon at the bottom centre, as after a reshape
    bool inFlight;  // another bubble is in flight
};

const RefusalCase refusals[] = {
    {"the angle 0 of a game never reshaped", 400, 600, {0}, false, false},
    {"the angle 0 before the pointer moves", 400, 600, {0}, true, false},
    {"flat aims, 610 high", 400, 610, {5, 175, 5.7}, true, false},
    {"flat aims, 619 high", 400, 619, {10.9, 169.1, 1}, true, false},
    {"flat aims, 80 wide", 80, 600, {30, 150, 36}, true, false},
    {"flat aims, 99 wide", 99, 600, {20, 160}, true, false},
    {"the level aim, 100 wide", 100, 600, {0}, true, false},
    {"steep aims, 40 high", 400, 40, {90, 60, 120, 54}, true, false},
    {"steep aims, 59 high", 400, 59, {90, 85}, true, false},
    {"level aims", 400, 600, {0, 180, -180}, true, false},
    {"aims below the horizontal", 400, 600, {-90, -45, -0.001, -179.999, -135}, true, false},
    {"a refused shot while another is in flight", 400, 600, {-90, 180}, true, true},
};

TEST(Refusal, RefusedShotsChangeNothingAndDrawNothing) {
    for (const RefusalCase& c : refusals) {
        for (double angle : c.angles) {
            SCOPED_TRACE(testing::Message() << c.name << ": " << angle << " degrees");
            Game game(c.width, c.height);
            if (c.reshaped) game.cannon = Cannon{0.5 * c.width, 0, 90};
            if (c.inFlight) {
                game.fire();
                game.update(0.02);
                ASSERT_TRUE(game.bullet.active);
            }
            game.cannon.angle = angle;
            const Game before = game;
            const std::uint32_t draws = randomState();
            game.fire();
            EXPECT_TRUE(sameGame(before, game));
            EXPECT_EQ(randomState(), draws);
        }
    }
}

// The flattest aims a pointer inside the window gives, its bottom corners,
// are not refused where the muzzle is in the grid.
TEST(Refusal, FlattestPointerAimsInside600HighWindowAreFired) {
    for (int x : {0, 399}) {
        SCOPED_TRACE(testing::Message() << "pointer at (" << x << ", 599)");
        Game game(400, 600);
        game.cannon = Cannon{200, 0, 0};
        game.cannon.angle = *aimAngle(game.cannon, 600, x, 599);
        game.fire();
        EXPECT_TRUE(game.bullet.active);
        EXPECT_EQ(game.board.cellAt(game.bullet.x, game.bullet.y).row, 29);
    }
}

// Refusing directions that barely rise must not cost the player an aim:
// every pointer position above the cannon's level, inside the window or
// anywhere in X's coordinate range, gives a direction the trace accepts.
TEST(Refusal, NoPointerAboveTheCannonIsTooFlat) {
    for (const auto& size : {std::pair{400, 600}, {1920, 1080}}) {
        // Named apart from the pair: a lambda cannot capture a structured
        // binding before C++20, which emscripten's clang holds to.
        const int w = size.first;
        const int h = size.second;
        SCOPED_TRACE(testing::Message() << w << " x " << h);
        Board board;
        board.layout(w, h);
        const Cannon cannon{0.5 * w, 0, 0};
        Cannon probe{0.5 * w, 0.5 * h - 50, 0};  // muzzle well inside the grid
        int refused = 0;
        const auto check = [&](int x, int y) {
            probe.angle = *aimAngle(cannon, h, x, y);
            if (!board.canTrace(muzzleShot(probe, 1))) ++refused;
        };
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < h; ++y) check(x, y);
        for (int x : {-32768, 32767}) check(x, h - 1);
        EXPECT_EQ(refused, 0);
    }
}

// Fires every aim on one game and checks the outcome against the limits as
// the trace states them: start in the grid (overflow row included) and a
// rising direction. Returns the number of shots taken.
int sweepAims(Game& game, const std::vector<double>& angles) {
    const Board& b = game.board;
    int fired = 0;
    for (double angle : angles) {
        game.state = Playing;
        game.bullet.active = false;
        game.target = NO_CELL;
        game.cannon.angle = angle;
        const Bullet shot = muzzleShot(game.cannon, 1);
        const bool inGrid = shot.x >= b.left && shot.x < b.right && shot.y < b.top &&
                            shot.y > b.bottom - CELL_SIZE;
        const bool rises = angle > 0 && angle < 180;
        const std::uint32_t draws = randomState();
        const int next = game.nextBubble.colour;

        game.fire();

        if (!(inGrid && rises)) {
            EXPECT_FALSE(game.bullet.active) << angle;
            EXPECT_EQ(randomState(), draws) << angle;
            EXPECT_EQ(game.nextBubble.colour, next) << angle;
            continue;
        }
        ++fired;
        EXPECT_TRUE(game.bullet.active) << angle;
        EXPECT_EQ(randomState(), nextState(draws)) << angle;
        const GridPos start = b.cellAt(game.bullet.x, game.bullet.y);
        if (game.state == Lost) {
            EXPECT_NE(b.at(start).colour, 0) << angle;
        } else if (!game.target.isNone()) {
            EXPECT_LE(game.target.row, start.row) << angle;
            EXPECT_EQ(b.at(game.target).colour, 0) << angle;
        }
    }
    return fired;
}

std::vector<double> sweepAngles(double width, double height) {
    std::vector<double> angles;
    for (int a = -180; a <= 180; a += 3) angles.push_back(a);
    for (double a : {0.01, 0.3, 179.7, 179.99, -1e-9, 89.999, 90.001})
        angles.push_back(a);
    // The flattest aims from inside the window, and some from outside it.
    const Cannon cannon{0.5 * width, 0, 0};
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    for (const auto& p : {std::pair{0, h - 1}, {w - 1, h - 1}, {w / 2, 0}, {-5000, h - 2},
                          {w + 5000, h - 2}, {0, h}, {w, h + 3}})
        if (const auto a = aimAngle(cannon, h, p.first, p.second)) angles.push_back(*a);
    return angles;
}

void sweepWindow(double width, double height, int& fired) {
    Game game(width, height);
    game.cannon = Cannon{0.5 * width, 0, 0};
    const std::vector<double> angles = sweepAngles(width, height);
    fired += sweepAims(game, angles);  // on the starting board
    for (auto& row : game.board.cells)
        for (Cell& cell : row) cell.colour = 0;
    fired += sweepAims(game, angles);  // on an empty board: every path goes to the top
    for (int r = 0; r < game.board.rows; ++r)
        for (Cell& cell : game.board.cells[r]) cell.colour = 1;
    fired += sweepAims(game, angles);  // on a full board: the start cell is occupied
}

TEST(Refusal, SweepOfWindowSizesAndAimsAllRoundTheCircle) {
    int fired = 0;
    // Every pixel while the board has few columns or rows, where flat and
    // steep aims leave the grid, and every leftover below the floor line.
    for (int w = 20; w <= 140; ++w)
        for (int h = 40; h <= 140; ++h) sweepWindow(w, h, fired);
    for (int w = 20; w <= 2000; w += 131)
        for (int h = 40; h <= 1200; h += 97) sweepWindow(w, h, fired);
    sweepWindow(1920, 1080, fired);
    EXPECT_GT(fired, 0);
    RecordProperty("shotsFired", fired);
}

// The flattest direction that still counts as rising, on an empty board:
// millions of steps from wall to wall, but the walk ends at the top.
TEST(Refusal, FlattestRisingDirectionStillEnds) {
    Board board;
    board.layout(400, 600);
    for (auto& row : board.cells)
        for (Cell& cell : row) cell.colour = 0;
    Bullet shot;
    shot.x = 200;
    shot.y = 10;
    shot.vx = -1000;
    shot.vy = 1000 * 1.0000001e-6;
    ASSERT_TRUE(board.canTrace(shot));
    GridPos hit, landing;
    board.trace(shot, hit, landing);
    EXPECT_EQ(hit, NO_CELL);
    EXPECT_EQ(landing.row, 0);
}

}  // namespace
