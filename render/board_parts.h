#pragma once
// The two parts of Board::drawBoard, for the kept background to draw a few
// cells again.
#include "game/board.h"

// The black floor line, leaving the line width at 2.
void drawFloorLine(const Board& board);
// The bubble of one cell of the playing rows, if it holds one.
void drawBubble(const Board& board, int row, int col);
