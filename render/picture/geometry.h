#pragma once
// The words every drawing measures in: the width of a line, how far past a
// shape a renderer may touch pixels for it, a box of window units and the
// board's cells that reach into one, and the colours no record holds.
#include <algorithm>
#include <cmath>

#include "game/board.h"

// The width of every line of a frame: the floor line and the targeting
// aid's ring, which is drawn as wide.
constexpr float LINE_WIDTH = 2;

// Past a disc's radius or a line's half width, far enough for every pixel a
// renderer may touch for it.
constexpr double MARGIN = 2;

// A rectangle in window units: [x0, x1) x [y0, y1).
struct Box {
    double x0 = 0, y0 = 0;  // the lower-left corner
    double x1 = 0, y1 = 0;  // the upper-right corner, outside the box

    bool meets(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    // This box grown by `by` on every side.
    Box grown(double by) const { return {x0 - by, y0 - by, x1 + by, y1 + by}; }
};

// The colours no model record holds: the barrel's grey, the floor line's
// black and the end screen's yellow.
constexpr float BARREL_GREY = 0.25f;
constexpr float FLOOR_LINE_COLOUR[3] = {0, 0, 0};
constexpr float END_TEXT_COLOUR[3] = {1, 1, 0};

// What a disc centred at (x, y) may touch.
inline Box discBounds(double x, double y) { return Box{x, y, x, y}.grown(BUBBLE_RADIUS + MARGIN); }
// What the board's floor line may touch.
inline Box floorLineBounds(const Board& board) {
    return {board.left - MARGIN, board.bottom - LINE_WIDTH / 2 - MARGIN, board.right + MARGIN,
            board.bottom + LINE_WIDTH / 2 + MARGIN};
}

// The playing cells of a board whose discs may reach into a box: rows r0 to
// r1 and columns c0 to c1, a cell more on each side than the box covers;
// none where r1 < r0 or c1 < c0.
struct CellRange {
    int r0, r1, c0, c1;
    int count() const { return std::max(r1 - r0 + 1, 0) * std::max(c1 - c0 + 1, 0); }
};
inline CellRange cellsReaching(const Board& b, const Box& box) {
    const auto index = [](double v) { return static_cast<int>(std::max(std::min(std::floor(v), 1e6), -1e6)); };
    return {std::max(index((b.top - box.y1) / CELL_SIZE) - 1, 0), std::min(index((b.top - box.y0) / CELL_SIZE) + 1, b.rows - 1),
            std::max(index((box.x0 - b.left) / CELL_SIZE) - 1, 0), std::min(index((box.x1 - b.left) / CELL_SIZE) + 1, b.cols - 1)};
}
