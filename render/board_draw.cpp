// The pieces of a frame made of bubbles: the board, the shots indicator and
// the bubble in flight.
#include <GL/gl.h>

#include "app/shell.h"
#include "render/board_parts.h"
#include "render/render.h"

namespace {
void drawDiscAt(const Cell& cell, double x, double y) {
    glPushMatrix();
    glTranslated(x, y, 0);
    cell.drawDisc();
    glPopMatrix();
}
}  // namespace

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

void drawBubble(const Board& board, int row, int col) {
    const Cell& cell = board.cells[row][col];
    if (cell.colour == 0) return;
    const Point centre = board.cellCentre(row, col);
    drawDiscAt(cell, centre.x, centre.y);
}

void drawShotsIndicator() {
    const Board& board = game.board;
    const double y = board.top - (board.rows + 0.5) * CELL_SIZE - 2;
    const Cell grey{0, 0};
    for (int i = 0; i < game.shotsLeft - 1; ++i)
        drawDiscAt(grey, board.left + (i + 0.5) * CELL_SIZE, y);
    drawDiscAt(game.nextBubble, board.left + (game.shotsLeft - 1 + 0.5) * CELL_SIZE, y);
}

void Bullet::drawBullet() const {
    if (!active) return;
    drawDiscAt(cell, x, y);
}
