// The board: the floor line and the bubbles of the playing rows.
#include "render/immediate/board.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "render/immediate/disc.h"
#include "render/immediate/marks.h"

void Board::drawBoard(bool marks, double pixelsPerUnit) const {
    drawFloorLine(*this, pixelsPerUnit);
    // The overflow row below the floor line is never drawn.
    const MarkedDiscRun run;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) drawBubble(*this, r, c, marks);
}

void drawFloorLine(const Board& board, double pixelsPerUnit) {
    glColor3fv(FLOOR_LINE_COLOUR);
    // GL's line width is in pixels.
    glLineWidth(LINE_WIDTH * static_cast<float>(pixelsPerUnit));
    glBegin(GL_LINES);
    glVertex2d(board.left, board.bottom);
    glVertex2d(board.right, board.bottom);
    glEnd();
}

void drawBubble(const Board& board, int row, int col, bool marks) {
    const Cell& cell = board.cells[row][col];
    if (cell.colour == 0) return;
    const Point centre = board.cellCentre(row, col);
    drawDiscAt(cell, centre.x, centre.y, marks);
}

int drawBoardIn(const Board& b, const Box& box, bool marks, double pixelsPerUnit, MarkedDiscRun& run) {
    if (floorLineBounds(b).meets(box)) {
        run.breakOff();
        drawFloorLine(b, pixelsPerUnit);
    }
    const CellRange cells = cellsReaching(b, box);
    for (int r = cells.r0; r <= cells.r1; ++r)
        for (int c = cells.c0; c <= cells.c1; ++c) drawBubble(b, r, c, marks);
    return cells.count();
}
