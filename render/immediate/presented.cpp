// The frame last presented, its board's snapshot, and each frame's
// comparison with it.
#include "render/immediate/presented.h"

#include <algorithm>

#include "render/immediate/renderer.h"

// Keeps a copy of the last frame shown and reports how a new one departs from it.
// compareWithPresented first asks the snapshot whether the board is equal, then, if only colours
// differ, for the cells that changed, and last pairs the pieces by index. It ends by overwriting
// the stored state with the new frame, so afterwards the differences can be read only from
// `change`.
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
            // Tested before the push, so exactly `most` differences still succeed: with a limit of
            // 16, the seventeenth returns false and leaves 16 listed.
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
        // XOR gives 0 only for equal colours and OR keeps every set bit: 3 against 5 leaves 6,
        // which later equal cells cannot clear.
        for (int c = 0; c < cols; ++c) differ |= row[c].colour ^ kept[c];
        if (differ != 0) return false;
        kept += cols;
    }
    return true;
}

void compareWithPresented(Presented& presented, const GlView& view, const FrameList& list, FrameChange& change) {
    change.sameView = presented.known && view == presented.view;
    change.comparable = change.sameView && presented.lost == list.lost && presented.marks == list.marks;
    change.presentedVersion = presented.boardVersion;
    change.cells.clear();
    change.touched.clear();
    change.boardSame = true;
    change.cellsListed = false;
    // A snapshot never taken has rows of -1, so the first board in play counts as changed, with no
    // cells listed.
    if (!list.lost && !presented.board.sameAs(list.board)) {
        const Board& board = list.board;
        change.boardSame = false;
        change.cellsListed =
            presented.board.sameGeometry(board) &&
            presented.board.changedCells(
                board, mostCellsInPart(static_cast<std::size_t>(board.rows) * static_cast<std::size_t>(board.cols)),
                change.cells);
    }
    change.boardVersion = presented.boardVersion + (change.boardSame ? 0 : 1);
    if (change.comparable) {
        const std::vector<Piece>& before = presented.pieces;
        const std::vector<Piece>& now = list.pieces;
        for (std::size_t i = 0; i < std::max(before.size(), now.size()); ++i) {
            if (i < before.size() && i < now.size() && before[i].looksAs(now[i])) continue;
            // Both boxes count, the place left and the place taken. With three pieces before and
            // two now, the third index adds its old box alone.
            if (i < before.size()) change.touched.push_back(before[i].bounds);
            if (i < now.size()) change.touched.push_back(now[i].bounds);
        }
    }

    presented.known = true;
    presented.view = view;
    presented.lost = list.lost;
    presented.marks = list.marks;
    // On a lost frame boardSame stays true, so the snapshot and its version outlast the end
    // screen.
    if (!change.boardSame) presented.board.take(list.board);
    presented.boardVersion = change.boardVersion;
    presented.pieces.assign(list.pieces.begin(), list.pieces.end());
}
