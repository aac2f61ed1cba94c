#pragma once
// The words every drawing measures in: the width of a line, how far past a
// shape a renderer may touch pixels for it, and a box of window units.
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

// What a disc centred at (x, y) may touch.
inline Box discBounds(double x, double y) { return Box{x, y, x, y}.grown(BUBBLE_RADIUS + MARGIN); }
// What the board's floor line may touch.
inline Box floorLineBounds(const Board& board) {
    return {board.left - MARGIN, board.bottom - LINE_WIDTH / 2 - MARGIN, board.right + MARGIN,
            board.bottom + LINE_WIDTH / 2 + MARGIN};
}
