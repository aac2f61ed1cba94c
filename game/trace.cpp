// The trajectory trace: an exact walk from cell to cell along the shot's
// path, mirrored at the side walls. In each cell it compares the distance to
// the top edge with the distance to the side edge the path heads for and
// crosses the nearer one, going up on a tie, so it visits exactly the cells
// the path passes through and allocates nothing.
#include <cmath>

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
    bool take() { return true; }
};

// The fuzzer's walk counts its steps and gives up past a budget, so a walk
// that would run away shows up as a failure instead of a hang.
struct Budget {
    long long most;
    long long taken = 0;
    bool take() {
        if (taken == most) return false;
        ++taken;
        return true;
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
        if (!steps.take()) {
            finished = false;
            break;
        }
        last = current;
        const Point centre = board.cellCentre(current.row, current.col);
        const double tUp = dy != 0.0 ? (centre.y + HALF_CELL - y0) / dy : NEVER;
        if (dx < 0) {
            const double edge = centre.x - HALF_CELL;
            const double tSide = (edge - px) / dx;
            if (tUp > tSide) {
                if (current.col <= 0) {
                    px = 2 * edge - px;
                    dx = -dx;
                } else {
                    current.col -= 1;
                }
                continue;
            }
        } else {
            const double edge = centre.x + HALF_CELL;
            const double tSide = dx != 0.0 ? (edge - px) / dx : NEVER;
            if (tUp > tSide) {
                if (current.col >= board.cols - 1) {
                    px = 2 * edge - px;
                    dx = -dx;
                } else {
                    current.col += 1;
                }
                continue;
            }
        }
        if (current.row <= 0)
            current = NO_CELL;
        else
            current.row -= 1;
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

long long Board::traceSteps(const Bullet& shot, GridPos& hit, GridPos& landing,
                            long long maxSteps) const {
    Budget steps{maxSteps};
    return walk(*this, shot, hit, landing, steps) ? steps.taken : -1;
}
