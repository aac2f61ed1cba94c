// The display callback: a frame of play, or the end screen once lost.
#include <GL/glut.h>

#include <cmath>

#include "app/shell.h"
#include "render/background.h"
#include "render/disc_vertices.h"
#include "render/render.h"

namespace {
FrameDrawing drawing = FrameDrawing::Kept;

// What is drawn over the board, in the order a player sees it stacked.
//
// It starts with a flush, so that the renderer works it off on its own,
// whatever the board under it was drawn with. Mesa's software renderer
// rasterises each 64 x 64 tile along a fast 8-bit path when everything
// binned into it is a clear, a rectangle or a texture copy, and along the
// general path otherwise, and the two round some colours differently: the
// barrel, a rectangle when the aim is 0, 90 or 180 degrees, is grey 63 on
// one and 64 on the other. Without the flush the barrel's grey would depend
// on the board drawn in the same tiles (even on its bubbles' colours), and
// kept pixels, a texture copy, would change it. With it the moving parts
// come out the same over the kept board and over the drawn one. The flush
// changes nothing else in the picture: GL draws the same either way.
void drawMovingParts() {
    glFlush();
    game.cannon.drawCannon();
    if (game.aimAid) game.board.drawAimMarker(muzzleShot(game.cannon, game.nextBubble.colour));
    game.bullet.drawBullet();
    for (const FallingBubble& bubble : game.fallingBubbles) {
        glPushMatrix();
        glTranslated(bubble.x, bubble.y, 0);
        bubble.cell.drawDisc();
        glPopMatrix();
    }
    drawShotsIndicator();
}
}  // namespace

void setFrameDrawing(FrameDrawing mode) { drawing = mode; }
FrameDrawing frameDrawing() { return drawing; }

void onDisplay() {
    const bool lost = game.state == Lost;
    if (!lost && drawing == FrameDrawing::Kept && drawKeptBackground(game.board)) {
        drawMovingParts();
    } else {
        if (lost)
            glClearColor(0, 0, 0, 1);
        else
            glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        drawScene();
    }
    if (lost) drawEndScreen();
    glutSwapBuffers();
    checkGLErrors("after drawing");
}

void drawScene() {
    if (game.state == Lost) return;
    game.board.drawBoard();
    drawMovingParts();
}

void Cannon::drawCannon() const {
    glColor3f(0.25f, 0.25f, 0.25f);
    glPushMatrix();
    glTranslated(x, y, 0);
    glRotated(angle, 0, 0, 1);
    glRectd(0, -2.5, BARREL_LENGTH, 2.5);
    glPopMatrix();
}

void Board::drawAimMarker(const Bullet& probe) const {
    // A probe the trace cannot take would settle nowhere: no ring.
    if (!canTrace(probe)) return;
    GridPos hit;
    GridPos landing;
    trace(probe, hit, landing);
    if (landing.isNone()) return;
    const Point centre = cellCentre(landing.row, landing.col);
    glPushMatrix();
    glTranslated(centre.x, centre.y, 0);
    glColor3fv(Palette[probe.cell.colour]);
    glPushMatrix();
    glScaled(BUBBLE_RADIUS, BUBBLE_RADIUS, 1);
    glBegin(GL_LINE_LOOP);
    emitDiscVertices();
    glEnd();
    glPopMatrix();
    glPopMatrix();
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
