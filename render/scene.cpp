// The display callback: a frame of play, or the end screen once lost.
#include <GL/glut.h>

#include <cmath>
#include <vector>

#include "app/shell.h"
#include "render/background.h"
#include "render/damage.h"
#include "render/disc_batch.h"
#include "render/disc_vertices.h"
#include "render/marks.h"
#include "render/render.h"
#include "render/scene_parts.h"

namespace {
FrameDrawing drawing = FrameDrawing::Damage;
}  // namespace

// Whether the barrel may reach the renderer as an axis-aligned rectangle:
// at 0, 90 or 180 degrees, give or take far less than a pointer one pixel
// off the vertical can make (about 1/30 degree in a 2160-high window).
bool barrelIsAxisAligned(double angle) {
    const double off = std::fmod(std::fabs(angle), 90.0);
    return off < 0.01 || off > 89.99;
}

GridPos ringCell(const Board& board, const Bullet& probe) {
    // A probe the trace cannot take would settle nowhere: no ring.
    if (!board.canTrace(probe)) return NO_CELL;
    GridPos hit;
    GridPos landing;
    board.trace(probe, hit, landing);
    return landing;
}

void drawRing(const Board& board, GridPos cell, int colour) {
    const Point centre = board.cellCentre(cell.row, cell.col);
    glPushMatrix();
    glTranslated(centre.x, centre.y, 0);
    glColor3fv(Palette[colour]);
    glPushMatrix();
    glScaled(BUBBLE_RADIUS, BUBBLE_RADIUS, 1);
    glBegin(GL_LINE_LOOP);
    emitDiscVertices();
    glEnd();
    glPopMatrix();
    // The colour of the shot that would settle here, for those who cannot
    // see it in the ring.
    if (colourMarks()) drawColourMarkOnWhite(colour);
    glPopMatrix();
}

void drawFallingBubble(const FallingBubble& bubble) {
    glPushMatrix();
    glTranslated(bubble.x, bubble.y, 0);
    bubble.cell.drawDisc();
    glPopMatrix();
}

namespace {
// The straightforward drawing places each on its own, as the others' picture
// to match; the others draw them in one batch where the GL allows it.
void drawFallingBubbles() {
    if (drawing == FrameDrawing::Straightforward) {
        for (const FallingBubble& bubble : game.fallingBubbles) drawFallingBubble(bubble);
        return;
    }
    static std::vector<DiscAt> discs;
    discs.clear();
    for (const FallingBubble& bubble : game.fallingBubbles)
        discs.push_back(DiscAt{bubble.cell.colour, bubble.x, bubble.y});
    drawDiscs(discs);
}
}  // namespace

// What is drawn over the board, in the order a player sees it stacked.
//
// Mesa's software renderer rasterises each 64 x 64 tile along a fast 8-bit
// path when everything binned into it is a clear, a rectangle or a texture
// copy, and along the general path otherwise, and the two round some colours
// differently: the barrel's grey 0.25 is 63 on one and 64 on the other. An
// axis-aligned barrel is such a rectangle, so its grey would depend on what
// of the board shares its tiles, and kept pixels, a texture copy, would
// change it. A flush first makes the renderer work the moving parts off on
// their own, the same over the kept board as over the drawn one; it changes
// nothing in what GL draws, and is left out at other aims, where the barrel
// is two slanted triangles that take the general path whatever lies under
// them, because on a small window it costs a fifth of the frame.
void drawMovingParts() {
    if (barrelIsAxisAligned(game.cannon.angle)) glFlush();
    game.cannon.drawCannon();
    if (game.aimAid) game.board.drawAimMarker(muzzleShot(game.cannon, game.nextBubble.colour));
    game.bullet.drawBullet();
    drawFallingBubbles();
    drawShotsIndicator();
}

void setFrameDrawing(FrameDrawing mode) { drawing = mode; }
FrameDrawing frameDrawing() { return drawing; }

void onDisplay() {
    if (drawing == FrameDrawing::Damage && drawDamage()) {
        checkGLErrors("after drawing");
        return;
    }
    // A swap leaves the back buffer undefined.
    forgetPresentedFrame();
    const bool lost = game.state == Lost;
    if (!lost && drawing != FrameDrawing::Straightforward && drawKeptBackground(game.board)) {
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
    const GridPos landing = ringCell(*this, probe);
    if (!landing.isNone()) drawRing(*this, landing, probe.cell.colour);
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
