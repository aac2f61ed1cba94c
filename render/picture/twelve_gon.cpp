// The 12-gon, outlined or filled.
#include "render/picture/twelve_gon.h"

const UnitCorners<12>& twelveGon() {
    static const UnitCorners<12> corners;
    return corners;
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
// every renderer (see render/renderer.h). The corners are scaled to the
// radius here rather than by the matrix: times BUBBLE_RADIUS, 8, a power of
// two, they are the very floats the matrix would give.
void fillTwelveGon(double radius, const float* rgb) {
    const UnitCorners<12>& corners = twelveGon();
    glBegin(GL_POLYGON);
    glColor3fv(rgb);
    for (int j = 0; j <= 12; ++j) glVertex2d(radius * corners.x[j], radius * corners.y[j]);
    glEnd();
}
