// The trace goes a row's run of side steps at a time; here it must agree,
// cell for cell and step for step, with the plain walk that takes one cell
// per step, on many boards and shots: random ones, and the kinds that make
// ties (starts on cell centres and corners, 45-degree and upright paths,
// integer directions) or long runs (aims a hair above the horizontal).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>

#include "game/board.h"
#include "game/game.h"

namespace {
// M_PI is POSIX's, not C++'s: the Windows build's headers leave it out.
const double PI = std::acos(-1.0);
// The walk as written down: one cell per step, both distances afresh.
long long plainWalk(const Board& board, const Bullet& shot, GridPos& hit, GridPos& landing) {
    // The direction is scaled to unit length, so tUp and tSide below are distances travelled and
    // can be compared. A shot without speed counts as heading level to the right.
    const double len = std::sqrt(shot.vx * shot.vx + shot.vy * shot.vy);
    double dx = len != 0.0 ? shot.vx / len : 1.0;
    const double dy = len != 0.0 ? shot.vy / len : 0.0;
    GridPos current = board.cellAt(shot.x, shot.y);
    // Stays NO_CELL when the start cell already holds a bubble: the loop is then never entered and
    // the count is 0.
    GridPos last = NO_CELL;
    double px = shot.x;
    long long steps = 0;
    while (!current.isNone() && board.at(current).colour == 0) {
        ++steps;
        last = current;
        const Point c = board.cellCentre(current.row, current.col);
        // Measured from the shot's own start, not from the last cell, so rounding does not add up
        // from row to row. A level path never reaches the edge above, and 1e30 lets the side steps
        // win.
        const double tUp = dy != 0.0 ? (c.y + 10 - shot.y) / dy : 1e30;
        const double edge = dx < 0 ? c.x - 10 : c.x + 10;
        const double tSide = dx < 0 ? (edge - px) / dx : (dx != 0.0 ? (edge - px) / dx : 1e30);
        // Strictly greater, so that a tie goes up: from a cell's centre at 45 degrees both edges
        // are 10 / 0.7071 away, and the cell above comes first.
        if (tUp > tSide) {
            if (dx < 0 ? current.col <= 0 : current.col >= board.cols - 1) {
                // The start is mirrored in the wall, so that distances still count from where the
                // shot began. With the wall at 80 and px at 70 it becomes 90, and the next edge,
                // at 60, is 30 across: 10 to the wall and 20 back. The cell stays the same, yet
                // the bounce costs a step.
                px = 2 * edge - px;
                dx = -dx;
            } else {
                current.col += dx < 0 ? -1 : 1;
            }
        } else if (current.row <= 0) {
            current = NO_CELL;
        } else {
            current.row -= 1;
        }
    }
    hit = current;
    landing = last;
    return steps;
}

// Boards and shots come from one generator with a fixed seed, so a rerun of the same build meets
// the same cases. Adding or dropping a draw changes the cases after it.
struct Shots {
    std::mt19937 random{20261222};
    double uniform() { return std::uniform_real_distribution<double>(0, 1)(random); }
    int below(int n) { return static_cast<int>(uniform() * n); }

    Board board() {
        Board b;
        b.layout(20 + below(700) + (below(2) ? below(20) : 0), 40 + below(500) + (below(2) ? below(20) : 0));
        // At 0 the board is empty and the walk leaves through the top; at 0.9 it soon meets a
        // bubble.
        const double density = std::array<double, 4>{0, 0.05, 0.3, 0.9}[below(4)];
        for (auto& row : b.cells)
            for (Cell& cell : row) cell.colour = uniform() < density ? 1 + below(BUBBLE_COLOURS) : 0;
        return b;
    }

    Bullet shot(const Board& b) {
        Bullet s;
        const Point centre = b.cellCentre(below(b.rows + 1), below(b.cols));
        switch (below(4)) {
            case 0: s.x = b.left + uniform() * (b.right - b.left); s.y = b.top - uniform() * (b.rows + 1) * CELL_SIZE; break;
            case 1: s.x = centre.x; s.y = centre.y; break;
            case 2: s.x = centre.x - 10; s.y = centre.y - 10; break;
            default: s.x = centre.x + below(20) - 10; s.y = centre.y + below(20) - 10; break;
        }
        double a = 0;
        switch (below(6)) {
            case 0: a = uniform() * PI; break;
            // Between 0.1 and 0.00001 radians, about half of them mirrored to the left. Near
            // 0.00001 a rise of one 20-unit row takes some 2,000,000 units across, or 100,000
            // cells.
            case 1: a = std::pow(10, -1 - 4 * uniform()); if (below(2)) a = PI - a; break;
            case 2: s.vx = below(9) - 4; s.vy = 1 + below(4); return s;
            // Minus zero must act as zero does: neither is less than 0, so no side step may follow
            // from its sign.
            case 3: s.vx = below(2) ? 0.0 : -0.0; s.vy = 5; return s;
            case 4: s.vx = below(2) ? 1000 : -1000; s.vy = 1000; return s;
            default: a = PI / 2 + (uniform() - 0.5) * 1e-3; break;
        }
        s.vx = BULLET_SPEED * std::cos(a);
        s.vy = BULLET_SPEED * std::sin(a);
        return s;
    }
};
}  // namespace

TEST(TraceRuns, AgreeWithTheWalkOfOneCellAStep) {
    Shots shots;
    int traced = 0;
    for (int i = 0; i < 3000; ++i) {
        const Board board = shots.board();
        for (int k = 0; k < 8; ++k) {
            const Bullet shot = shots.shot(board);
            if (!board.canTrace(shot)) continue;
            ++traced;
            GridPos plainHit, plainLanding, hit, landing, budgetHit, budgetLanding;
            const long long steps = plainWalk(board, shot, plainHit, plainLanding);
            board.trace(shot, hit, landing);
            const long long counted = board.traceSteps(shot, budgetHit, budgetLanding, steps);
            // A budget of exactly the steps needed must be enough, and one step less must give -1.
            // A walk of no steps has no smaller budget to try.
            const bool same = hit == plainHit && landing == plainLanding && counted == steps &&
                              budgetHit == plainHit && budgetLanding == plainLanding &&
                              (steps == 0 ||
                               board.traceSteps(shot, budgetHit, budgetLanding, steps - 1) == -1);
            ASSERT_TRUE(same) << "board " << board.rows << " x " << board.cols << " at " << board.left
                              << ", shot from (" << shot.x << ", " << shot.y << ") along (" << shot.vx
                              << ", " << shot.vy << "): " << steps << " steps to (" << plainHit.row
                              << ", " << plainHit.col << ") from (" << plainLanding.row << ", "
                              << plainLanding.col << "), the trace " << counted << " to (" << hit.row
                              << ", " << hit.col << ") from (" << landing.row << ", " << landing.col << ")";
        }
    }
    // Shots that canTrace refuses are skipped, so this keeps the test from passing with few of its
    // 24000 draws compared.
    EXPECT_GT(traced, 10000);
}
