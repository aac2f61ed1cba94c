// The one bubble shape: a filled regular 12-gon of radius BUBBLE_RADIUS.
#include "render/picture/disc.h"

#include "render/picture/marks.h"

const float Palette[7][3] = {
    {0.5f, 0.5f, 0.5f},  // grey, the shots indicator
    {1.0f, 0.0f, 0.0f},  // red
    {0.0f, 1.0f, 0.0f},  // green
    {0.0f, 0.0f, 1.0f},  // blue
    {0.0f, 1.0f, 1.0f},  // cyan
    {1.0f, 0.0f, 1.0f},  // magenta
    {1.0f, 1.0f, 0.0f},  // yellow
};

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

// A fan from the centre, its colour set inside glBegin: Mesa's CPU renderers
// take that at less cost than the polygon after a colour change of its own,
// and it covers the polygon's pixels exactly (see render/renderer.h).
void fillTwelveGon(const float* rgb) {
    glPushMatrix();
    glScaled(BUBBLE_RADIUS, BUBBLE_RADIUS, 1);
    glBegin(GL_TRIANGLE_FAN);
    glColor3fv(rgb);
    glVertex3d(0, 0, 0);
    twelveGonVertices();
    glEnd();
    glPopMatrix();
}

// Every disc of every drawing comes through here: the board's bubbles, the
// bullet, the falling bubbles and the shots indicator.
void Cell::drawDisc(bool marks) const {
    if (marks && drawMarkedDisc(colour)) return;
    fillTwelveGon(Palette[colour]);
}

void drawDiscAt(const Cell& cell, double x, double y, bool marks) {
    glPushMatrix();
    glTranslated(x, y, 0);
    cell.drawDisc(marks);
    glPopMatrix();
}
