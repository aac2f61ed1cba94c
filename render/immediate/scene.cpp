// The parts of a frame, each drawn from the frame's list.
#include "render/immediate/scene.h"

#include <GL/gl.h>

#include "render/immediate/marks.h"

// Draws a frame's background, board and pieces as separate steps, each reading only the FrameList
// and issuing GL calls.
void clearFrame(const FrameList& list) {
    glClearColor(list.clear[0], list.clear[1], list.clear[2], 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void drawListedBoard(const FrameList& list) {
    if (!list.lost) list.board.drawBoard(list.marks, list.pixelsPerUnit);
}

void drawPieces(const FrameList& list) {
    MarkedDiscRun run;
    for (const Piece& piece : list.pieces) {
        // Otherwise a piece that is not a disc could be drawn with texturing still on.
        if (!piece.drawsOnlyDiscs()) run.breakOff();
        piece.draw(list.board, list.marks, list.pixelsPerUnit);
    }
}
