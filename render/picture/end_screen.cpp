#include "render/picture/end_screen.h"

#include <GL/glut.h>

namespace {
void* const FONT = GLUT_BITMAP_HELVETICA_18;
// How far the font's letters reach below a baseline and above it.
constexpr double DESCENT = 5;
constexpr double ASCENT = 18;

int textLength(const char* text) {
    return glutBitmapLength(FONT, reinterpret_cast<const unsigned char*>(text));
}
}  // namespace

void listEndScreen(double width, double height, std::vector<TextLine>& lines) {
    const char* const texts[3] = {
        "Can't even win a lousy bubble shooter game?",
        "I honestly have no sympathy for you.",
        "Hit 'r' to restart",
    };
    const double step = 25 * height / height;
    double y = height / 2;
    lines.clear();
    for (const char* text : texts) {
        const double half = textLength(text) / 2.0;
        const double x = width / 2;
        lines.push_back({text, x, y, {x - half - MARGIN, y - DESCENT - MARGIN, x + half + MARGIN, y + ASCENT + MARGIN}});
        y -= step;
    }
}

void drawEndScreen(const std::vector<TextLine>& lines) {
    // Bitmap text takes its colour when the raster position is set.
    glColor3f(1, 1, 0);
    for (const TextLine& line : lines) drawCentredText(line.text, line.x, line.y);
}

void drawCentredText(const char* text, double x, double y) {
    // The rules' half width, L x W / (2 x W) for the window's width W, is
    // exactly L / 2 for every width that reaches the display: both products
    // are exact, and the quotient rounds to the nearest double.
    glRasterPos2d(x - textLength(text) / 2.0, y);
    for (const char* c = text; *c != '\0'; ++c) glutBitmapCharacter(FONT, *c);
}
