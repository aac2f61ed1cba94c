// The display callback: one frame, from the drawing chosen for this renderer
// to the window.
#include "render/render.h"

#include <GL/glut.h>

#include <cstdlib>
#include <cstring>
#include <iostream>

#include "app/shell.h"
#include "render/renderer.h"
#include "render/window/kept.h"

namespace {
bool chosen = false;
FrameDrawing drawing = FrameDrawing::Damage;
}  // namespace

FrameDrawing chooseDrawing(const char* renderer, const char* setting) {
    const FrameDrawing byRenderer = costsWhatItTouches(renderer) ? FrameDrawing::Damage : FrameDrawing::Kept;
    if (setting == nullptr) return byRenderer;
    const struct {
        const char* name;
        FrameDrawing drawing;
    } names[] = {{"damage", FrameDrawing::Damage}, {"kept", FrameDrawing::Kept},
                 {"straightforward", FrameDrawing::Straightforward}};
    for (const auto& n : names)
        if (std::strcmp(setting, n.name) == 0) return n.drawing;
    std::cerr << "BUBBLE_SHOOTER_DRAWING is \"" << setting
              << "\", none of damage, kept, straightforward: drawing as this renderer suggests, "
              << (byRenderer == FrameDrawing::Damage ? "damage" : "kept") << std::endl;
    return byRenderer;
}

void setFrameDrawing(FrameDrawing d) {
    drawing = d;
    chosen = true;
}

void onDisplay() {
    if (!chosen)
        setFrameDrawing(chooseDrawing(reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
                                      std::getenv("BUBBLE_SHOOTER_DRAWING")));
    if (drawing != FrameDrawing::Damage || !drawDamage()) {
        if (drawing == FrameDrawing::Straightforward)
            drawFrame();
        else
            drawKeptFrame();
        glutSwapBuffers();
        // A swap leaves the back buffer undefined.
        forgetPresentedFrame();
    }
    checkGLErrors("after drawing");
}
