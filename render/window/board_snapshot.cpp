// The board as last presented, taken and compared cell by cell.
#include "render/window/board_snapshot.h"

// Copies a board's geometry and playing-cell colours into one flat array in reading order, which
// the comparisons then walk in step with a later board. They loop over the snapshot's own rows and
// cols, so the geometry has to match before any cell is read.
void BoardSnapshot::take(const Board& board) {
    rows = board.rows;
    cols = board.cols;
    left = board.left;
    top = board.top;
    right = board.right;
    bottom = board.bottom;
    colours.resize(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols));
    std::size_t i = 0;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) colours[i++] = board.cells[r][c].colour;
}

bool BoardSnapshot::sameGeometry(const Board& board) const {
    return rows == board.rows && cols == board.cols && left == board.left && top == board.top &&
           right == board.right && bottom == board.bottom;
}

bool BoardSnapshot::changedCells(const Board& board, std::size_t most,
                                 std::vector<GridPos>& changed) const {
    changed.clear();
    const std::int32_t* kept = colours.data();
    for (int r = 0; r < rows; ++r, kept += cols) {
        const Cell* row = board.cells[r].data();
        for (int c = 0; c < cols; ++c) {
            if (row[c].colour == kept[c]) continue;
            // Tested before the push, so exactly `most` differences still return true: with most =
            // 2, the third one returns false and leaves two listed.
            if (changed.size() == most) return false;
            changed.push_back({r, c});
        }
    }
    return true;
}

bool BoardSnapshot::sameAs(const Board& board) const {
    if (!sameGeometry(board)) return false;
    const std::int32_t* kept = colours.data();
    for (int r = 0; r < rows; ++r) {
        const Cell* row = board.cells[r].data();
        // No early exit inside a row: the loop stays branch-free and
        // vectorises, and a row is short.
        std::int32_t differ = 0;
        // XOR is zero only for equal colours, and OR keeps every bit once set: 3 against 5 leaves
        // 6, whatever follows in the row.
        for (int c = 0; c < cols; ++c) differ |= row[c].colour ^ kept[c];
        if (differ != 0) return false;
        kept += cols;
    }
    return true;
}
