// The trajectory trace: an exact walk from cell to cell along the shot's
// path, mirrored at the side walls. In each cell it compares the distance to
// the top edge with the distance to the side edge the path heads for and
// crosses the nearer one, going up on a tie, so it visits exactly the cells
// the path passes through and allocates nothing.
//
// A flat shot on a wide board takes hundreds of side steps for each step up
// (some 200 000 steps on an empty 3840 x 2160 board), and the targeting aid
// walks it on every frame. So the walk goes a row's run of side steps at a
// time: within a row, between two bounces, the distance to the side edge
// only grows from cell to cell while the distance to the top edge stays, so
// the cell at which the path goes up is found with a few comparisons,
// galloping then halving, each made with exactly the arithmetic of a single
// step; the cells passed on the way are only looked at for a bubble. The
// result, and the number of steps counted, are those of the cell-by-cell
// walk.
#include <cmath>
#include <vector>

#include "app/fatal_error.h"
#include "game/board.h"
#include "game/game.h"

namespace {
constexpr double HALF_CELL = CELL_SIZE / 2.0;
constexpr double NEVER = 1e30;
// A direction rises only if its vertical part is at least this share of its
// speed. A level aim of 180 degrees has a sine of about 1.2e-16, not 0, and
// a walk along it would cross from wall to wall for ever; no pointer
// position gives a rising aim anywhere near this flat.
constexpr double MIN_RISE = 1e-6;
}  // namespace

bool Board::canTrace(const Bullet& shot) const {
    const GridPos start = cellAt(shot.x, shot.y);
    if (start.isNone() || start.row > rows) return false;
    const double speed = std::sqrt(shot.vx * shot.vx + shot.vy * shot.vy);
    return shot.vy > MIN_RISE * speed;
}

namespace {
// The game's walk never stops early: its checks and the rise that canTrace
// demands make it end. The empty take() leaves no trace in the code.
struct Unbounded {
    bool take(long long) { return true; }
};

// The fuzzer's walk counts its steps and gives up past a budget, so a walk
// that would run away shows up as a failure instead of a hang.
struct Budget {
    long long most;
    long long taken = 0;
    bool take(long long n) {
        if (most - taken < n) {
            taken = most;
            return false;
        }
        taken += n;
        return true;
    }
};

// One row's run of the walk, with the px and dx in force: where the path,
// entering the row at column `from`, goes up or turns at the wall.
struct Run {
    const Board& board;
    int row;
    double tUp;  // distance to the row's top edge, the same in every cell of it
    double px;
    double dx;

    int step() const { return dx < 0 ? -1 : 1; }
    int wall() const { return dx < 0 ? 0 : board.cols - 1; }

    // The side edge the path heads for in a column, and the distance to it.
    double sideEdge(int col) const {
        const double cx = board.cellCentre(row, col).x;
        return dx < 0 ? cx - HALF_CELL : cx + HALF_CELL;
    }
    bool goesSideways(int col) const {
        const double edge = sideEdge(col);
        const double tSide = dx < 0 ? (edge - px) / dx : (dx != 0.0 ? (edge - px) / dx : NEVER);
        return tUp > tSide;
    }

    // The first column from `from` towards the wall in which the path goes
    // up, or wall() + step() when it reaches the wall still going sideways.
    // goesSideways holds for a leading stretch of the columns and then no
    // more, so a gallop and a bisection find the first column without it.
    int firstUp(int from) const {
        const int d = step();
        const int w = wall();
        if (!goesSideways(from)) return from;
        int sideways = from;  // the path still goes sideways here
        int up = 0;           // and up here
        for (int span = 1;; span *= 2) {
            const int gap = (w - sideways) * d;
            if (gap == 0) return w + d;
            const int probe = sideways + d * (span < gap ? span : gap);
            if (!goesSideways(probe)) {
                up = probe;
                break;
            }
            sideways = probe;
        }
        while ((up - sideways) * d > 1) {
            const int mid = sideways + (up - sideways) / 2;
            if (goesSideways(mid))
                sideways = mid;
            else
                up = mid;
        }
        return up;
    }
};

template <class Steps>
bool walk(const Board& board, const Bullet& shot, GridPos& hit, GridPos& landing, Steps& steps) {
    double dx = 1.0;
    double dy = 0.0;
    const double len = std::sqrt(shot.vx * shot.vx + shot.vy * shot.vy);
    if (len != 0.0) {
        dx = shot.vx / len;
        dy = shot.vy / len;
    }
    const double x0 = shot.x;
    const double y0 = shot.y;
    GridPos current = board.cellAt(x0, y0);
    GridPos last = NO_CELL;

    if (current.isNone() || current.row > board.rows)
        fatalError("Internal error: Bullet must start within grid");
    if (dy < 0) fatalError("Internal error: Bullets must shoot up");

    bool finished = true;
    double px = x0;
    while (!current.isNone() && board.cells[current.row][current.col].colour == 0) {
        const int row = current.row;
        const int from = current.col;
        const double tUp = dy != 0.0 ? (board.cellCentre(row, from).y + HALF_CELL - y0) / dy : NEVER;
        const Run run{board, row, tUp, px, dx};
        const int d = run.step();
        const int up = run.firstUp(from);
        const bool turns = up == run.wall() + d;
        const int end = turns ? run.wall() : up;  // the run's last column

        // A bubble in the way ends the walk in front of it.
        const std::vector<Cell>& cells = board.cells[row];
        int col = from + d;
        while (col != end + d && cells[col].colour == 0) col += d;
        if (col != end + d) {
            if (!steps.take((col - from) * d)) {
                finished = false;
                break;
            }
            last = {row, col - d};
            current = {row, col};
            break;
        }

        if (!steps.take((end - from) * d + 1)) {
            finished = false;
            break;
        }
        last = {row, end};
        if (turns) {
            // Against the wall the path turns and stays in the cell.
            px = 2 * run.sideEdge(end) - px;
            dx = -dx;
            current = {row, end};
        } else if (row <= 0) {
            current = NO_CELL;
        } else {
            current = {row - 1, end};
        }
    }
    hit = current;
    landing = last;
    return finished;
}
}  // namespace

void Board::trace(const Bullet& shot, GridPos& hit, GridPos& landing) const {
    Unbounded steps;
    walk(*this, shot, hit, landing, steps);
}

GridPos Board::landingOf(const Bullet& shot) const {
    if (!canTrace(shot)) return NO_CELL;
    GridPos hit;
    GridPos landing;
    trace(shot, hit, landing);
    return landing;
}

long long Board::traceSteps(const Bullet& shot, GridPos& hit, GridPos& landing,
                            long long maxSteps) const {
    Budget steps{maxSteps};
    return walk(*this, shot, hit, landing, steps) ? steps.taken : -1;
}
