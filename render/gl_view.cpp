/*
 * Captures the GL state that places pixels, for later comparison, and tests whether it maps units
 * to pixels one to one.
 */
#include "render/gl_view.h"

#include <GL/glut.h>
#include <GL/glx.h>

#include <cmath>
#include <cstring>

GlView GlView::current() {
    GlView view;
    view.context = glXGetCurrentContext();
    view.window = glutGetWindow();
    glGetIntegerv(GL_VIEWPORT, view.viewport);
    glGetFloatv(GL_PROJECTION_MATRIX, view.projection);
    glGetFloatv(GL_MODELVIEW_MATRIX, view.modelview);
    return view;
}

bool GlView::operator==(const GlView& o) const {
    // Compared bit for bit, so even 0 against -0 counts as a change.
    return sameContext(o) && std::memcmp(viewport, o.viewport, sizeof viewport) == 0 &&
           std::memcmp(projection, o.projection, sizeof projection) == 0 &&
           std::memcmp(modelview, o.modelview, sizeof modelview) == 0;
}

bool GlView::unitsArePixels() const {
    // The relative term allows for float rounding; the absolute 1e-7 serves where the expected
    // value is 0.
    const auto near = [](float a, double b) { return std::fabs(a - b) <= 1e-6 * std::fabs(b) + 1e-7; };
    const float* p = projection;
    const float* m = modelview;
    for (int i = 0; i < 16; ++i)
        if (!near(m[i], i % 5 == 0 ? 1.0 : 0.0)) return false;
    const double w = viewport[2];
    const double h = viewport[3];
    // For a viewport 800 wide p[0] must be near 0.0025; the -1s put unit (0, 0) at the lower-left
    // corner.
    return near(p[0], 2 / w) && near(p[5], 2 / h) && near(p[12], -1) && near(p[13], -1) &&
           near(p[15], 1) && near(p[1], 0) && near(p[4], 0) && near(p[3], 0) && near(p[7], 0);
}

bool listsExtension(const char* list, const char* name) {
    if (list == nullptr) return false;
    const std::size_t n = std::strlen(name);
    // Only a whole word counts: GL_EXT_foo is not found in GL_EXT_foo_bar.
    for (const char* p = std::strstr(list, name); p != nullptr; p = std::strstr(p + n, name))
        if ((p == list || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return true;
    return false;
}

void pushIdentityMatrices() {
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
}

void popIdentityMatrices() {
    // Relies on the model-view still being the current matrix mode.
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
}
