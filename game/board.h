#pragma once
// The board: the square grid the bubbles sit on and its place in the window.
//
// Window units throughout: origin at the bottom-left corner, y upwards.
// Row 0 is the top row. Rows 0 to rows - 1 are the playing rows above the
// floor line; row `rows` is the overflow row below it, never drawn, and a
// bubble in it loses the game.
#include <cstdint>
#include <vector>

constexpr int CELL_SIZE = 20;
constexpr int BUBBLE_RADIUS = 8;
constexpr int MIN_CLUSTER = 3;
// How many colours a bubble comes in: 1 to BUBBLE_COLOURS. The random draw,
// the palette, the colour marks and the tests all count them from here.
constexpr int BUBBLE_COLOURS = 6;

struct Cell {
    std::int32_t colour = 0;  // 0 empty, 1 to BUBBLE_COLOURS a bubble colour
    std::int32_t mark = 0;    // scratch of findDrops: 0 unmarked, 1 matched, 2 anchored

    // With its colour's mark over it when `marks`, for players who cannot
    // tell the colours apart.
    void drawDisc(bool marks = false) const;  // render/immediate/disc.cpp
};

struct GridPos {
    std::int32_t row = -1;
    std::int32_t col = -1;

    bool isNone() const { return row == -1 && col == -1; }
    bool operator==(const GridPos& o) const { return row == o.row && col == o.col; }
    bool operator!=(const GridPos& o) const { return !(*this == o); }
};

constexpr GridPos NO_CELL{-1, -1};

struct Point {
    double x = 0.0;
    double y = 0.0;
};

struct Bullet;

struct Board {
    std::int32_t rows = 0;
    std::int32_t cols = 0;
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
    std::vector<std::vector<Cell>> cells;  // rows + 1 rows of cols cells

    // Lays the grid out for a window and fills it; a window too small for
    // one row and one column ends the program.
    void layout(double width, double height);
    // A new random board: the upper half of the playing rows full.
    void fill();
    // Every row down by one, the last playing row into the overflow row, and
    // a new random row 0.
    void pushRow();

    // Inline: the trace works it out at every step.
    Point cellCentre(int row, int col) const {
        return {(col + 0.5) * CELL_SIZE + left, top - (row + 0.5) * CELL_SIZE};
    }
    // The cell under a point, or NO_CELL beside or above the grid. The bottom
    // is not bounded: below the floor line lies the overflow row, and lower
    // still rows past the grid, which may be compared but never indexed.
    GridPos cellAt(double x, double y) const;

    GridPos above(GridPos p) const;
    GridPos leftOf(GridPos p) const;
    GridPos rightOf(GridPos p) const;
    GridPos below(GridPos p) const;  // never into the overflow row

    Cell& at(GridPos p) { return cells[p.row][p.col]; }
    const Cell& at(GridPos p) const { return cells[p.row][p.col]; }

    // Whether the walk of `trace` can take this shot: it starts in the grid
    // (overflow row included) and rises. Shots and probes that fail it are
    // never traced.
    bool canTrace(const Bullet& shot) const;
    // Follows the shot's path, mirrored at the side walls, to the first
    // occupied cell (`hit`) and the last empty cell before it (`landing`).
    void trace(const Bullet& shot, GridPos& hit, GridPos& landing) const;
    // Where a shot settles: the trace's landing, or NO_CELL for a shot the
    // trace cannot take or that settles nowhere. The targeting aid's ring
    // is drawn there.
    GridPos landingOf(const Bullet& shot) const;
    // The same walk with a budget, for the fuzzer: the number of steps it
    // took, or -1 when it would take more than maxSteps (hit and landing are
    // then where it stopped).
    long long traceSteps(const Bullet& shot, GridPos& hit, GridPos& landing,
                         long long maxSteps) const;
    // The bubbles a bubble settled at `landed` removes, in reading order:
    // its group of MIN_CLUSTER or more and everything no longer anchored to
    // row 0; empty when the group is smaller.
    std::vector<GridPos> findDrops(GridPos landed);

    // With the colour marks or not, at that many pixels a unit.
    void drawBoard(bool marks = false, double pixelsPerUnit = 1) const;  // render/immediate/board.cpp
    void drawAimMarker(const Bullet& probe, bool marks = false,
                       double pixelsPerUnit = 1) const;  // render/immediate/pieces.cpp
};
