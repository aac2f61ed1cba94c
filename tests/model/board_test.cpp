// The board's geometry: layout, fill, a pushed row, the cell formulas and
// the neighbours.
#include <gtest/gtest.h>

#include <vector>

#include "game/board.h"
#include "game/random.h"
#include "tests/model/pictures.h"

namespace {

GridPos at(int row, int col) { return GridPos{row, col}; }

TEST(BoardLayout, EdgesForWindowSizes) {
    struct Case {
        double width, height;
        int rows, cols;
        double left, right, top, bottom;
    };
    // Sizes are in units with y growing upwards, and a cell is 20 on a side. Traced for 410 x 610:
    // a strip of 20 stays below the floor line, the other 590 hold 29 whole rows, and the leftover
    // 10 is split 5 above and 5 below. That gives top = 605 and bottom = 5 + 20 = 25, so top -
    // bottom is exactly 29 * 20.
    const Case cases[] = {
        {400, 600, 29, 20, 0, 400, 600, 20},
        {410, 610, 29, 20, 5, 405, 605, 25},
        {20, 40, 1, 1, 0, 20, 40, 20},
        // Odd leftovers are shared out in halves.
        {401, 619, 29, 20, 0.5, 400.5, 609.5, 29.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        Board board;
        board.layout(c.width, c.height);
        // Exact comparison of doubles is sound here: the expected edges are whole or half numbers,
        // which binary floating point holds without rounding.
        EXPECT_EQ(board.rows, c.rows);
        EXPECT_EQ(board.cols, c.cols);
        EXPECT_EQ(board.left, c.left);
        EXPECT_EQ(board.right, c.right);
        EXPECT_EQ(board.top, c.top);
        EXPECT_EQ(board.bottom, c.bottom);
        // The grid has one row more than `rows`: the overflow row, which lies below the floor
        // line.
        ASSERT_EQ(board.cells.size(), static_cast<size_t>(c.rows + 1));
        for (const auto& row : board.cells) EXPECT_EQ(row.size(), static_cast<size_t>(c.cols));
    }
}

// A death test forks, which a program under node cannot: the desktop builds
// run it.
#if GTEST_HAS_DEATH_TEST
TEST(BoardLayoutDeathTest, WindowTooSmallEndsTheProgram) {
    // The smallest window is 20 x 40, one column and one row above the strip of 20. {20, 39} and
    // {19, 40} each miss it by one unit in a single dimension, so both limits are tested
    // separately.
    const struct {
        double width, height;
    } sizes[] = {{400, 39}, {19, 600}, {20, 39}, {19, 40}, {0, 0}, {400, 0}, {0, 600}};
    for (const auto& s : sizes) {
        SCOPED_TRACE(testing::Message() << s.width << " x " << s.height);
        // The layout runs in a child process, so its exit does not end the test run. The pattern
        // is anchored at both ends: the message has to be all that standard error holds.
        EXPECT_EXIT(Board().layout(s.width, s.height), testing::ExitedWithCode(1),
                    "^Error: Window is too small\n$");
    }
}
#endif

TEST(BoardLayout, RelayoutResizesTheGridAndKeepsMarks) {
    Board board;
    board.layout(100, 160);  // 7 rows of 5
    // Marks the overflow row as well, 8 rows of 5 in all.
    for (auto& row : board.cells)
        for (Cell& cell : row) cell.mark = 1;
    // Growing keeps a cell's mark at the same row and column, counted from the top left; cells
    // that are new start with mark 0.
    board.layout(400, 600);
    ASSERT_EQ(board.cells.size(), 30u);
    for (int r = 0; r < 30; ++r) {
        ASSERT_EQ(board.cells[r].size(), 20u);
        for (int c = 0; c < 20; ++c)
            EXPECT_EQ(board.cells[r][c].mark, r < 8 && c < 5 ? 1 : 0) << r << ", " << c;
    }
    board.layout(100, 160);
    ASSERT_EQ(board.cells.size(), 8u);
    for (const auto& row : board.cells) EXPECT_EQ(row.size(), 5u);
}

// The fill draws half x cols colours, row by row and left to right, and
// leaves every mark where it was.
TEST(BoardFill, UpperHalfFullRestEmptyMarksKept) {
    const struct {
        double width, height;
        int half;
    } cases[] = {{400, 600, 14}, {100, 160, 3}, {60, 80, 1}, {20, 40, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        Board board;
        board.layout(c.width, c.height);
        // Every cell starts with a colour other than 0, so an empty lower half, overflow row
        // included, shows that the fill cleared it. The marks differ from cell to cell because
        // there are fewer than 100 columns.
        for (int r = 0; r <= board.rows; ++r)
            for (int col = 0; col < board.cols; ++col) board.cells[r][col] = Cell{9, r * 100 + col};

        // The expected colours come from replaying the generator: the state is saved, the fill
        // runs, then the same state is restored and drawn from again.
        const std::uint32_t before = randomState();
        board.fill();
        const std::uint32_t after = randomState();

        setRandomState(before);
        for (int r = 0; r <= board.rows; ++r)
            for (int col = 0; col < board.cols; ++col) {
                // Draws only for rows of the upper half, in the fill's own order; an extra draw or
                // another order would shift the colours that follow. 29 rows give 29 / 2 = 14 full
                // rows, and a single row gives none.
                const int expected = r < c.half ? randomColour() : 0;
                EXPECT_EQ(board.cells[r][col].colour, expected) << r << ", " << col;
                EXPECT_EQ(board.cells[r][col].mark, r * 100 + col) << r << ", " << col;
            }
        EXPECT_EQ(randomState(), after) << "draws other than half x cols";
    }
}

TEST(BoardPushRow, EverythingMovesDownOneAndRowZeroIsNew) {
    Board board = boardFrom({
        "123",
        "4.5",
        "..6",
    });
    // Distinct marks, none of them 0, tell which cell each one came from after the push.
    for (int r = 0; r <= board.rows; ++r)
        for (int c = 0; c < board.cols; ++c) board.cells[r][c].mark = 10 * r + c + 1;
    const std::vector<std::vector<Cell>> old = board.cells;

    const std::uint32_t before = randomState();
    board.pushRow();
    const std::uint32_t after = randomState();
    setRandomState(before);
    // One character a column, drawn left to right as the push does, to compare with the digits of
    // the picture.
    std::string row0;
    for (int c = 0; c < 3; ++c) row0 += static_cast<char>('0' + randomColour());
    EXPECT_EQ(randomState(), after) << "draws other than one per column";

    // The row under "---" is the overflow row: "..6", the last playing row before the push, now
    // lies there.
    EXPECT_EQ(pictureOf(board), (Picture{row0, "123", "4.5", "---", "..6"}));
    for (int r = 1; r <= board.rows; ++r)
        for (int c = 0; c < board.cols; ++c)
            EXPECT_EQ(board.cells[r][c].mark, old[r - 1][c].mark) << r << ", " << c;
    // Row 0 gets new colours but keeps its old marks, so after the push rows 0 and 1 carry the
    // same ones.
    for (int c = 0; c < board.cols; ++c) EXPECT_EQ(board.cells[0][c].mark, old[0][c].mark);
}

TEST(BoardCells, CentresOn400x600) {
    Board board;
    board.layout(400, 600);
    EXPECT_EQ(board.cellCentre(0, 0).x, 10);
    EXPECT_EQ(board.cellCentre(0, 0).y, 590);
    // Row 29 is the overflow row, centred 10 below the floor line at 20.
    EXPECT_EQ(board.cellCentre(29, 19).x, 390);
    EXPECT_EQ(board.cellCentre(29, 19).y, 10);
}

TEST(BoardCells, CellUnderBoundaryPoints) {
    // Row is (top - y) / 20 and column (x - left) / 20, both rounded down: in 410 x 610, (25, 585)
    // gives 20 / 20 = 1 for each. A point just left of the board, such as x = 4.999, must give
    // NO_CELL and not be rounded towards column 0. There is no such limit below, so a row can lie
    // past the grid and needs a check before it is used as an index.
    const struct {
        double width, height, x, y;
        GridPos expected;
    } cases[] = {
        {400, 600, 0, 599, at(0, 0)},
        {400, 600, 400, 300, NO_CELL},         // right edge is outside
        {400, 600, 200, 600, NO_CELL},         // top edge is outside
        {400, 600, -0.001, 300, NO_CELL},
        {400, 600, 399.999, 599.999, at(0, 19)},
        {400, 600, 200, 5, at(29, 10)},        // overflow strip
        {400, 600, 200, 0, at(30, 10)},        // the window's bottom edge: past the grid
        {400, 600, 200, -1, at(30, 10)},
        {400, 600, 200, 580, at(1, 10)},       // a line between rows belongs below
        {400, 600, 20, 300, at(15, 1)},        // a line between columns belongs right
        {410, 610, 5, 604.999, at(0, 0)},      // x = left is in column 0
        {410, 610, 4.999, 300, NO_CELL},
        {410, 610, 405, 300, NO_CELL},
        {410, 610, 25, 585, at(1, 1)},
        {410, 610, 200, 5, at(30, 9)},         // below the overflow strip
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " at (" << c.x << ", "
                                        << c.y << ")");
        Board board;
        board.layout(c.width, c.height);
        EXPECT_EQ(board.cellAt(c.x, c.y), c.expected);
    }
}

TEST(BoardCells, NeighboursAtEdgesAndInOverflowRow) {
    const Board board = boardFrom({
        "....",
        "....",
        "....",
    });
    // The overflow row has neighbours above and beside it, but the last playing row does not have
    // it as its neighbour below: the relation is one-way. NO_CELL as input gives NO_CELL in every
    // direction, so lookups can be chained.
    const struct {
        GridPos p, above, left, right, below;
    } cases[] = {
        {at(1, 1), at(0, 1), at(1, 0), at(1, 2), at(2, 1)},
        {at(0, 0), NO_CELL, NO_CELL, at(0, 1), at(1, 0)},
        {at(0, 3), NO_CELL, at(0, 2), NO_CELL, at(1, 3)},
        {at(2, 2), at(1, 2), at(2, 1), at(2, 3), NO_CELL},  // last playing row
        {at(3, 1), at(2, 1), at(3, 0), at(3, 2), NO_CELL},  // overflow row
        {at(3, 0), at(2, 0), NO_CELL, at(3, 1), NO_CELL},
        {at(3, 3), at(2, 3), at(3, 2), NO_CELL, NO_CELL},
        {NO_CELL, NO_CELL, NO_CELL, NO_CELL, NO_CELL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.p));
        EXPECT_EQ(board.above(c.p), c.above);
        EXPECT_EQ(board.leftOf(c.p), c.left);
        EXPECT_EQ(board.rightOf(c.p), c.right);
        EXPECT_EQ(board.below(c.p), c.below);
    }
}

}  // namespace
