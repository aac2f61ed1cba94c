// The frame last presented, and each frame's comparison with it.
#include "render/window/presented.h"

#include <algorithm>

#include "render/renderer.h"

void compareWithPresented(Presented& presented, const GlView& view, const FrameList& list, FrameChange& change) {
    // Everything in `change` is worked out before `presented` is overwritten below; the other
    // order would compare the frame with itself.
    change.sameView = presented.known && view == presented.view;
    change.comparable = change.sameView && presented.lost == list.lost && presented.marks == list.marks;
    change.presentedVersion = presented.boardVersion;
    change.cells.clear();
    change.touched.clear();
    change.boardSame = true;
    change.cellsListed = false;
    // A lost frame skips this, so boardSame stays true and the snapshot and its version survive
    // until play resumes.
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
        // Pieces are paired by index. With three before and two now, the third adds only its old
        // bounds; a pair that looks different adds both, the old place to be cleared and the new
        // one drawn.
        for (std::size_t i = 0; i < std::max(before.size(), now.size()); ++i) {
            if (i < before.size() && i < now.size() && before[i].looksAs(now[i])) continue;
            if (i < before.size()) change.touched.push_back(before[i].bounds);
            if (i < now.size()) change.touched.push_back(now[i].bounds);
        }
    }

    presented.known = true;
    presented.view = view;
    presented.lost = list.lost;
    presented.marks = list.marks;
    // The snapshot and the version move together: a changed board takes version 7 to 8 and is
    // stored, an unchanged one leaves both alone.
    if (!change.boardSame) presented.board.take(list.board);
    presented.boardVersion = change.boardVersion;
    presented.pieces.assign(list.pieces.begin(), list.pieces.end());
}
