#pragma once
// What the root window says of the window manager, on X11.
#include <X11/Xlib.h>

// A window manager names a window of its own in the root window's
// _NET_SUPPORTING_WM_CHECK, and that window names itself. Killed or crashed,
// it leaves the root naming a window that is gone, for as long as any other
// client keeps the server up.
enum class WindowManagerState {
    Absent,    // the root names no window
    Running,   // the window it names exists
    Vanished,  // the window it names is gone
};
WindowManagerState windowManagerOf(Display* display);

// Whether the window manager lists this hint among those it supports
// (_NET_SUPPORTED).
bool windowManagerSupports(Display* display, const char* hint);

// freeglut asks the named window about itself in glutInit and ends the
// program when it is gone (an X error, or, with the error ignored, a failed
// request that freeglut takes for an internal one). Called before glutInit,
// on a connection to the display glutInit opens (none: nothing to do), this
// takes such a name off the root, as the window manager would have on ending
// cleanly, so the game starts as on a display with no window manager and
// takes its window to full screen itself. Where the named window exists,
// nothing changes.
void forgetVanishedWindowManager(Display* display);
