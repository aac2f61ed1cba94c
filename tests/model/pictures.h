#pragma once
// Boards written as small pictures: one string a row, '.' empty, a digit a
// colour. A line of '-' stands for the floor line, and the one line after it
// is the overflow row; without a floor line the overflow row is empty.
#include <ostream>
#include <string>
#include <vector>

#include "game/board.h"

using Picture = std::vector<std::string>;

// A board holding the picture, with the geometry a window of exactly
// cols x (rows + 1) cells would give it (left 0, bottom 20). Draws nothing
// from the generator.
Board boardFrom(const Picture& picture);

// The board as a picture, always with its floor line and overflow row.
Picture pictureOf(const Board& board);

// Empties every cell of the board, overflow row included, then writes the
// picture into it from row 0 and column 0, its rows of any length.
void setCells(Board& board, const Picture& picture);

// Every cell of rows `from` to `to` (inclusive) gets `colour`.
void paintRows(Board& board, int from, int to, int colour);

// So that failures print positions as (row, col).
inline void PrintTo(const GridPos& p, std::ostream* os) {
    *os << "(" << p.row << ", " << p.col << ")";
}
