// The display callback: one frame of the global game, from the drawing
// chosen for this renderer to the window. The one file of the drawing that
// reads the shell's globals.
#include "render/render.h"

#include <GL/glut.h>

#include <cstdlib>
#include <iostream>

#include "app/shell.h"

namespace {
// The display callback's own: the drawing chosen at the first frame, and
// the state of every drawing.
struct Display {
    bool chosen = false;
    FrameDrawing drawing = FrameDrawing::Damage;
    DrawingState state;
};
Display display;

// Everything a frame is drawn from, read from the globals.
FrameRecord theFrame() { return {game, windowWidth, windowHeight, colourMarks, pixelsPerUnit}; }
}  // namespace

FrameDrawing chooseDrawing(const char* renderer, const char* setting) {
    const FrameDrawing byRenderer = costsWhatItTouches(renderer) ? FrameDrawing::Damage : FrameDrawing::Kept;
    if (setting == nullptr) return byRenderer;
    FrameDrawing named = byRenderer;
    if (drawingNamed(setting, named)) return named;
    std::cerr << "BUBBLE_SHOOTER_DRAWING is \"" << setting << "\", none of";
    for (const char* name : DRAWING_NAMES) std::cerr << (name == DRAWING_NAMES[0] ? " " : ", ") << name;
    std::cerr << ": drawing as this renderer suggests, " << drawingName(byRenderer) << std::endl;
    return byRenderer;
}

void setFrameDrawing(FrameDrawing d) {
    display.drawing = d;
    display.chosen = true;
}

void onDisplay() {
    if (!display.chosen)
        setFrameDrawing(chooseDrawing(reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
                                      std::getenv("BUBBLE_SHOOTER_DRAWING")));
    showFrame(theFrame(), display.drawing, display.state);
    checkGLErrors("after drawing");
}

void onWindowStatus(int status) { windowStatusChanged(display.state, status); }

void drawScene() {
    FrameList list;
    listFrame(theFrame(), list);
    drawPlay(list);
}

void drawShotsIndicator() { shotsIndicatorOf(game).draw(colourMarks); }

void drawEndScreen() {
    std::vector<TextLine> lines;
    const FrameRecord frame = theFrame();
    listEndScreen(static_cast<double>(frame.width) / frame.pixelsPerUnit,
                  static_cast<double>(frame.height) / frame.pixelsPerUnit, lines);
    drawEndLines(lines, frame.pixelsPerUnit);
}
