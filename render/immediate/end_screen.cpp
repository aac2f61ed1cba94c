// The end screen's lines drawn at any scale.
#include "render/immediate/end_screen.h"

#include <GL/glut.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "render/picture/geometry.h"

namespace {
void* const FONT = GLUT_BITMAP_HELVETICA_18;
// Around a line at the font's size, from where its baseline starts, in
// whole pixels: every pixel its glyphs may set, which reach no more than a
// pixel before the start or past the line's length.
constexpr int BEFORE = 3;
constexpr int AFTER = 3;
constexpr int BELOW = 6;
constexpr int ABOVE = 20;

int textLength(const char* text) {
    return glutBitmapLength(FONT, reinterpret_cast<const unsigned char*>(text));
}

void drawGlyphs(const char* text) {
    for (const char* c = text; *c != '\0'; ++c) glutBitmapCharacter(FONT, *c);
}

// Moves the raster position by whole pixels, leaving it valid or not.
void moveRaster(double dx, double dy) {
    glBitmap(0, 0, 0, 0, static_cast<GLfloat>(dx), static_cast<GLfloat>(dy), nullptr);
}

// A line at the font's size, as read back: RGB, bottom row first.
struct Taken {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

void drawEnlarged(const std::vector<TextLine>& lines, double pixelsPerUnit) {
    const double s = pixelsPerUnit;
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    GLint drawBuffer = GL_BACK;
    glGetIntegerv(GL_DRAW_BUFFER, &drawBuffer);
    glPushAttrib(GL_PIXEL_MODE_BIT | GL_SCISSOR_BIT | GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_CURRENT_BIT);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glReadBuffer(static_cast<GLenum>(drawBuffer));
    glEnable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);

    // Every line at the font's size in the viewport's lower-left corner,
    // each read back before the next, and all of them before any is drawn
    // enlarged, which may be where the corner is. A line too long for the
    // corner is too long for the window at this scale, where it is not
    // drawn.
    std::vector<Taken> taken(lines.size());
    const int high = std::min(BELOW + ABOVE, static_cast<int>(viewport[3]));
    int widest = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Taken& t = taken[i];
        t.width = std::min(BEFORE + textLength(lines[i].text) + AFTER, static_cast<int>(viewport[2]));
        t.height = high;
        if (t.width <= 0 || t.height <= 0) continue;
        widest = std::max(widest, t.width);
        glScissor(viewport[0], viewport[1], t.width, t.height);
        glClear(GL_COLOR_BUFFER_BIT);
        glRasterPos2d(0, 0);
        moveRaster(BEFORE, BELOW);
        drawGlyphs(lines[i].text);
        t.pixels.resize(static_cast<std::size_t>(t.width) * static_cast<std::size_t>(t.height) * 3);
        glReadPixels(viewport[0], viewport[1], t.width, t.height, GL_RGB, GL_UNSIGNED_BYTE, t.pixels.data());
    }
    if (widest > 0) {
        glScissor(viewport[0], viewport[1], widest, high);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);

    // Each line enlarged where the font puts it at scale 1, times the scale:
    // from the whole pixel below its raster position, which is valid or not
    // as it is at scale 1.
    glPixelZoom(static_cast<GLfloat>(s), static_cast<GLfloat>(s));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Taken& t = taken[i];
        if (t.pixels.empty()) continue;
        const double x = lines[i].x - textLength(lines[i].text) / 2.0;
        const double y = lines[i].y;
        glRasterPos2d(x, y);
        GLdouble at[4] = {0, 0, 0, 0};
        glGetDoublev(GL_CURRENT_RASTER_POSITION, at);
        // On a whole pixel at every scale: at 1.5 an odd pixel of the
        // font would start half-way through one, and renderers need not
        // agree on which pixel centres a zoomed pixel takes there.
        moveRaster(viewport[0] + std::floor(s * (std::floor(x) - BEFORE)) - at[0],
                   viewport[1] + std::floor(s * (std::floor(y) - BELOW)) - at[1]);
        glDrawPixels(t.width, t.height, GL_RGB, GL_UNSIGNED_BYTE, t.pixels.data());
    }
    glPopClientAttrib();
    glPopAttrib();
}
}  // namespace

void drawEndLines(const std::vector<TextLine>& lines, double pixelsPerUnit) {
    // Bitmap text takes its colour when the raster position is set.
    glColor3fv(END_TEXT_COLOUR);
    if (pixelsPerUnit > 1) {
        drawEnlarged(lines, pixelsPerUnit);
        return;
    }
    for (const TextLine& line : lines) drawCentredText(line.text, line.x, line.y);
}

void drawCentredText(const char* text, double x, double y) {
    // The rules' half width, L x W / (2 x W) for the window's width W, is
    // exactly L / 2 for every width that reaches the display: both products
    // are exact, and the quotient rounds to the nearest double.
    glRasterPos2d(x - textLength(text) / 2.0, y);
    drawGlyphs(text);
}
