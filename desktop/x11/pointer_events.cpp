// freeglut asks the X server for the extended (XInput 2) pointer events on
// every window it creates, and turns each one it reads back into the core
// event the server would otherwise have sent. The game reads nothing those
// events add (several pointers, fractions of a pixel), and they cost memory:
// when a drag ends outside the window, the server sends the client that held
// the pointer a crossing event of the root window, and freeglut drops the
// events of windows not its own without freeing the 188-byte block that
// libXi allocated for each. So the selection is
// cleared: the server then sends motion, buttons and crossings as core
// events, which freeglut hands to the same callbacks without allocating.
// Keys come as core events either way.
#include "desktop/desktop.h"

#include <GL/glx.h>
#include <X11/extensions/XInput2.h>

void useCorePointerEvents() {
    Display* display = glXGetCurrentDisplay();
    const GLXDrawable window = glXGetCurrentDrawable();
    if (display == nullptr || window == None) return;
    // An all-clear mask for the devices freeglut selected for.
    unsigned char none[XIMaskLen(XI_LASTEVENT)] = {};
    XIEventMask mask{XIAllMasterDevices, static_cast<int>(sizeof none), none};
    XISelectEvents(display, window, &mask, 1);
}
