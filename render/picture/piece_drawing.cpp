// Each piece drawn over the board, in GL 1.x, from what it holds.
#include <GL/gl.h>

#include "render/picture/disc.h"
#include "render/picture/marks.h"
#include "render/picture/pieces.h"

namespace {
// The targeting aid's ring: the disc's outline about a cell's centre, in
// the colour of the shot that would settle there, as wide as the floor line.
void drawAimMarkerAt(double x, double y, int colour, bool marks, int pixelsPerUnit) {
    glPushMatrix();
    glTranslated(x, y, 0);
    glColor3fv(Palette[colour]);
    glLineWidth(LINE_WIDTH * static_cast<float>(pixelsPerUnit));
    drawTwelveGon(GL_LINE_LOOP);
    // The colour of the shot that would settle here, for those who cannot
    // see it in the ring.
    if (marks) drawColourMarkOnWhite(colour);
    glPopMatrix();
}

// A disc per shot left, grey but for the last, which is in the next colour.
void drawShotsRow(double left, double y, int shots, const Cell& next, bool marks) {
    const Cell grey{0, 0};
    for (int i = 0; i < shots - 1; ++i) drawDiscAt(grey, indicatorDisc(left, i), y, marks);
    drawDiscAt(next, indicatorDisc(left, shots - 1), y, marks);
}
}  // namespace

void Cannon::drawCannon() const {
    glColor3f(BARREL_GREY, BARREL_GREY, BARREL_GREY);
    glPushMatrix();
    glTranslated(x, y, 0);
    glRotated(angle, 0, 0, 1);
    glRectd(BARREL.x0, BARREL.y0, BARREL.x1, BARREL.y1);
    glPopMatrix();
}

void Board::drawAimMarker(const Bullet& probe, bool marks, int pixelsPerUnit) const {
    const GridPos landing = landingOf(probe);
    if (landing.isNone()) return;
    const Point centre = cellCentre(landing.row, landing.col);
    drawAimMarkerAt(centre.x, centre.y, probe.cell.colour, marks, pixelsPerUnit);
}

void Bullet::drawBullet(bool marks) const {
    if (active) drawDiscAt(cell, x, y, marks);
}

void Piece::draw(bool marks, int pixelsPerUnit) const {
    switch (kind) {
        case PieceKind::Barrel:
            Cannon{x, y, angle}.drawCannon();
            break;
        case PieceKind::AimMarker:
            drawAimMarkerAt(x, y, cell.colour, marks, pixelsPerUnit);
            break;
        case PieceKind::Bullet:
            Bullet{cell, true, x, y, 0, 0}.drawBullet(marks);
            break;
        case PieceKind::FallingBubble:
            drawDiscAt(cell, x, y, marks);
            break;
        case PieceKind::ShotsIndicator:
            drawShotsRow(x, y, count, cell, marks);
            break;
    }
}
