// The frame: the board, the pieces over it, or the end screen.
#include "render/picture/scene.h"

#include <GL/glut.h>

#include <vector>

#include "app/shell.h"
#include "render/picture/pieces.h"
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

void drawCentredText(const char* text, double x, double y) {
    void* const font = GLUT_BITMAP_HELVETICA_18;
    const int length = glutBitmapLength(font, reinterpret_cast<const unsigned char*>(text));
    glRasterPos2d(x - length * windowWidth / (2.0 * windowWidth), y);
    for (const char* c = text; *c != '\0'; ++c) glutBitmapCharacter(font, *c);
}

void drawEndScreen() {
    const double w = windowWidth;
    const double h = windowHeight;
    // Bitmap text takes its colour when the raster position is set.
    glColor3f(1, 1, 0);
    const double step = 25 * h / h;
    drawCentredText("Can't even win a lousy bubble shooter game?", w / 2, h / 2);
    drawCentredText("I honestly have no sympathy for you.", w / 2, h / 2 - step);
    drawCentredText("Hit 'r' to restart", w / 2, h / 2 - step - step);
}
