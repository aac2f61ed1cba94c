// Window properties read on X11, with a vanished window told from an empty
// property.
#include "desktop/x11/properties.h"

#include <X11/Xproto.h>

namespace {
// The one error a reading may meet: BadWindow for the property request it
// just sent. Every other error, whichever request it answers, goes to the
// handler that was there before, which is put back at once.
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
}  // namespace

PropertyItems readProperty(Display* display, Window window, Atom name, Atom type) {
    PropertyItems read;
    if (display == nullptr || window == None || name == None) return read;
    askedWindowGone = false;
    askedSerial = NextRequest(display);
    previousHandler = XSetErrorHandler(onError);
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // A round trip: an error for it has arrived when it returns.
    const int status = XGetWindowProperty(display, window, name, 0, 1 << 16, False, type, &actualType, &format,
                                          &count, &after, &data);
    XSetErrorHandler(previousHandler);
    read.windowGone = askedWindowGone;
    if (status == Success && actualType == type && format == 32 && data != nullptr) {
        // Xlib hands 32-bit items over as longs.
        const unsigned long* values = reinterpret_cast<const unsigned long*>(data);
        read.items.assign(values, values + count);
    }
    if (data) XFree(data);
    return read;
}

std::vector<unsigned long> rootProperty(Display* display, const char* name, Atom type) {
    if (display == nullptr) return {};
    return readProperty(display, DefaultRootWindow(display), knownAtom(display, name), type).items;
}

Atom knownAtom(Display* display, const char* name) { return XInternAtom(display, name, True); }
