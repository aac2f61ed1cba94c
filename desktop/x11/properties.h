#pragma once
// Reading a window's properties on X11: the one place that does, for the
// root window's and for windows that may be gone.
#include <X11/Xlib.h>

#include <vector>

struct PropertyItems {
    // The window asked about no longer exists (BadWindow).
    bool windowGone = false;
    // Its 32-bit items, empty when it has no property of that name and type.
    std::vector<unsigned long> items;
};

// A property of 32-bit items (cardinals, atoms, windows) of a window that
// may have vanished: BadWindow for this one request is caught and said, and
// every other error goes to the handler that was there before. A round trip.
PropertyItems readProperty(Display* display, Window window, Atom name, Atom type);

// The same of the root window, which cannot vanish; none where the atom is
// not yet known to the server.
std::vector<unsigned long> rootProperty(Display* display, const char* name, Atom type);

// An atom the server already knows, None where no client has named it: no
// property can then carry it.
Atom knownAtom(Display* display, const char* name);
