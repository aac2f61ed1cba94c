// The colour marks: six shapes told apart by their outline alone, each in
// the ink, black or white, that stands out on its colour.
#include "render/picture/marks.h"

#include <GL/gl.h>

#include <cmath>

#include "render/picture/disc.h"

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
struct UnitCircle {
    double x[SIDES + 1];
    double y[SIDES + 1];
    UnitCircle() {
        for (int j = 0; j <= SIDES; ++j) {
            const double a = j * 6.283185307179586 / SIDES;
            x[j] = std::cos(a);
            y[j] = std::sin(a);
        }
    }
};
const UnitCircle circle;

// A round dot in the middle, well smaller than the square.
void dot() {
    glBegin(GL_POLYGON);
    for (int j = 0; j < SIDES; ++j) glVertex2d(2.75 * circle.x[j], 2.75 * circle.y[j]);
    glEnd();
}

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
// and a deuteranope light; for red the worse of the two views is near
// alike for either ink, and black is the better for normal sight.
bool blackOn(int colour) {
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const float* rgb = Palette[colour];
    const double luminance = 0.2126 * linear(rgb[0]) + 0.7152 * linear(rgb[1]) + 0.0722 * linear(rgb[2]);
    return (luminance + 0.05) / 0.05 >= 1.05 / (luminance + 0.05);
}

void drawMark(int colour, bool black) {
    if (colour < 1 || colour > 6) return;
    if (black)
        glColor3f(0, 0, 0);
    else
        glColor3f(1, 1, 1);
    shapes[colour]();
    glColor3fv(Palette[colour]);
}
}  // namespace

void drawColourMark(int colour) { drawMark(colour, blackOn(colour)); }
void drawColourMarkOnWhite(int colour) { drawMark(colour, true); }
