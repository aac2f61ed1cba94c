// The colour marks drawn in GL 1.x: each marked disc one polygon textured
// with its picture (mark_texels.h).
#include "render/immediate/marks.h"

#include <GL/gl.h>

#include <vector>

#include "desktop/desktop.h"
#include "render/picture/mark_texels.h"
#include "render/picture/palette.h"
#include "render/picture/twelve_gon.h"

namespace {
// Made at the first marked disc in each GL context, as texture names belong
// to the context that made them: a test's second window, a context made
// again, has none of the first's. A context left behind keeps its own.
GLuint texture() {
    static GLuint name = 0;
    static const void* madeIn = nullptr;
    if (name != 0 && madeIn == currentGlContext()) return name;
    madeIn = currentGlContext();
    std::vector<Rgba> texels;
    markTexels(texels);
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, MARK_TEXTURE_WIDTH, MARK_TEXTURE_HEIGHT, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    return name;
}

// Whether a marked disc of a run left texturing on, the marks' texture bound
// and replacing the colour.
bool texturingLeftOn = false;
int runsOpen = 0;

void texturingOff() {
    if (!texturingLeftOn) return;
    glDisable(GL_TEXTURE_2D);
    // GL's own mode, as every other drawing finds it.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    texturingLeftOn = false;
}

// The 12-gon of the disc's radius with the picture of that colour in that
// row on it, as one polygon: its pixels are the plain disc's. The texels
// replace the colour (GL_REPLACE), which spares the renderer the colour of
// every pixel; the colour of the Palette entry is left current, as the
// plain disc leaves it. Texturing is on for this polygon only, the texture
// left bound; in a run of marked discs it stays on for the next.
void texturedTwelveGon(int colour, int row) {
    if (!texturingLeftOn) {
        glBindTexture(GL_TEXTURE_2D, texture());
        glEnable(GL_TEXTURE_2D);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    }
    if (row == 1) {
        glEnable(GL_ALPHA_TEST);
        glAlphaFunc(GL_GREATER, 0.5f);
    }
    glColor3fv(Palette[colour]);
    const UnitCorners<12>& corners = twelveGon();
    glBegin(GL_POLYGON);
    for (int j = 0; j <= 12; ++j) {
        glTexCoord2d(onMarkTexture(colour - 1, BUBBLE_RADIUS * corners.x[j], MARK_TEXTURE_WIDTH),
                     onMarkTexture(row, BUBBLE_RADIUS * corners.y[j], MARK_TEXTURE_HEIGHT));
        glVertex2d(BUBBLE_RADIUS * corners.x[j], BUBBLE_RADIUS * corners.y[j]);
    }
    glEnd();
    if (row == 1) glDisable(GL_ALPHA_TEST);
    texturingLeftOn = true;
    if (runsOpen == 0 || row == 1) texturingOff();
}
}  // namespace

MarkedDiscRun::MarkedDiscRun() { ++runsOpen; }

MarkedDiscRun::~MarkedDiscRun() {
    texturingOff();
    --runsOpen;
}

void MarkedDiscRun::breakOff() { texturingOff(); }

bool drawMarkedDisc(int colour) {
    if (colour < 1 || colour > BUBBLE_COLOURS) {
        // The plain disc drawn in its place is not textured.
        texturingOff();
        return false;
    }
    texturedTwelveGon(colour, 0);
    return true;
}

void drawColourMarkOnWhite(int colour) {
    texturingOff();
    if (colour < 1 || colour > BUBBLE_COLOURS) return;
    texturedTwelveGon(colour, 1);
}
