/*
 * Reads the current GL state into a GlView, compares two such views, and finds out what a context
 * can do. Views are compared bit for bit, so any change of context, window, viewport or matrix
 * makes them unequal. The offers are looked up only when the context pointer differs from the
 * remembered one, and are then reduced by what is withheld.
 */
#include "render/window/gl_view.h"

#include <GL/glut.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "app/extensions.h"

GlView GlView::current() {
    GlView view;
    view.context = currentGlContext();
    view.window = glutGetWindow();
    glGetIntegerv(GL_VIEWPORT, view.viewport);
    glGetFloatv(GL_PROJECTION_MATRIX, view.projection);
    glGetFloatv(GL_MODELVIEW_MATRIX, view.modelview);
    return view;
}

bool GlView::operator==(const GlView& o) const {
    return sameContext(o) && std::memcmp(viewport, o.viewport, sizeof viewport) == 0 &&
           std::memcmp(projection, o.projection, sizeof projection) == 0 &&
           std::memcmp(modelview, o.modelview, sizeof modelview) == 0;
}

// Column-major matrices: p[0] and p[5] scale, p[12] and p[13] translate. A viewport 400 wide with
// 2 pixels a unit gives w = 200, so p[0] must be about 2 / 200 = 0.01.
bool GlView::unitsAre(int pixels) const {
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

namespace {
GlOffers lookUp() {
    GlOffers offers;
    int major = 0;
    int minor = 0;
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // A version that is null or does not begin with two numbers leaves textures and anySize false
    // and maxTextureSize 0.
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
        if (withheldPresents) offers.presentPart = nullptr;
        if (withheldTextures) offers.textures = false;
    }
    return offers;
}

void ContextOffers::withhold(bool partialPresents, bool textures) {
    withheldPresents = partialPresents;
    withheldTextures = textures;
    // The withheld flags are applied only during a lookup, so forgetting the context makes
    // current() look up again under a live one.
    context = nullptr;
}
