// Pointer motions on Windows, told to the game only when the pointer moves,
// as X tells them. Windows also sends a window a mouse move when the window
// itself appears, moves or changes size under a still pointer (so that it
// may set its cursor): when the game's window opens under the pointer, that
// one comes before freeglut's first reshape, while the cannon still stands
// at the scene's corner, and the first frame aimed where the pointer is not;
// entering full screen, it turned the barrel with nobody touching the mouse.
// On X no motion comes then, and the barrel starts level. So freeglut's
// window procedure is given a filter in front of it that drops a mouse move
// at the screen position of the one before.
#include <windows.h>

#include "desktop/desktop.h"

namespace {
WNDPROC freeglutsProcedure = nullptr;
POINT lastPointer{0, 0};

LRESULT CALLBACK dropStillMotions(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_MOUSEMOVE) {
        // The client position, signed: a captured pointer may be left of or
        // above the window.
        POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        ClientToScreen(window, &at);
        if (at.x == lastPointer.x && at.y == lastPointer.y) return 0;
        lastPointer = at;
    }
    return IsWindowUnicode(window) ? CallWindowProcW(freeglutsProcedure, window, message, wParam, lParam)
                                   : CallWindowProcA(freeglutsProcedure, window, message, wParam, lParam);
}
}  // namespace

void useCorePointerEvents() {
    const HWND window = WindowFromDC(wglGetCurrentDC());
    if (window == nullptr || freeglutsProcedure != nullptr) return;
    // Where the pointer waits as the window opens: a move there is none.
    if (!GetCursorPos(&lastPointer)) lastPointer = POINT{-1, -1};
    const auto filter = reinterpret_cast<LONG_PTR>(dropStillMotions);
    freeglutsProcedure = reinterpret_cast<WNDPROC>(IsWindowUnicode(window)
                                                       ? SetWindowLongPtrW(window, GWLP_WNDPROC, filter)
                                                       : SetWindowLongPtrA(window, GWLP_WNDPROC, filter));
}
