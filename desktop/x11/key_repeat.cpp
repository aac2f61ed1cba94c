// By default the X server repeats a held key as a release and a press, and
// freeglut hands both on like any other, unless told to drop every repeat,
// which would stop Left and Right turning on as they are held. Told so per
// connection, the server leaves the release out, and the game can tell a
// repeat from a new press: it comes with no release before it. (Peeking at
// the event queue for the press that follows a repeat's release does not
// do: a player's quick release and press, or a slow frame, queue the same.)
#include "desktop/desktop.h"

#include <GL/glx.h>
#include <X11/XKBlib.h>

bool askForRepeatsAsPresses() {
    Display* display = glXGetCurrentDisplay();
    if (display == nullptr) return false;
    Bool supported = False;
    XkbSetDetectableAutoRepeat(display, True, &supported);
    return supported;
}
