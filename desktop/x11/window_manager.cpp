// The window manager as the root window names it: running, vanished or
// none, what it supports, and the mend for a vanished one.
#include "desktop/x11/window_manager.h"

#include <GL/glx.h>
#include <X11/Xatom.h>

#include <algorithm>

#include "desktop/desktop.h"
#include "desktop/x11/properties.h"

WindowManagerState windowManagerOf(Display* display) {
    if (!display) return WindowManagerState::Absent;
    const Atom check = knownAtom(display, "_NET_SUPPORTING_WM_CHECK");
    const auto named = readProperty(display, DefaultRootWindow(display), check, XA_WINDOW).items;
    if (named.size() != 1 || named[0] == None) return WindowManagerState::Absent;
    return readProperty(display, named[0], check, XA_WINDOW).windowGone ? WindowManagerState::Vanished
                                                                        : WindowManagerState::Running;
}

bool windowManagerSupports(Display* display, const char* hint) {
    const Atom wanted = knownAtom(display, hint);
    if (wanted == None) return false;
    const auto hints = rootProperty(display, "_NET_SUPPORTED", XA_ATOM);
    return std::find(hints.begin(), hints.end(), wanted) != hints.end();
}

void forgetVanishedWindowManager(Display* display) {
    if (!display) return;  // glutInit says so
    const Atom check = knownAtom(display, "_NET_SUPPORTING_WM_CHECK");
    if (check != None) {
        // With the server grabbed, no window manager can start and set its
        // own name between the question and the answer.
        XGrabServer(display);
        if (windowManagerOf(display) == WindowManagerState::Vanished)
            XDeleteProperty(display, DefaultRootWindow(display), check);
        XUngrabServer(display);
    }
    XFlush(display);
}

// Whether a window manager takes windows to full screen itself: the root
// window names the window manager's own window, and the hints it lists as
// supported include the full-screen state. freeglut asks the same when it
// starts, and where the answer is no it resizes the window itself. (freeglut
// also asks the named window to name itself; asked of a window that is gone,
// left named by a window manager that has ended, that would end the program
// with an X error, so this asks only the root.)
bool windowManagerDoesFullScreen() {
    Display* display = glXGetCurrentDisplay();
    if (!display) return false;
    if (rootProperty(display, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW).size() != 1) return false;
    return windowManagerSupports(display, "_NET_WM_STATE_FULLSCREEN");
}
