#pragma once
// What the drawings that keep pixels between frames need to know of the GL:
// where the game's pixels fall, and what this context offers.
#include <GL/gl.h>

#include "app/desktop.h"

// Everything on the GL's side that decides where the board's pixels fall:
// the context (texture names and buffers belong to it), the window and the
// transformation.
struct GlView {
    const void* context = nullptr;
    int window = 0;
    GLint viewport[4] = {0, 0, 0, 0};
    GLfloat projection[16] = {};
    GLfloat modelview[16] = {};

    static GlView current();
    bool sameContext(const GlView& o) const { return context == o.context && window == o.window; }
    bool operator==(const GlView& o) const;
    bool operator!=(const GlView& o) const { return !(*this == o); }
    // Whether a window unit is that many viewport pixels across and up, as
    // the game's projection makes it: an orthographic projection of the
    // viewport's size over that, no model-view.
    bool unitsAre(int pixels) const;
};

// What a context offers.
struct GlOffers {
    // Presents a part of the window (app/desktop.h); null where it cannot.
    PartialPresent presentPart = nullptr;
    bool textures = false;  // texture objects and copies into them (1.1)
    bool anySize = false;   // textures need not be powers of two
    GLint maxTextureSize = 0;
};

// What the current context offers, looked up once a context, less what is
// withheld.
struct ContextOffers {
    const void* context = nullptr;  // whose offers are looked up
    GlOffers offers;
    bool withheldPresents = false;
    bool withheldTextures = false;

    const GlOffers& current();
    // For the tests of the fallbacks: from now on every context offers
    // nothing of what is withheld; false, false gives it all back.
    void withhold(bool partialPresents, bool textures);
};
