// The display in a browser: the frame the shell hands over, listed once and
// drawn with WebGL.
#include "render/render_web.h"

#include "render/webgl/webgl.h"

namespace {
FrameList list;
}  // namespace

bool startDrawing() { return initWebGL(); }

void onDisplay(const FrameRecord& frame) {
    listFrame(frame, list);
    drawFrameWebGL(list);
}
