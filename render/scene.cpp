// The display callback: a frame of play, or the end screen once lost.
#include <GL/glut.h>

#include <cmath>

#include "app/shell.h"
#include "render/render.h"

void onDisplay() {
    const bool lost = game.state == Lost;
    if (lost)
        glClearColor(0, 0, 0, 1);
    else
        glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    drawScene();
    if (lost) drawEndScreen();
    glutSwapBuffers();
    checkGLErrors("after drawing");
}

void drawScene() {
    if (game.state == Lost) return;
    game.board.drawBoard();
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
    for (int j = 0; j <= 12; ++j) {
        const double a = j * 6.283185307179586 / 12;
        glVertex3d(std::cos(a), std::sin(a), 0);
    }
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
