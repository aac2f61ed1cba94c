#pragma once
// The two parts of Board::drawBoard, for the drawings that draw the board
// again only in part.
#include "game/board.h"
#include "render/picture/pieces.h"

// The black floor line, leaving the line width at LINE_WIDTH.
void drawFloorLine(const Board& board);
// What the floor line may touch.
Box floorLineBounds(const Board& board);
// The bubble of one cell of the playing rows, if it holds one.
void drawBubble(const Board& board, int row, int col, bool marks);
