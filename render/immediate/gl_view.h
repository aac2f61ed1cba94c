#pragma once
// What the drawings that keep pixels between frames need to know of the GL:
// where the game's pixels fall, the one way between window units and window
// pixels, and what this context offers.
#include <GL/gl.h>

#include "desktop/desktop.h"

#include "render/picture/geometry.h"

struct PixelRect;

// Everything on the GL's side that decides where the board's pixels fall:
// the context (texture names and buffers belong to it), the window and the
// transformation.
struct GlView {
    const void* context = nullptr;
    int window = 0;
    GLint viewport[4] = {0, 0, 0, 0};
    GLfloat projection[16] = {};
    GLfloat modelview[16] = {};
    double scale = 1;        // the pixels a window unit takes across and up
    bool gameUnits = false;  // the projection is the game's at that scale

    // The current view, for a game drawn at that many pixels a unit.
    static GlView current(double pixelsPerUnit);
    bool sameContext(const GlView& o) const { return context == o.context && window == o.window; }
    bool operator==(const GlView& o) const;
    bool operator!=(const GlView& o) const { return !(*this == o); }
    // Whether a window unit is that many viewport pixels across and up, as
    // the game's projection makes it: an orthographic projection of the
    // viewport's size over that, no model-view.
    bool unitsAre(double pixels) const;
    // The window pixels a box of units reaches into, rounded out to whole
    // pixels, as far as they lie in the viewport. The units of a rectangle
    // of pixels (unitsOf) give that rectangle back at every scale, though a
    // pixel is no whole number of units at 1.5.
    PixelRect pixelsOf(const Box& box) const;
    // The units a rectangle of window pixels covers.
    Box unitsOf(const PixelRect& r) const;
};

// A rectangle of window pixels, from the lower left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
};

// What a context offers.
struct GlOffers {
    // Presents a part of the window (desktop/desktop.h); null where it cannot.
    PartialPresent presentPart = nullptr;
    bool textures = false;  // texture objects and copies into them (1.1)
    bool anySize = false;   // textures need not be powers of two
    GLint maxTextureSize = 0;
};

// What the current context offers, looked up once a context.
struct ContextOffers {
    const void* context = nullptr;  // whose offers are looked up
    GlOffers offers;

    const GlOffers& current();
};
