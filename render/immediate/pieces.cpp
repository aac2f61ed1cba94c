// Each piece drawn over the board by its record's own operation.
#include "render/picture/pieces.h"

#include <GL/gl.h>

#include "render/immediate/disc.h"
#include "render/immediate/marks.h"

void Cannon::drawCannon() const {
    glColor3f(BARREL_GREY, BARREL_GREY, BARREL_GREY);
    glPushMatrix();
    glTranslated(x, y, 0);
    glRotated(angle, 0, 0, 1);
    glRectd(BARREL.x0, BARREL.y0, BARREL.x1, BARREL.y1);
    glPopMatrix();
}

// The targeting aid's ring: the disc's outline about the cell the probe
// settles in, in the colour of the shot that would settle there, as wide as
// the floor line.
void Board::drawAimMarker(const Bullet& probe, bool marks, double pixelsPerUnit) const {
    const GridPos landing = landingOf(probe);
    if (landing.isNone()) return;
    const Point centre = cellCentre(landing.row, landing.col);
    glPushMatrix();
    glTranslated(centre.x, centre.y, 0);
    glColor3fv(Palette[probe.cell.colour]);
    glLineWidth(LINE_WIDTH * static_cast<float>(pixelsPerUnit));
    drawTwelveGon(GL_LINE_LOOP);
    // The colour of the shot that would settle here, for those who cannot
    // see it in the ring.
    if (marks) drawColourMarkOnWhite(probe.cell.colour);
    glPopMatrix();
}

void Bullet::drawBullet(bool marks) const {
    if (active) drawDiscAt(cell, x, y, marks);
}

void ShotsRow::draw(bool marks) const {
    const Cell grey{0, 0};
    for (int i = 0; i < shots - 1; ++i) drawDiscAt(grey, indicatorDisc(left, i), y, marks);
    drawDiscAt(next, indicatorDisc(left, shots - 1), y, marks);
}

void Piece::draw(const Board& board, bool marks, double pixelsPerUnit) const {
    switch (kind) {
        case PieceKind::Barrel:
            cannon.drawCannon();
            break;
        case PieceKind::AimMarker:
            board.drawAimMarker(bullet, marks, pixelsPerUnit);
            break;
        case PieceKind::Bullet:
            bullet.drawBullet(marks);
            break;
        case PieceKind::FallingBubble:
            drawDiscAt(falling.cell, falling.x, falling.y, marks);
            break;
        case PieceKind::ShotsIndicator:
            shots.draw(marks);
            break;
    }
}
