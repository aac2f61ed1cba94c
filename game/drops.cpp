// What a settled bubble removes, and the removed bubbles' fall.
#include "game/board.h"
#include "game/game.h"
#include "game/random.h"
#include "game/trig.h"

// Marks cells in two passes, 1 for the matched group and 2 for bubbles still hanging from row 0,
// then lists each bubble without a 2. dropCells turns that list into falling bubbles, which
// stepFalling moves.
std::vector<GridPos> Board::findDrops(GridPos landed) {
    for (int r = 0; r < rows; ++r)
        for (Cell& cell : cells[r]) cell.mark = 0;

    // The matched group: a depth-first fill of the landed colour. Missing
    // neighbours go on the stack as NO_CELL and are skipped when taken off.
    const std::int32_t colour = at(landed).colour;
    int count = 0;
    std::vector<GridPos> stack{landed};
    const auto pushNeighbours = [&](GridPos p) {
        stack.push_back(above(p));
        stack.push_back(leftOf(p));
        stack.push_back(rightOf(p));
        stack.push_back(below(p));
    };
    while (!stack.empty()) {
        const GridPos p = stack.back();
        stack.pop_back();
        if (p.isNone()) continue;
        Cell& cell = at(p);
        // A cell can be pushed by several neighbours; the mark test counts it once and lets the
        // loop end.
        if (cell.mark != 0 || cell.colour != colour) continue;
        ++count;
        cell.mark = 1;
        pushNeighbours(p);
    }
    if (count < MIN_CLUSTER) return {};

    // Everything still hanging from row 0 without passing through the group.
    stack.clear();
    for (int c = 0; c < cols; ++c) stack.push_back({0, c});
    while (!stack.empty()) {
        const GridPos p = stack.back();
        stack.pop_back();
        if (p.isNone()) continue;
        Cell& cell = at(p);
        // The group keeps its colours here, but its mark 1 blocks the way like a gap.
        if (cell.colour == 0 || cell.mark != 0) continue;
        cell.mark = 2;
        pushNeighbours(p);
    }

    std::vector<GridPos> drops;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const Cell& cell = cells[r][c];
            // Takes marks 1 and 0 alike: three matched bubbles with one other hanging only from
            // them give four drops.
            if (cell.colour != 0 && cell.mark != 2) drops.push_back({r, c});
        }
    return drops;
}

bool Game::dropCells(GridPos landed) {
    const std::vector<GridPos> drops = board.findDrops(landed);
    // False makes update count a miss.
    if (drops.empty()) return false;
    for (const GridPos p : drops) {
        const Point centre = board.cellCentre(p.row, p.col);
        // A draw of 0 gives 45 degrees, RANDOM_MAX 135, so bubbles start upwards. One draw per
        // bubble, in list order.
        const double theta = (randomValue() * 90.0 / RANDOM_MAX + 45.0) * DEG_TO_RAD;
        Cell& cell = board.at(p);
        fallingBubbles.push_back(FallingBubble{Cell{cell.colour, 0}, centre.x, centre.y,
                                               POP_SPEED * trig::cos(theta),
                                               POP_SPEED * trig::sin(theta)});
        // Emptied only after the colour was copied above.
        cell.colour = 0;
    }
    return true;
}

void Game::stepFalling(double dt) {
    const double g = -FALL_GRAVITY * dt;
    for (auto it = fallingBubbles.begin(); it != fallingBubbles.end();) {
        it->x = it->x + it->vx * dt;
        it->y = it->y + it->vy * dt;
        it->vy = it->vy + g;
        // Gone once the whole disc is below the window's bottom edge at y = 0.
        if (it->y < -BUBBLE_RADIUS)
            it = fallingBubbles.erase(it);
        else
            ++it;
    }
}
