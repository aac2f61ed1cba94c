// The trajectory trace: where a shot stops and where it comes to rest.
#include <gtest/gtest.h>

#include "game/board.h"
#include "game/game.h"
#include "tests/model/pictures.h"

namespace {

GridPos at(int row, int col) { return GridPos{row, col}; }

Bullet shotFrom(double x, double y, double vx, double vy) {
    Bullet b;
    b.active = true;
    b.x = x;
    b.y = y;
    b.vx = vx;
    b.vy = vy;
    return b;
}

struct Traced {
    GridPos hit, landing;
};

Traced traceOf(const Board& board, const Bullet& shot) {
    Traced t{at(-7, -7), at(-7, -7)};  // both must be written
    board.trace(shot, t.hit, t.landing);
    return t;
}

// The worked examples: 400 x 600, rows 0 to 13 full, cannon at (200, 0).
TEST(Trace, WorkedExamplesOnTheStartingBoard) {
    Board board;
    board.layout(400, 600);
    paintRows(board, 0, 13, 1);
    paintRows(board, 14, 29, 0);
    const struct {
        double angle;
        GridPos start, hit, landing;
    } cases[] = {
        {90, at(27, 10), at(13, 10), at(14, 10)},
        {30, at(28, 12), at(13, 2), at(14, 2)},   // one bounce, off the right wall
        {10, at(29, 12), at(13, 19), at(14, 19)},  // five bounces, from the overflow row
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angle << " degrees");
        const Bullet shot = muzzleShot(Cannon{200, 0, c.angle}, 1);
        EXPECT_EQ(board.cellAt(shot.x, shot.y), c.start);
        ASSERT_TRUE(board.canTrace(shot));
        const Traced t = traceOf(board, shot);
        EXPECT_EQ(t.hit, c.hit);
        EXPECT_EQ(t.landing, c.landing);
    }
}

// Column 2 holds one bubble high up; the columns beside it are full lower
// down, so any side step would stop the walk early.
TEST(Trace, VerticalPathNeverStepsSideways) {
    const Board board = boardFrom({
        ".....",
        "..1..",
        ".1.1.",
        ".1.1.",
        ".1.1.",
        ".....",
    });
    for (double vx : {0.0, -0.0}) {
        for (double x0 : {40.0, 50.0, 59.999}) {
            SCOPED_TRACE(testing::Message() << "vx " << vx << " from x " << x0);
            const Traced t = traceOf(board, shotFrom(x0, 25, vx, 1000));
            EXPECT_EQ(t.hit, at(1, 2));
            EXPECT_EQ(t.landing, at(2, 2));
        }
    }
}

TEST(Trace, EmptyColumnLeavesThroughTheTop) {
    const Board board = boardFrom({
        "11.1",
        "11.1",
        "....",
    });
    const Traced t = traceOf(board, shotFrom(50, 30, 0, 1000));
    EXPECT_EQ(t.hit, NO_CELL);
    EXPECT_EQ(t.landing, at(0, 2));
}

TEST(Trace, OccupiedStartCellIsTheHit) {
    const Board board = boardFrom({
        "....",
        "....",
        ".2..",
    });
    const Traced t = traceOf(board, shotFrom(30, 30, 300, 1000));
    EXPECT_EQ(t.hit, at(2, 1));
    EXPECT_EQ(t.landing, NO_CELL);
}

// Leaving a cell's centre at 45 degrees reaches the top corner: the cell
// above comes first, though the cell beside is occupied too.
TEST(Trace, CornerTieStepsUpFirst) {
    const Board board = boardFrom({
        "......",
        "......",
        ".111..",
        ".1.1..",
        "......",
    });
    const Point centre = board.cellCentre(3, 2);
    for (double vx : {700.0, -700.0}) {
        SCOPED_TRACE(testing::Message() << "vx " << vx);
        const Traced t = traceOf(board, shotFrom(centre.x, centre.y, vx, 700));
        EXPECT_EQ(t.hit, at(2, 2));
        EXPECT_EQ(t.landing, at(3, 2));
    }
}

// A start on the line between columns 1 and 2 lies in column 2, whose
// bubble is higher than column 1's.
TEST(Trace, StartOnLeftEdgeOfCellLiesInThatColumn) {
    const Board board = boardFrom({
        "....",
        "..3.",
        "....",
        ".3..",
        "....",
    });
    const Traced t = traceOf(board, shotFrom(40, 30, 0, 1000));
    EXPECT_EQ(t.hit, at(1, 2));
    EXPECT_EQ(t.landing, at(2, 2));
}

// A bounce keeps the cell and only turns the direction: a shot rising
// steeply along the right wall comes back into the board.
TEST(Trace, BounceOffEachWall) {
    const Board board = boardFrom({
        "1..1",
        "....",
        "....",
        "....",
    });
    // From the middle of column 3, one cell's rise per two columns across.
    Traced t = traceOf(board, shotFrom(70, 30, 1000, 500));
    EXPECT_EQ(t.hit, at(0, 0)) << "after a bounce off the right wall and one off the left";
    t = traceOf(board, shotFrom(10, 30, -1000, 500));
    EXPECT_EQ(t.hit, at(0, 3));
}

// A level direction passes the direction check; in a row with a bubble the
// walk runs into it sideways.
TEST(Trace, LevelDirectionWalksAlongItsRow) {
    const Board board = boardFrom({
        "....",
        "...2",
        "....",
    });
    const Traced t = traceOf(board, shotFrom(10, 50, 1000, 0));
    EXPECT_EQ(t.hit, at(1, 3));
    EXPECT_EQ(t.landing, at(1, 2));
}

// A death test forks, which a program under node cannot: the desktop builds
// run it.
#if GTEST_HAS_DEATH_TEST
TEST(TraceDeathTest, BrokenLimitsEndTheProgramStartCheckFirst) {
    const Board board = boardFrom({
        "....",
        "....",
    });  // left 0, right 80, top 60, overflow row down to y = 0
    const char* const start = "^Error: Internal error: Bullet must start within grid\n$";
    const char* const up = "^Error: Internal error: Bullets must shoot up\n$";
    const struct {
        Bullet shot;
        const char* message;
    } cases[] = {
        {shotFrom(80, 30, 0, 1000), start},   // x = right
        {shotFrom(-1, 30, 0, 1000), start},
        {shotFrom(40, 60, 0, 1000), start},   // y = top
        {shotFrom(40, 0, 0, 1000), start},    // below the overflow row
        {shotFrom(40, 30, 0, -1000), up},
        {shotFrom(40, 0, 0, -1000), start},   // both broken: the start is checked first
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.shot.x << ", " << c.shot.y << ") v ("
                                        << c.shot.vx << ", " << c.shot.vy << ")");
        GridPos hit, landing;
        EXPECT_EXIT(board.trace(c.shot, hit, landing), testing::ExitedWithCode(1), c.message);
    }
}
#endif

}  // namespace
