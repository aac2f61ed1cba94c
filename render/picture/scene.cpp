// The frame: the board, the pieces over it, or the end screen.
#include "render/picture/scene.h"

#include <GL/gl.h>

#include "render/picture/marks.h"
#include "render/renderer.h"

void drawFrame(const FrameList& list) {
    clearFrame(list);
    drawScene(list);
    // drawScene returns at once when the game is lost, so these lines go straight onto the cleared
    // background.
    if (list.lost) drawEndScreen(list.lines, list.pixelsPerUnit);
}

void clearFrame(const FrameList& list) {
    glClearColor(list.clear[0], list.clear[1], list.clear[2], 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void drawScene(const FrameList& list) {
    if (list.lost) return;
    list.game->board.drawBoard(list.marks, list.pixelsPerUnit);
    drawSceneOverBoard(list);
}

void drawSceneOverBoard(const FrameList& list) {
    settleBeforeBarrel(list.game->cannon.angle);
    MarkedDiscRun run;
    for (const Piece& piece : list.pieces) {
        // A marked disc may leave texturing on for the disc after it; the barrel and the aim
        // marker draw more than discs, so the run is broken off before either.
        if (!piece.drawsOnlyDiscs()) run.breakOff();
        piece.draw(*list.game, list.marks, list.pixelsPerUnit);
    }
}
