#pragma once
// What the board's background is drawn from, on the model's side: the
// board's geometry and the colour of every cell of the playing rows. Kept
// pixels are right for as long as a new snapshot would be equal to theirs.
//
// A full comparison rather than a change counter: the grid is a public
// field that the model, the shell and the tests all write directly, and a
// counter would have to be remembered at every one of those writes. Even a
// 3840 x 2160 board (20544 cells) compares in a few microseconds.
#include <cstdint>
#include <vector>

#include "game/board.h"

struct BoardSnapshot {
    std::int32_t rows = -1;
    std::int32_t cols = -1;
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
    std::vector<std::int32_t> colours;  // rows x cols, reading order

    void take(const Board& board);
    bool sameAs(const Board& board) const;
    // Whether the board has this geometry, whatever its colours.
    bool sameGeometry(const Board& board) const;
    // The playing cells whose colour is not the board's, in reading order,
    // for a board of the same geometry; false, and `changed` incomplete, as
    // soon as there are more than `most`.
    bool changedCells(const Board& board, std::size_t most, std::vector<GridPos>& changed) const;
};
