#pragma once
// What the drawings that keep pixels between frames need to know of the GL:
// where the game's pixels fall, and what the GL offers.
#include <GL/gl.h>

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
    // Whether window units are viewport pixels, as the game's projection
    // makes them: an orthographic projection of the viewport's size, no
    // model-view.
    bool unitsArePixels() const;
};

// Both matrices pushed and set to the identity, for drawing straight in
// normalised device coordinates; then popped, leaving the model-view current.
void pushIdentityMatrices();
void popIdentityMatrices();

// Whether a space-separated list of extension names holds this one.
bool listsExtension(const char* list, const char* name);
