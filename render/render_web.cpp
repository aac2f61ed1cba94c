// The display callback in a browser: the frame of the global game, listed
// once and drawn with WebGL. The one file of the web's drawing that reads
// the shell's globals.
#include "render/render_web.h"

#include "app/shell.h"
#include "render/webgl/webgl.h"

namespace {
FrameList list;
}  // namespace

bool startDrawing() { return initWebGL(); }

void onDisplay() {
    listFrame(FrameRecord{game, windowWidth, windowHeight, colourMarks, pixelsPerUnit}, list);
    drawFrameWebGL(list);
}
