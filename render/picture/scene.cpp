// The frame: the board, the pieces over it, or the end screen.
#include "render/picture/scene.h"

#include <GL/glut.h>

#include <vector>

#include "app/shell.h"
#include "render/picture/pieces.h"
#include "render/picture/text.h"
#include "render/renderer.h"

void drawFrame() {
    const bool lost = game.state == Lost;
    if (lost)
        glClearColor(0, 0, 0, 1);
    else
        glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    drawScene();
    if (lost) drawEndScreen();
}

void drawScene() {
    if (game.state == Lost) return;
    game.board.drawBoard();
    drawSceneOverBoard();
}

void drawSceneOverBoard() {
    static std::vector<Piece> pieces;
    framePieces(game, pieces);
    settleBeforeBarrel(game.cannon.angle);
    drawPieces(pieces);
}

namespace {
// The window's width in scene units.
double unitsWide() { return static_cast<double>(windowWidth) / pixelsPerUnit; }

// Where a line centred on x starts: its half length in the font's pixels,
// which are units, worked out as the rules have it.
TextLine centred(const char* text, double x, double y) {
    const double w = unitsWide();
    const int length = glutBitmapLength(GLUT_BITMAP_HELVETICA_18, reinterpret_cast<const unsigned char*>(text));
    return {text, x - length * w / (2.0 * w), y};
}
}  // namespace

void drawCentredText(const char* text, double x, double y) {
    const TextLine line = centred(text, x, y);
    drawBitmapLines(&line, 1, pixelsPerUnit);
}

void drawEndScreen() {
    const double w = unitsWide();
    const double h = static_cast<double>(windowHeight) / pixelsPerUnit;
    // Bitmap text takes its colour when the raster position is set.
    glColor3f(1, 1, 0);
    const double step = 25 * h / h;
    // All three at once: above scale 1 each is drawn at the font's size in
    // a corner first, which could be where an earlier line ends up.
    const TextLine lines[] = {
        centred("Can't even win a lousy bubble shooter game?", w / 2, h / 2),
        centred("I honestly have no sympathy for you.", w / 2, h / 2 - step),
        centred("Hit 'r' to restart", w / 2, h / 2 - step - step),
    };
    drawBitmapLines(lines, 3, pixelsPerUnit);
}
