// The 12-gon in GL 1.x.
#include "render/picture/twelve_gon.h"

namespace {
const UnitCorners<12> twelveGon;

void twelveGonVertices() {
    for (int j = 0; j <= 12; ++j) glVertex3d(twelveGon.x[j], twelveGon.y[j], 0);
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
// every renderer (see render/renderer.h). The corners are scaled to the
// radius here rather than by the matrix: times BUBBLE_RADIUS, 8, a power of
// two, they are the very floats the matrix would give.
void fillTwelveGon(double radius, const float* rgb) {
    glBegin(GL_POLYGON);
    glColor3fv(rgb);
    for (int j = 0; j <= 12; ++j) glVertex2d(radius * twelveGon.x[j], radius * twelveGon.y[j]);
    glEnd();
}
