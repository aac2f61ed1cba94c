// What the drawing assumes of the renderer, as code.
#include "render/immediate/renderer.h"

#include <GL/glut.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>

bool costsWhatItTouches(const char* renderer) {
    if (renderer == nullptr) return false;
    // "llvmpipe (LLVM 15.0.6, 256 bits)", "Gallium 0.4 on softpipe",
    // "Software Rasterizer"; a GPU's name holds none of them.
    for (const char* name : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
        if (std::strstr(renderer, name) != nullptr) return true;
    return false;
}

namespace {
// 0, 90 or 180 degrees, give or take far less than a pointer one pixel off
// the vertical can make (about 1/30 degree in a 2160-high window).
bool barrelIsUpright(double angle) {
    const double off = std::fmod(std::fabs(angle), 90.0);
    return off < 0.01 || off > 89.99;
}
}  // namespace

bool partTilesKeepPixels(double barrelAngle) { return !barrelIsUpright(barrelAngle); }

void startRendering() { glFlush(); }

Pacing pacingOf(int width, int height, double barrelAngle) {
    Pacing pacing;
    pacing.flushBeforePieces = barrelIsUpright(barrelAngle);
    pacing.flushAmongPieces = !pacing.flushBeforePieces;
    // Half a piece a tile: 64 in a window of 400 x 600, 256 from about
    // 1920 x 1080 up. So measured, a small window's renderer starts while a
    // falling group's discs are handed over, and a large window's flushes,
    // at 128 or 64, cost it more than they win.
    const long across = (std::max(width, 1) + TILE - 1) / TILE;
    const long up = (std::max(height, 1) + TILE - 1) / TILE;
    pacing.piecesPerFlush = static_cast<int>(std::clamp(across * up / 2, 64L, 256L));
    return pacing;
}

std::size_t mostCellsPatched(std::size_t cells) { return std::max<std::size_t>(16, cells / 8); }
std::size_t mostCellsInPart(std::size_t cells) { return std::max<std::size_t>(16, cells / 4); }

bool backBufferHolds(int width, int height) {
    // A pixel read inside the buffer has no negative channel. Of the 2 x 2
    // read, bottom row first, only the first lies inside.
    GLfloat pixel[4][4];
    for (GLfloat* p : pixel) std::fill(p, p + 4, -1.0f);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPushAttrib(GL_PIXEL_MODE_BIT);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glPixelStorei(GL_PACK_SKIP_ROWS, 0);
    glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
    glReadBuffer(GL_BACK);
    glReadPixels(width - 1, height - 1, 2, 2, GL_RGBA, GL_FLOAT, pixel);
    glPopAttrib();
    glPopClientAttrib();
    return pixel[0][0] >= 0 && pixel[1][0] < 0 && pixel[2][0] < 0;
}
