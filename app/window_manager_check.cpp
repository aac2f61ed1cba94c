#include "app/window_manager_check.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace {
// The one error a question below may meet: BadWindow for the property
// request it just sent. Every other error, whichever request it answers,
// goes to the handler that was there before, which is put back at once.
XErrorHandler previousHandler = nullptr;
unsigned long askedSerial = 0;
bool askedWindowGone = false;

int onError(Display* display, XErrorEvent* error) {
    if (error->serial == askedSerial && error->error_code == BadWindow &&
        error->request_code == X_GetProperty) {
        askedWindowGone = true;
        return 0;
    }
    return previousHandler ? previousHandler(display, error) : 0;
}

struct Named {
    bool windowGone = false;  // the window asked about
    Window window = None;     // the one window it names, or None
};

// What a window's _NET_SUPPORTING_WM_CHECK names.
Named checkOf(Display* display, Window window, Atom check) {
    askedWindowGone = false;
    askedSerial = NextRequest(display);
    previousHandler = XSetErrorHandler(onError);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // A round trip: an error for it has arrived when it returns.
    const int status = XGetWindowProperty(display, window, check, 0, 1, False, XA_WINDOW, &type,
                                          &format, &count, &after, &data);
    XSetErrorHandler(previousHandler);
    Named named;
    named.windowGone = askedWindowGone;
    // Xlib hands 32-bit items over as longs.
    if (status == Success && type == XA_WINDOW && format == 32 && count == 1)
        named.window = *reinterpret_cast<const unsigned long*>(data);
    if (data) XFree(data);
    return named;
}
}  // namespace

void forgetVanishedWindowManager(Display* display) {
    if (!display) return;  // glutInit says so
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check != None) {
        // With the server grabbed, no window manager can start and set its
        // own name between the question and the answer.
        XGrabServer(display);
        const Window root = DefaultRootWindow(display);
        const Window named = checkOf(display, root, check).window;
        if (named != None && checkOf(display, named, check).windowGone) XDeleteProperty(display, root, check);
        XUngrabServer(display);
    }
    XFlush(display);
}
