// The one bubble shape: a filled regular 12-gon of radius BUBBLE_RADIUS, and
// its outline.
#include "render/immediate/disc.h"

#include "render/immediate/marks.h"

// Every disc of every drawing comes through here: the board's bubbles, the
// bullet, the falling bubbles and the shots indicator.
void Cell::drawDisc(bool marks) const {
    if (marks && drawMarkedDisc(colour)) return;
    fillTwelveGon(BUBBLE_RADIUS, Palette[colour]);
}

void drawDiscAt(const Cell& cell, double x, double y, bool marks) {
    glPushMatrix();
    glTranslated(x, y, 0);
    cell.drawDisc(marks);
    glPopMatrix();
}

namespace {
void twelveGonVertices() {
    const UnitCorners<12>& corners = twelveGon();
    for (int j = 0; j <= 12; ++j) glVertex3d(corners.x[j], corners.y[j], 0);
}
}  // namespace

void drawTwelveGon(GLenum mode) {
    glPushMatrix();
    glScaled(BUBBLE_RADIUS, BUBBLE_RADIUS, 1);
    glBegin(mode);
    twelveGonVertices();
    glEnd();
    glPopMatrix();
}

// One polygon, as the 12-gon is defined: a fan of triangles is no 12-gon to
// every renderer (see render/immediate/renderer.h). The corners are scaled to the
// radius here rather than by the matrix: times BUBBLE_RADIUS, 8, a power of
// two, they are the very floats the matrix would give.
void fillTwelveGon(double radius, const float* rgb) {
    const UnitCorners<12>& corners = twelveGon();
    glBegin(GL_POLYGON);
    glColor3fv(rgb);
    for (int j = 0; j <= 12; ++j) glVertex2d(radius * corners.x[j], radius * corners.y[j]);
    glEnd();
}
