// The browser's frame benchmark page: one kind of frame (bench/frame_kinds.h)
// drawn every animation frame in a canvas the size of the browser's window,
// by the game's WebGL drawing, by the same drawing made to draw the whole
// board every frame, or by a bare page that only clears its canvas. The
// page counts its frames and the time it spends in each; run.py reads them.
// Checked, it compares each frame of the game's drawing with the same frame
// drawn whole.
#include <GLES2/gl2.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <vector>

#include "app/shell.h"
#include "bench/frame_kinds.h"
#include "render/picture/frame.h"
#include "render/webgl/webgl.h"

namespace {
// clang-format off
// A setting of the page's address (index.html reads them), 0 where absent.
EM_JS(int, benchSetting, (const char* name), {
    return Number(new URLSearchParams(location.search).get(UTF8ToString(name)) || 0);
});
// One frame drawn, with the time it took and its draw calls.
EM_JS(void, reportFrame, (double spent, int calls), { benchFrame(spent, calls); });
// The pixels in which a frame drawn again in part differs from it drawn whole.
EM_JS(void, reportCheck, (int differing), { benchCheck(differing); });
// clang-format on

// Check draws the game's frames as Game does, and each again whole with no
// kept board, and counts the pixels in which the two differ: drawing in
// part is only a way to the same picture.
enum class Mode { Game, Whole, Bare, Check };

Mode mode = Mode::Game;
const FrameKind* kind = &FRAME_KINDS[0];
FrameList list;
std::vector<unsigned char> inPart;
std::vector<unsigned char> whole;

void readCanvas(std::vector<unsigned char>& pixels) {
    pixels.resize(static_cast<std::size_t>(windowWidth) * static_cast<std::size_t>(windowHeight) * 4);
    glReadPixels(0, 0, windowWidth, windowHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

int differing() {
    readCanvas(inPart);
    forgetDrawnFrame();
    forgetKeptBoard();
    drawFrameWebGL(list);
    readCanvas(whole);
    int count = 0;
    for (std::size_t i = 0; i < whole.size(); i += 4)
        count += inPart[i] != whole[i] || inPart[i + 1] != whole[i + 1] || inPart[i + 2] != whole[i + 2];
    return count;
}

void frame() {
    const double start = emscripten_get_now();
    int calls = 1;
    if (mode == Mode::Bare) {
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    } else {
        if (!kind->step()) {
            kind->start();
            kind->step();
        }
        if (mode == Mode::Whole) {
            forgetDrawnFrame();
            forgetKeptBoard();
        }
        listFrame(FrameRecord{game, windowWidth, windowHeight, colourMarks, pixelsPerUnit}, list);
        drawFrameWebGL(list);
        calls = lastWebGLFrame().drawCalls;
        if (mode == Mode::Check) reportCheck(differing());
    }
    const double spent = emscripten_get_now() - start;
    reportFrame(spent, calls);
}
}  // namespace

int main() {
    mode = static_cast<Mode>(benchSetting("mode"));
    kind = &FRAME_KINDS[benchSetting("kind") % 4];
    windowWidth = benchSetting("width");
    windowHeight = benchSetting("height");
    emscripten_set_canvas_element_size("#canvas", windowWidth, windowHeight);
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.alpha = false;
    attributes.depth = false;
    attributes.stencil = false;
    attributes.antialias = false;
    attributes.premultipliedAlpha = false;
    // The bare page lets the browser swap; the game keeps its pixels.
    attributes.preserveDrawingBuffer = mode != Mode::Bare;
    attributes.majorVersion = 1;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context("#canvas", &attributes);
    if (context <= 0 || emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS) return 1;
    if (mode != Mode::Bare) {
        if (!initWebGL()) return 1;
        game.fitWindow(windowWidth, windowHeight);
        kind->start();
    }
    emscripten_set_main_loop(frame, 0, 0);
    return 0;
}
