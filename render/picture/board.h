#pragma once
// The two parts of Board::drawBoard, for the drawings that draw the board
// again only in part.
#include <GL/gl.h>

#include "game/board.h"
#include "render/picture/pieces.h"

// The width of every line of a frame: the floor line and the targeting
// aid's ring.
constexpr GLfloat LINE_WIDTH = 2;

// The black floor line, leaving the line width at LINE_WIDTH.
void drawFloorLine(const Board& board);
// What the floor line may touch.
Box floorLineBounds(const Board& board);
// The bubble of one cell of the playing rows, if it holds one.
void drawBubble(const Board& board, int row, int col, bool marks);
