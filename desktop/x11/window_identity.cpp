// Tells the desktop whose window the game's is, so that task bars group it
// under the game's own entry (WM_CLASS, matching StartupWMClass of the
// desktop entry), launch feedback ends when it appears (_NET_WM_PID) and
// window switchers show the game's icon (_NET_WM_ICON). GLUT sets none of
// these.

#include <GL/glx.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <vector>

#include "desktop/desktop.h"
#include "desktop/x11/window_icon.h"

void identifyWindow() {
    // freeglut draws straight into its X window, so the current drawable is
    // the window itself.
    Display* const display = glXGetCurrentDisplay();
    const Window window = glXGetCurrentDrawable();
    if (!display || !window) return;

    char instance[] = "bubble-shooter";
    char windowClass[] = "Bubble-shooter";
    XClassHint hint;
    hint.res_name = instance;
    hint.res_class = windowClass;
    XSetClassHint(display, window, &hint);

    // Format-32 properties travel as arrays of long, whatever its width.
    const long pid = getpid();
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&pid), 1);
    const std::vector<long> icon(WINDOW_ICON, WINDOW_ICON + WINDOW_ICON_LENGTH);
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_ICON", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(icon.data()),
                    static_cast<int>(icon.size()));

    // A window manager reads WM_CLASS when it takes a window on, and
    // glutCreateWindow has shown the window already, before it had a class.
    // Withdrawn and shown again, the window is taken on afresh, with its
    // class; no frame has been drawn yet, and it keeps its place and size.
    XWithdrawWindow(display, window, DefaultScreen(display));
    XMapWindow(display, window);
    XFlush(display);
}
