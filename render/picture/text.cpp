#include "render/picture/text.h"

#include <GL/glut.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {
void* const FONT = GLUT_BITMAP_HELVETICA_18;
// Around a line of the font at scale 1, from where its baseline starts:
// every pixel any of its glyphs may set, with room to spare. The glyphs
// reach 14 above the baseline and 4 below it, and no more than a pixel
// before the start or past the line's length.
constexpr int BEFORE = 3;
constexpr int AFTER = 3;
constexpr int BELOW = 6;
constexpr int ABOVE = 20;

void drawAtFontSize(const char* text) {
    for (const char* c = text; *c != '\0'; ++c) glutBitmapCharacter(FONT, *c);
}

// Moves the raster position by whole pixels, keeping it valid or not.
void moveRaster(double dx, double dy) { glBitmap(0, 0, 0, 0, static_cast<GLfloat>(dx), static_cast<GLfloat>(dy), nullptr); }

struct Taken {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // RGB, bottom row first
};
}  // namespace

void drawBitmapLines(const TextLine* lines, int count, int pixelsPerUnit) {
    if (pixelsPerUnit <= 1) {
        for (int i = 0; i < count; ++i) {
            glRasterPos2d(lines[i].x, lines[i].y);
            drawAtFontSize(lines[i].text);
        }
        return;
    }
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
    // one after the other, each read back before the next. A line too long
    // for the corner is too long for the window at this scale too, where
    // it is not drawn.
    std::vector<Taken> taken(static_cast<std::size_t>(count));
    int widest = 0;
    for (int i = 0; i < count; ++i) {
        Taken& t = taken[static_cast<std::size_t>(i)];
        const int length = glutBitmapLength(FONT, reinterpret_cast<const unsigned char*>(lines[i].text));
        t.width = std::min(BEFORE + length + AFTER, static_cast<int>(viewport[2]));
        t.height = std::min(BELOW + ABOVE, static_cast<int>(viewport[3]));
        if (t.width <= 0 || t.height <= 0) continue;
        widest = std::max(widest, t.width);
        glScissor(viewport[0], viewport[1], t.width, t.height);
        glClear(GL_COLOR_BUFFER_BIT);
        glRasterPos2d(0, 0);
        moveRaster(BEFORE, BELOW);
        drawAtFontSize(lines[i].text);
        t.pixels.resize(static_cast<std::size_t>(t.width) * t.height * 3);
        glReadPixels(viewport[0], viewport[1], t.width, t.height, GL_RGB, GL_UNSIGNED_BYTE, t.pixels.data());
    }
    glScissor(viewport[0], viewport[1], widest, std::min(BELOW + ABOVE, static_cast<int>(viewport[3])));
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);

    // Each line enlarged where the font would put it at scale 1, times the
    // scale: its glyphs from the whole pixel below its raster position.
    glPixelZoom(static_cast<GLfloat>(s), static_cast<GLfloat>(s));
    for (int i = 0; i < count; ++i) {
        const Taken& t = taken[static_cast<std::size_t>(i)];
        if (t.pixels.empty()) continue;
        glRasterPos2d(lines[i].x, lines[i].y);
        GLdouble at[4] = {0, 0, 0, 0};
        glGetDoublev(GL_CURRENT_RASTER_POSITION, at);
        moveRaster(viewport[0] + s * (std::floor(lines[i].x) - BEFORE) - at[0],
                   viewport[1] + s * (std::floor(lines[i].y) - BELOW) - at[1]);
        glDrawPixels(t.width, t.height, GL_RGB, GL_UNSIGNED_BYTE, t.pixels.data());
    }
    glPopClientAttrib();
    glPopAttrib();
}
