#pragma once
// Board::drawBoard in part, for the drawings that draw the board again only
// where something changed.
#include "game/board.h"
#include "render/picture/geometry.h"
#include "render/immediate/marks.h"

// The black floor line, LINE_WIDTH units wide at that many pixels a unit,
// leaving the line width at that.
void drawFloorLine(const Board& board, double pixelsPerUnit);
// The bubble of one cell of the playing rows, if it holds one.
void drawBubble(const Board& board, int row, int col, bool marks);
// The floor line and the bubbles of the board that reach into a box, in the
// order drawBoard draws them, the bubbles in the run and the floor line
// breaking it off; how many cells it looked at.
int drawBoardIn(const Board& board, const Box& box, bool marks, double pixelsPerUnit, MarkedDiscRun& run);
