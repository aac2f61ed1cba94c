// The colour marks: six shapes told apart by their outline alone, each in
// the ink, black or white, that stands out on its colour, and a black rim
// that sets every marked disc off the window's white.
#include "render/picture/marks.h"

#include <GL/gl.h>

#include <cmath>

#include "render/picture/twelve_gon.h"

namespace {
// Every level or upright edge below, and every corner of a round shape
// that points straight across or up, lies a quarter of a unit off the
// nearest pixel centres of a disc centred on a whole or a half unit, as
// every bubble of the board and every disc of the shots indicator is: no
// renderer has to decide on which side of such an edge a row of pixel
// centres lies, the one question on which Mesa's renderers, llvmpipe and
// softpipe, answer differently. (The disc's own corner at 0 degrees, 8 out,
// does meet a pixel centre on half units.)

void rectangle(double halfWidth, double halfHeight) {
    glBegin(GL_QUADS);
    glVertex2d(-halfWidth, -halfHeight);
    glVertex2d(halfWidth, -halfHeight);
    glVertex2d(halfWidth, halfHeight);
    glVertex2d(-halfWidth, halfHeight);
    glEnd();
}

// The corners of a regular 16-gon, round enough at these sizes.
constexpr int SIDES = 16;
const UnitCorners<SIDES> circle;

void roundDot(double radius) {
    glBegin(GL_POLYGON);
    for (int j = 0; j < SIDES; ++j) glVertex2d(radius * circle.x[j], radius * circle.y[j]);
    glEnd();
}

// A round dot in the middle, small enough that in its halo (below) it is
// still well smaller than the square and the triangle.
void dot() { roundDot(2.0); }

// A level bar across the middle.
void bar() { rectangle(5.25, 1.75); }

// An upright cross: the bar and the same bar standing.
void cross() {
    rectangle(5.25, 1.75);
    rectangle(1.75, 5.25);
}

// A ring with the disc's colour in its hole.
void ring() {
    glBegin(GL_QUAD_STRIP);
    for (int j = 0; j <= SIDES; ++j) {
        glVertex2d(5.25 * circle.x[j], 5.25 * circle.y[j]);
        glVertex2d(2.75 * circle.x[j], 2.75 * circle.y[j]);
    }
    glEnd();
}

// A triangle pointing up, its base level.
void triangle() {
    glBegin(GL_TRIANGLES);
    glVertex2d(-5.25, -3.75);
    glVertex2d(5.25, -3.75);
    glVertex2d(0, 5.75);
    glEnd();
}

// A large filled square, its corners well inside the disc.
void square() { rectangle(4.25, 4.25); }

void (*const shapes[7])() = {nullptr, dot, bar, cross, ring, triangle, square};

// Black where it contrasts more with the colour than white does, by the
// ratio of relative luminances (each plus 0.05) that legibility guidelines
// use: white on blue, black on the five others. The colour-blind views
// (protanopia, deuteranopia) agree but for red, which a protanope sees dark
// and a deuteranope light: red's mark is black, the better for normal
// sight, with a halo of white (drawMark).
bool blackOn(int colour) {
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const float* rgb = Palette[colour];
    const double luminance = 0.2126 * linear(rgb[0]) + 0.7152 * linear(rgb[1]) + 0.0722 * linear(rgb[2]);
    return (luminance + 0.05) / 0.05 >= 1.05 / (luminance + 0.05);
}

void ink(bool black) {
    if (black)
        glColor3f(0, 0, 0);
    else
        glColor3f(1, 1, 1);
}

// Red is the one colour no single ink serves in every colour vision: black
// stands 5.3 : 1 on it in normal sight but 3.3 : 1 for a protanope, who
// sees red dark; white is 4.0 and 6.4. So red's dot is black in a white
// halo, each ink reading where the other is weak, and the halo only widens
// the dot, keeping its round outline.
constexpr double HALO = 3.0;

void drawMark(int colour, bool black) {
    if (colour < 1 || colour > 6) return;
    if (colour == 1) {
        ink(false);
        roundDot(HALO);
    }
    ink(black);
    shapes[colour]();
    glColor3fv(Palette[colour]);
}

// Yellow, cyan and green are about as light as the window's white, in grey
// and in every colour vision, and a light disc's edge fades into it: a
// marked disc has a black rim from its own edge in to RIM_INSIDE (marks.h).
// It is drawn as the disc in black, with the disc's own vertices, so it
// covers exactly the disc's pixels, and the colour over it as a smaller
// disc: two fills in place of the plain one (the plain disc with the two
// over it drew frames of many falling discs half as fast again). The disc's
// extent, and so every bound worked out from its radius, stays as it is.
// The rim is at least one pixel deep wherever the disc meets the window,
// inside the 12-gon's sides at 7.73 from the centre, and clear of every
// mark's corners.
void rimmedDisc(int colour) {
    static const float black[3] = {0, 0, 0};
    fillTwelveGon(BUBBLE_RADIUS, black);
    fillTwelveGon(RIM_INSIDE, Palette[colour]);
}
}  // namespace

bool drawMarkedDisc(int colour) {
    if (colour < 1 || colour > 6) return false;
    rimmedDisc(colour);
    drawMark(colour, blackOn(colour));
    return true;
}
void drawColourMarkOnWhite(int colour) { drawMark(colour, true); }
