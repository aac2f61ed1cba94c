// Where the game's pixels fall in the window, and what the current context
// offers, asked of the GL.
#include "render/immediate/gl_view.h"

#include <GL/glut.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "desktop/extensions.h"

GlView GlView::current(double pixelsPerUnit) {
    GlView view;
    view.context = currentGlContext();
    view.window = glutGetWindow();
    glGetIntegerv(GL_VIEWPORT, view.viewport);
    glGetFloatv(GL_PROJECTION_MATRIX, view.projection);
    glGetFloatv(GL_MODELVIEW_MATRIX, view.modelview);
    view.scale = pixelsPerUnit;
    view.gameUnits = view.unitsAre(pixelsPerUnit);
    return view;
}

bool GlView::operator==(const GlView& o) const {
    return sameContext(o) && std::memcmp(viewport, o.viewport, sizeof viewport) == 0 &&
           std::memcmp(projection, o.projection, sizeof projection) == 0 &&
           std::memcmp(modelview, o.modelview, sizeof modelview) == 0;
}

bool GlView::unitsAre(double pixels) const {
    const auto nearly = [](float a, double b) { return std::fabs(a - b) <= 1e-6 * std::fabs(b) + 1e-7; };
    const float* p = projection;
    const float* m = modelview;
    for (int i = 0; i < 16; ++i)
        if (!nearly(m[i], i % 5 == 0 ? 1.0 : 0.0)) return false;
    const double w = static_cast<double>(viewport[2]) / pixels;
    const double h = static_cast<double>(viewport[3]) / pixels;
    return pixels >= 1 && nearly(p[0], 2 / w) && nearly(p[5], 2 / h) && nearly(p[12], -1) && nearly(p[13], -1) &&
           nearly(p[15], 1) && nearly(p[1], 0) && nearly(p[4], 0) && nearly(p[3], 0) && nearly(p[7], 0);
}

PixelRect GlView::pixelsOf(const Box& box) const {
    const double s = scale;
    // Clamped before it is made an int, which a unit far outside the window
    // would overflow.
    const auto clamp = [](double v, int low, int high) {
        return static_cast<int>(std::min(std::max(v, static_cast<double>(low)), static_cast<double>(high)));
    };
    // A pixel edge's units times a scale that is no power of two (1.5, 1.75)
    // can come back a rounding off the edge; within a millionth of a pixel
    // of one, a box touches no pixel centre past it, so it ends there.
    const auto down = [](double v) { return std::floor(v + 1e-6); };
    const auto up = [](double v) { return std::ceil(v - 1e-6); };
    const int left = clamp(down(box.x0 * s) + viewport[0], viewport[0], viewport[0] + viewport[2]);
    const int right = clamp(up(box.x1 * s) + viewport[0], viewport[0], viewport[0] + viewport[2]);
    const int bottom = clamp(down(box.y0 * s) + viewport[1], viewport[1], viewport[1] + viewport[3]);
    const int top = clamp(up(box.y1 * s) + viewport[1], viewport[1], viewport[1] + viewport[3]);
    return {left, bottom, std::max(right - left, 0), std::max(top - bottom, 0)};
}

Box GlView::unitsOf(const PixelRect& r) const {
    const double s = scale;
    return {(r.x - viewport[0]) / s, (r.y - viewport[1]) / s, (r.x + r.width - viewport[0]) / s,
            (r.y + r.height - viewport[1]) / s};
}

namespace {
GlOffers lookUp() {
    GlOffers offers;
    int major = 0;
    int minor = 0;
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (version != nullptr && std::sscanf(version, "%d.%d", &major, &minor) == 2) {
        offers.textures = major > 1 || (major == 1 && minor >= 1);
        const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
        offers.anySize = major >= 2 || listsExtension(extensions, "GL_ARB_texture_non_power_of_two");
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &offers.maxTextureSize);
    }
    // A swap leaves the back buffer undefined, so a part can be presented
    // only from a second buffer.
    GLboolean doubleBuffered = GL_FALSE;
    glGetBooleanv(GL_DOUBLEBUFFER, &doubleBuffered);
    if (doubleBuffered) offers.presentPart = partialPresent();
    return offers;
}
}  // namespace

const GlOffers& ContextOffers::current() {
    const void* now = currentGlContext();
    if (now != context) {
        context = now;
        offers = lookUp();
    }
    return offers;
}
