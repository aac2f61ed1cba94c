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
    glColor3d(0, 0, 0);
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
    const auto index = [](double v) { return static_cast<int>(std::max(std::min(std::floor(v), 1e6), -1e6)); };
    const int c0 = std::max(index((box.x0 - b.left) / CELL_SIZE) - 1, 0);
    const int c1 = std::min(index((box.x1 - b.left) / CELL_SIZE) + 1, b.cols - 1);
    const int r0 = std::max(index((b.top - box.y1) / CELL_SIZE) - 1, 0);
    const int r1 = std::min(index((b.top - box.y0) / CELL_SIZE) + 1, b.rows - 1);
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) drawBubble(b, r, c, marks);
    return std::max(r1 - r0 + 1, 0) * std::max(c1 - c0 + 1, 0);
}
