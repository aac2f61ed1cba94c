// The board: the floor line and the bubbles of the playing rows.
#include "render/picture/board.h"

#include <GL/gl.h>

#include "render/picture/disc.h"

void Board::drawBoard() const {
    drawFloorLine(*this);
    // The overflow row below the floor line is never drawn.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) drawBubble(*this, r, c);
}

void drawFloorLine(const Board& board) {
    glColor3d(0, 0, 0);
    // Left at 2 for the rest of this frame and the next: the targeting aid's
    // ring is drawn with it too.
    glLineWidth(2);
    glBegin(GL_LINES);
    glVertex2d(board.left, board.bottom);
    glVertex2d(board.right, board.bottom);
    glEnd();
}

Box floorLineBounds(const Board& board) {
    return {board.left - MARGIN, board.bottom - 1 - MARGIN, board.right + MARGIN, board.bottom + 1 + MARGIN};
}

void drawBubble(const Board& board, int row, int col) {
    const Cell& cell = board.cells[row][col];
    if (cell.colour == 0) return;
    const Point centre = board.cellCentre(row, col);
    drawDiscAt(cell, centre.x, centre.y);
}
