// The page's keys, pointer and touches, read through the browser's own
// events, which give the pointer where it is now (emscripten's GLUT hands
// its motion callbacks the position before). They act as the desktop's
// keys and mouse do; a finger aims while it is down and fires as it lifts.
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <cstring>

#include "app/aim.h"
#include "app/fatal_error.h"
#include "app/play.h"
#include "app/shell.h"
#include "app/web/web_shell.h"
#include "desktop/web/page.h"

namespace {
const char* const CANVAS = "#canvas";

// A position on the canvas in CSS pixels, in the canvas's pixels.
int canvasPixel(long css) { return static_cast<int>(std::floor(css * readPage().pixelRatio)); }

bool is(const EmscriptenKeyboardEvent* e, const char* key) { return std::strcmp(e->key, key) == 0; }

// Whether the key acted; an act stops the browser's own use of it (arrows
// scrolling the page). Only the lower-case letters act, as on the desktop;
// a key held with Ctrl, Alt or Meta is the browser's (a reload, a new tab).
EM_BOOL onKeyDown(int, const EmscriptenKeyboardEvent* e, void*) {
    if (e->ctrlKey || e->altKey || e->metaKey) return EM_FALSE;
    const double turn = e->shiftKey ? FINE_KEY_TURN : KEY_TURN;
    if (is(e, "q")) endGame();
    if (is(e, "Escape")) {
        // In full screen Escape is the browser's, which leaves it.
        if (fullScreen || readPage().fullScreen) return EM_FALSE;
        endGame();
    }
    if (is(e, "f")) {
        toggleFullScreen();
    } else if (is(e, "r")) {
        game.reset();
    } else if (is(e, "t")) {
        game.aimAid = !game.aimAid;
    } else if (is(e, "ArrowLeft")) {
        game.cannon.angle = turnedAim(game.cannon, windowWidth, windowHeight, turn, pixelsPerUnit);
    } else if (is(e, "ArrowRight")) {
        game.cannon.angle = turnedAim(game.cannon, windowWidth, windowHeight, -turn, pixelsPerUnit);
    } else if (is(e, "ArrowUp")) {
        // Once a press, however long it is held.
        if (!e->repeat) fireWhilePlaying();
    } else if (is(e, "ArrowDown")) {
        game.cannon.angle = 90;
    } else {
        return EM_FALSE;
    }
    return EM_TRUE;
}

EM_BOOL onMouseMove(int, const EmscriptenMouseEvent* e, void*) {
    aimAt(canvasPixel(e->targetX), canvasPixel(e->targetY));
    return EM_FALSE;
}

EM_BOOL onMouseDown(int, const EmscriptenMouseEvent* e, void*) {
    if (e->button == 0) fireWhilePlaying();
    return EM_FALSE;
}

// The finger that aims: the first down, until it lifts; others are ignored.
bool fingerDown = false;
int finger = 0;

// The aiming finger's point among those that changed, or null.
const EmscriptenTouchPoint* aimingPoint(const EmscriptenTouchEvent* e) {
    for (int i = 0; i < e->numTouches; ++i)
        if (e->touches[i].isChanged && e->touches[i].identifier == finger) return &e->touches[i];
    return nullptr;
}

// Every touch on the canvas is the game's: the page neither scrolls nor
// zooms under it, nor makes mouse events of it, which would fire twice.
EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void*) {
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART && !fingerDown) {
        for (int i = 0; i < e->numTouches; ++i) {
            if (!e->touches[i].isChanged) continue;
            fingerDown = true;
            finger = e->touches[i].identifier;
            break;
        }
    }
    if (!fingerDown) return EM_TRUE;
    const EmscriptenTouchPoint* point = aimingPoint(e);
    if (point == nullptr) return EM_TRUE;
    if (type == EMSCRIPTEN_EVENT_TOUCHCANCEL) {
        fingerDown = false;
        return EM_TRUE;
    }
    aimAt(canvasPixel(point->targetX), canvasPixel(point->targetY));
    if (type == EMSCRIPTEN_EVENT_TOUCHEND) {
        fingerDown = false;
        fireWhilePlaying();
    }
    return EM_TRUE;
}
}  // namespace

void listenToPage() {
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, onKeyDown);
    emscripten_set_mousemove_callback(CANVAS, nullptr, EM_TRUE, onMouseMove);
    emscripten_set_mousedown_callback(CANVAS, nullptr, EM_TRUE, onMouseDown);
    emscripten_set_touchstart_callback(CANVAS, nullptr, EM_TRUE, onTouch);
    emscripten_set_touchmove_callback(CANVAS, nullptr, EM_TRUE, onTouch);
    emscripten_set_touchend_callback(CANVAS, nullptr, EM_TRUE, onTouch);
    emscripten_set_touchcancel_callback(CANVAS, nullptr, EM_TRUE, onTouch);
}

void endGame() { endProcess(0); }
