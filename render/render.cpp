// The display callback: one frame of the global game, from the drawing
// chosen for this renderer to the window. The one file of the drawing that
// reads the shell's globals.
#include "render/render.h"

#include <GL/glut.h>

#include <cstdlib>
#include <cstring>
#include <iostream>

#include "app/shell.h"
#include "render/picture/scene.h"
#include "render/renderer.h"

namespace {
// The window's drawing: which way, chosen at the first frame, and the state
// of every way.
struct WindowDrawing {
    bool chosen = false;
    FrameDrawing drawing = FrameDrawing::Damage;
    Drawings drawings;
};
WindowDrawing window;

// Everything a frame is drawn from, read from the globals.
FrameRecord theFrame() { return {game, windowWidth, windowHeight, colourMarks, pixelsPerUnit}; }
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
    window.drawing = d;
    window.chosen = true;
}

void onDisplay() {
    if (!window.chosen)
        setFrameDrawing(chooseDrawing(reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
                                      std::getenv("BUBBLE_SHOOTER_DRAWING")));
    showFrame(theFrame(), window.drawing, window.drawings);
    checkGLErrors("after drawing");
}

void onWindowStatus(int state) { window.drawings.damage.windowStatus(state); }

void drawScene() {
    FrameList list;
    listFrame(theFrame(), list);
    drawScene(list);
}

void drawShotsIndicator() { drawShotsIndicator(game, colourMarks); }

void drawEndScreen() {
    std::vector<TextLine> lines;
    const FrameRecord frame = theFrame();
    listEndScreen(static_cast<double>(frame.width) / frame.pixelsPerUnit,
                  static_cast<double>(frame.height) / frame.pixelsPerUnit, lines);
    drawEndScreen(lines, frame.pixelsPerUnit);
}
