// The one bubble shape: a filled regular 12-gon of radius BUBBLE_RADIUS.
#include "render/picture/disc.h"

#include <cmath>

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

void drawTwelveGon(GLenum mode) {
    glPushMatrix();
    glScaled(BUBBLE_RADIUS, BUBBLE_RADIUS, 1);
    glBegin(mode);
    for (int j = 0; j <= 12; ++j) {
        const double a = j * 6.283185307179586 / 12;
        glVertex3d(std::cos(a), std::sin(a), 0);
    }
    glEnd();
    glPopMatrix();
}

// Every disc of every drawing comes through here: the board's bubbles, the
// bullet, the falling bubbles and the shots indicator.
void Cell::drawDisc(bool marks) const {
    if (marks && drawMarkedDisc(colour)) return;
    glColor3fv(Palette[colour]);
    drawTwelveGon(GL_POLYGON);
}

void drawDiscAt(const Cell& cell, double x, double y, bool marks) {
    glPushMatrix();
    glTranslated(x, y, 0);
    cell.drawDisc(marks);
    glPopMatrix();
}
