// The board: the floor line and the bubbles of the playing rows.
#include "render/picture/board.h"

#include <GL/gl.h>

#include "render/picture/disc.h"
#include "render/picture/marks.h"

void Board::drawBoard(bool marks, int pixelsPerUnit) const {
    drawFloorLine(*this, pixelsPerUnit);
    // The overflow row below the floor line is never drawn.
    const MarkedDiscRun run;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) drawBubble(*this, r, c, marks);
}

void drawFloorLine(const Board& board, int pixelsPerUnit) {
    glColor3d(0, 0, 0);
    // GL's line width is in pixels.
    glLineWidth(LINE_WIDTH * static_cast<float>(pixelsPerUnit));
    glBegin(GL_LINES);
    glVertex2d(board.left, board.bottom);
    glVertex2d(board.right, board.bottom);
    glEnd();
}

Box floorLineBounds(const Board& board) {
    return {board.left - MARGIN, board.bottom - LINE_WIDTH / 2 - MARGIN, board.right + MARGIN,
            board.bottom + LINE_WIDTH / 2 + MARGIN};
}

void drawBubble(const Board& board, int row, int col, bool marks) {
    const Cell& cell = board.cells[row][col];
    if (cell.colour == 0) return;
    const Point centre = board.cellCentre(row, col);
    drawDiscAt(cell, centre.x, centre.y, marks);
}
