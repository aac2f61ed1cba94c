// The one bubble shape: a filled regular 12-gon of radius BUBBLE_RADIUS.
#include "render/picture/disc.h"

#include "render/picture/marks.h"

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
