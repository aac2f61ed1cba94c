// The display callback in a browser: the frame of the global game, listed
// once and drawn with WebGL. The one file of the web's drawing that reads
// the shell's globals.
#include "render/render_web.h"

#include "app/shell.h"
#include "render/picture/frame.h"

#if __has_include("render/webgl/webgl.h")
#include "render/webgl/webgl.h"
#else
// Until the WebGL drawing of the list is in: the frame's clear alone.
#include <GLES2/gl2.h>

extern "C" {
void* glutBitmapHelvetica18 = nullptr;
}
bool initWebGL() { return true; }
void drawFrameWebGL(const FrameList& list) {
    glViewport(0, 0, list.width, list.height);
    glClearColor(list.clear[0], list.clear[1], list.clear[2], 1);
    glClear(GL_COLOR_BUFFER_BIT);
}
#endif

namespace {
FrameList list;
}  // namespace

bool startDrawing() { return initWebGL(); }

void onDisplay() {
    listFrame(FrameRecord{game, windowWidth, windowHeight, colourMarks, pixelsPerUnit}, list);
    drawFrameWebGL(list);
}
