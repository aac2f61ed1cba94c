/*
 * Sizes the grid to a window, fills it with random colours, shifts it down by a row and finds
 * cells by point or by neighbour. layout settles rows and cols first, because fill sizes the cells
 * from them, and then the edges that cellAt measures against. The neighbour lookups answer NO_CELL
 * at an edge, so a flood fill can push their results unchecked.
 */
#include "game/board.h"

#include <cmath>

#include "app/fatal_error.h"
#include "game/random.h"

void Board::layout(double width, double height) {
    // One row of the height is held back for the overflow row: a height of 600 gives 30 - 1 = 29
    // rows.
    rows = static_cast<std::int32_t>(std::floor(height / CELL_SIZE)) - 1;
    cols = static_cast<std::int32_t>(std::floor(width / CELL_SIZE));
    if (rows < 1 || cols < 1) fatalError("Window is too small");
    fill();
    const double marginY = (height - (rows + 1) * CELL_SIZE) / 2;
    top = height - marginY;
    bottom = marginY + CELL_SIZE;
    const double marginX = (width - cols * CELL_SIZE) / 2;
    left = marginX;
    right = width - marginX;
}

void Board::fill() {
    cells.resize(rows + 1);
    const int half = rows / 2;
    for (int r = 0; r < half; ++r) {
        cells[r].resize(cols);
        for (int c = 0; c < cols; ++c) cells[r][c].colour = randomColour();
    }
    for (int r = half; r <= rows; ++r) {
        cells[r].resize(cols);
        for (Cell& cell : cells[r]) cell.colour = 0;
    }
}

void Board::pushRow() {
    // Goes from the bottom up so each row is copied before it is overwritten; from the top, row 0
    // would spread over the whole grid.
    for (int i = rows; i >= 1; --i) cells[i] = cells[i - 1];
    for (int c = 0; c < cols; ++c) cells[0][c].colour = randomColour();
}

GridPos Board::cellAt(double x, double y) const {
    if (x < left || x >= right || y >= top) return NO_CELL;
    return {static_cast<std::int32_t>(std::floor((y - top) / -CELL_SIZE)),
            static_cast<std::int32_t>(std::floor((x - left) / CELL_SIZE))};
}

GridPos Board::above(GridPos p) const {
    if (p.isNone() || p.row <= 0) return NO_CELL;
    return {p.row - 1, p.col};
}

GridPos Board::leftOf(GridPos p) const {
    if (p.isNone() || p.col <= 0) return NO_CELL;
    return {p.row, p.col - 1};
}

GridPos Board::rightOf(GridPos p) const {
    if (p.isNone() || p.col >= cols - 1) return NO_CELL;
    return {p.row, p.col + 1};
}

GridPos Board::below(GridPos p) const {
    if (p.isNone() || p.row >= rows - 1) return NO_CELL;
    return {p.row + 1, p.col};
}
