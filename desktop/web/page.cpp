// The page's side of the game in a browser: its layout, its address, its
// full screen and the canvas's WebGL context.
#include "desktop/web/page.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <vector>

namespace {
const char* const CANVAS = "#canvas";

// Newer emscripten includes the runtime's string functions only for code
// that says it needs them; older has them all, and no way to say it.
#ifdef EM_JS_DEPS
EM_JS_DEPS(page, "$UTF8ToString,$stringToUTF8,$lengthBytesUTF8");
#endif

// clang-format off
EM_JS(double, viewportWidth, (), { return window.innerWidth; });
EM_JS(double, viewportHeight, (), { return window.innerHeight; });
EM_JS(int, inFullScreen, (), { return document.fullscreenElement ? 1 : 0; });
// The option's value written to `out` (at most size bytes with its end);
// its length in bytes, or -1 where the address does not name it.
EM_JS(int, addressOption, (const char* name, char* out, int size), {
    var value = new URLSearchParams(window.location.search).get(UTF8ToString(name));
    if (value === null) return -1;
    stringToUTF8(value, out, size);
    return lengthBytesUTF8(value);
});
// The page, not the canvas, goes to full screen, so that the canvas can be
// sized to it as to any other viewport.
EM_JS(void, requestPageFullScreen, (), {
    var page = document.documentElement;
    if (page.requestFullscreen) page.requestFullscreen().catch(function() {});
});
EM_JS(void, exitPageFullScreen, (), {
    if (document.fullscreenElement && document.exitFullscreen) document.exitFullscreen().catch(function() {});
});
// clang-format on
}  // namespace

PageView readPage() {
    PageView page;
    page.width = viewportWidth();
    page.height = viewportHeight();
    page.pixelRatio = emscripten_get_device_pixel_ratio();
    if (!(page.pixelRatio > 0)) page.pixelRatio = 1;
    page.fullScreen = inFullScreen() != 0;
    return page;
}

bool pageOption(const char* name, std::string& value) {
    std::vector<char> text(64);
    int length = addressOption(name, text.data(), static_cast<int>(text.size()));
    if (length < 0) return false;
    if (length >= static_cast<int>(text.size())) {
        text.resize(static_cast<std::size_t>(length) + 1);
        length = addressOption(name, text.data(), static_cast<int>(text.size()));
    }
    value.assign(text.data(), static_cast<std::size_t>(length));
    return true;
}

void sizeCanvas(int width, int height, double pixelRatio) {
    emscripten_set_canvas_element_size(CANVAS, width, height);
    emscripten_set_element_css_size(CANVAS, width / pixelRatio, height / pixelRatio);
}

void askForFullScreen() { requestPageFullScreen(); }

void leaveFullScreenPage() { exitPageFullScreen(); }

bool makeDrawingContext() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 1;
    attributes.minorVersion = 0;
    // The drawing is the desktop's pixel for pixel: no smoothing of edges, no
    // alpha to blend the canvas with the page, and no buffers it does not use.
    attributes.alpha = false;
    attributes.depth = false;
    attributes.stencil = false;
    attributes.antialias = false;
    attributes.premultipliedAlpha = false;
    // What was drawn stays from one frame to the next, so that a frame can
    // draw again only what changed.
    attributes.preserveDrawingBuffer = true;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(CANVAS, &attributes);
    return context > 0 && emscripten_webgl_make_context_current(context) == EMSCRIPTEN_RESULT_SUCCESS;
}
