/*
 * Acts as a second X client beside the program under test: it finds windows, reads their
 * properties and pixels, and feeds in pointer and key events through the XTest extension. All
 * methods share the one connection that the constructor opens. Requests that change something end
 * in sync(), so the server has handled them when the method returns, though the program may not
 * yet have reacted. Failed requests on a window yield empty results, because the error handler
 * swallows X errors.
 */
#include "tests/support/x_client.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <stdexcept>

namespace {
// Requests on a window that has just gone (the program ended, or is ending)
// are part of what the tests do; the default handler would end the test.
int ignoreXErrors(Display*, XErrorEvent*) { return 0; }

// A window without a name gives an empty string. Xlib allocates the name, so it is copied and then
// freed with XFree.
std::string titleOf(Display* dpy, Window w) {
    char* name = nullptr;
    std::string title;
    if (XFetchName(dpy, w, &name) && name) title = name;
    if (name) XFree(name);
    return title;
}
}  // namespace

std::string toString(const Rgb& c) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "(%d, %d, %d)", c.r, c.g, c.b);
    return buf;
}

// Allows a difference of 2 in each channel, for rounding: (100, 50, 0) matches (102, 48, 0) but
// not (103, 50, 0).
bool looksLike(const Rgb& seen, const Rgb& colour) {
    return std::abs(seen.r - colour.r) <= 2 && std::abs(seen.g - colour.g) <= 2 &&
           std::abs(seen.b - colour.b) <= 2;
}

// Rounds to the nearest step instead of cutting off: 0.5 * 255 = 127.5 becomes 128.
Rgb rgbOf(const float colour[3]) {
    return {static_cast<int>(std::lround(colour[0] * 255)),
            static_cast<int>(std::lround(colour[1] * 255)),
            static_cast<int>(std::lround(colour[2] * 255))};
}

// Gives -1 in each channel, which no real pixel has, both outside the image and for a pixel that
// capture() could not read. Otherwise it splits 0xRRGGBB: 0x12FF80 becomes (18, 255, 128).
Rgb Image::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {-1, -1, -1};
    const std::uint32_t p = pixels[static_cast<size_t>(y) * width + x];
    // Tested before the split, which would turn the marker into an ordinary colour.
    if (p == OFF_SCREEN) return {-1, -1, -1};
    return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
            static_cast<int>(p & 0xFF)};
}

// Scene coordinates grow upwards from the bottom left corner, image rows downwards from the top,
// so y is flipped. With a unit of 2 and a height of 600, scene (10, 0) is pixel (20, 599), the
// bottom row.
Rgb Image::scene(double x, double y) const {
    return at(static_cast<int>(std::floor(x * unit)), height - 1 - static_cast<int>(std::floor(y * unit)));
}

XClient::XClient(const std::string& display) {
    dpy_ = XOpenDisplay(display.c_str());
    if (!dpy_) throw std::runtime_error("cannot open display " + display);
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(dpy_, &event, &error, &major, &minor)) {
        // The destructor does not run for a constructor that throws, so the connection is closed
        // here.
        XCloseDisplay(dpy_);
        throw std::runtime_error("the X server has no XTest extension");
    }
    // Xlib keeps one error handler for the whole process, so this holds for every connection in
    // it, not just this one.
    XSetErrorHandler(ignoreXErrors);
}

XClient::~XClient() {
    if (dpy_) XCloseDisplay(dpy_);
}

Rect XClient::screen() const {
    const int s = DefaultScreen(dpy_);
    return {0, 0, DisplayWidth(dpy_, s), DisplayHeight(dpy_, s)};
}

XWindow XClient::root() const { return DefaultRootWindow(dpy_); }

namespace {
// Searches depth first and returns 0 when nothing matches. It has to descend because a window
// manager usually puts a program's window inside a frame of its own, so it is no longer a direct
// child of the root.
XWindow findIn(Display* dpy, Window parent, const std::string& title) {
    Window root = 0, up = 0, *children = nullptr;
    unsigned int count = 0;
    XWindow found = 0;
    if (!XQueryTree(dpy, parent, &root, &up, &children, &count)) return 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
        XWindowAttributes a;
        // A window that is not viewable is passed over with everything below it, so a window is
        // found only once it is really shown. One that vanished since XQueryTree fails here and is
        // skipped too.
        if (!XGetWindowAttributes(dpy, children[i], &a) || a.map_state != IsViewable) continue;
        found = titleOf(dpy, children[i]) == title ? children[i] : findIn(dpy, children[i], title);
    }
    if (children) XFree(children);
    return found;
}
}  // namespace

XWindow XClient::findWindow(const std::string& title) { return findIn(dpy_, root(), title); }

std::vector<unsigned long> XClient::property(XWindow window, const std::string& name) {
    return items32(window, name, AnyPropertyType);
}

// False has the server create the atom if it does not exist yet, so a name that nobody has used
// still gives a usable value.
unsigned long XClient::atom(const std::string& name) { return XInternAtom(dpy_, name.c_str(), False); }

void XClient::askWindowManager(XWindow window, const std::string& message,
                               const std::array<long, 5>& data) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = window;
    e.xclient.message_type = atom(message);
    e.xclient.format = 32;
    for (int i = 0; i < 5; ++i) e.xclient.data.l[i] = data[i];
    // Sent to the root window with these two masks, as the window manager conventions require: the
    // manager selects them on the root and so receives the message, while `window` inside the
    // event says which window is meant.
    XSendEvent(dpy_, root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    sync();
}

// The position is that of the window's top left corner on the screen. The x and y among the
// attributes would not do, being relative to the parent, which may be a window manager's frame. A
// window that has gone gives an empty Rect.
Rect XClient::geometry(XWindow window) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(dpy_, window, &a)) return {};
    int x = 0, y = 0;
    Window child = 0;
    if (!XTranslateCoordinates(dpy_, window, DefaultRootWindow(dpy_), 0, 0, &x, &y, &child))
        return {};
    return {x, y, a.width, a.height};
}

// The image has the size of the whole window, whatever part of it is on the screen. It stays empty
// when the window is not viewable, lies wholly off the screen or cannot be read, so callers should
// check empty() first.
Image XClient::capture(XWindow window) {
    Image image;
    XWindowAttributes a;
    if (!XGetWindowAttributes(dpy_, window, &a) || a.map_state != IsViewable) return image;
    // Only the part on the screen can be read (a window can be moved partly
    // off it); the rest is marked.
    const Rect g = geometry(window);
    const Rect s = screen();
    // The visible part in window coordinates, with x1 and y1 exclusive. A window 400 wide at x =
    // -50 on a screen 1024 wide gives x0 = 50 and x1 = min(400, 1074) = 400, so 350 columns are
    // read.
    const int x0 = std::max(0, -g.x), y0 = std::max(0, -g.y);
    const int x1 = std::min(g.width, s.width - g.x), y1 = std::min(g.height, s.height - g.y);
    if (x1 <= x0 || y1 <= y0) return image;
    XImage* x = XGetImage(dpy_, window, x0, y0, static_cast<unsigned>(x1 - x0),
                          static_cast<unsigned>(y1 - y0), AllPlanes, ZPixmap);
    if (!x) return image;
    image.width = a.width;
    image.height = a.height;
    image.pixels.assign(static_cast<size_t>(a.width) * a.height, Image::OFF_SCREEN);
    // The XImage starts at the visible corner, so x0 and y0 are added back to place each pixel
    // where it is in the window. The mask keeps the 24 colour bits that Image::at() splits.
    for (int row = 0; row < x->height; ++row)
        for (int col = 0; col < x->width; ++col)
            image.pixels[static_cast<size_t>(row + y0) * a.width + col + x0] =
                static_cast<std::uint32_t>(XGetPixel(x, col, row) & 0xFFFFFF);
    XDestroyImage(x);
    return image;
}

// Replaces the whole resource string on the root window. Xlib reads it when a client connects, so
// it must be set before the program starts.
void XClient::setResources(const std::string& resources) {
    XChangeProperty(dpy_, root(), XA_RESOURCE_MANAGER, XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(resources.data()), static_cast<int>(resources.size()));
    sync();
}

void XClient::resize(XWindow window, int width, int height) {
    // A window manager may intercept this request and choose another size, so the new size need
    // not be in force when sync() returns; geometry() tells what it became.
    XResizeWindow(dpy_, window, static_cast<unsigned>(width), static_cast<unsigned>(height));
    sync();
}

void XClient::focus(XWindow window) {
    // The server refuses the focus to a window that is not viewable, and that error is swallowed,
    // so the window must be shown first.
    XSetInputFocus(dpy_, window, RevertToPointerRoot, CurrentTime);
    sync();
}

void XClient::movePointer(int x, int y) {
    XTestFakeMotionEvent(dpy_, DefaultScreen(dpy_), x, y, CurrentTime);
    sync();
}

// Takes a position inside the window, from its top left corner. The window's place is asked anew
// at each call, so a window that has moved is still hit.
void XClient::movePointerIn(XWindow window, int x, int y) {
    const Rect g = geometry(window);
    movePointer(g.x + x, g.y + y);
}

// Buttons have X's numbers: 1 is left, 2 middle, 3 right, and 4 and 5 are the wheel. The button
// stays down until releaseButton().
void XClient::pressButton(int button) {
    XTestFakeButtonEvent(dpy_, static_cast<unsigned>(button), True, CurrentTime);
    sync();
}

void XClient::releaseButton(int button) {
    XTestFakeButtonEvent(dpy_, static_cast<unsigned>(button), False, CurrentTime);
    sync();
}

void XClient::click(int button) {
    pressButton(button);
    releaseButton(button);
}

namespace {
KeyCode keyOf(Display* dpy, unsigned long keysym) {
    const KeyCode code = XKeysymToKeycode(dpy, keysym);
    // Xlib returns 0 for a keysym that the keyboard map lacks. Throwing names the keysym, where a
    // faked event for key 0 would just be lost.
    if (code == 0) throw std::runtime_error("no key for keysym " + std::to_string(keysym));
    return code;
}
}  // namespace

void XClient::pressKeysym(unsigned long keysym, bool shift) {
    const KeyCode code = keyOf(dpy_, keysym);
    // Both keys are looked up before anything is pressed, so a missing one throws without leaving
    // Shift held down.
    const KeyCode shiftCode = keyOf(dpy_, XK_Shift_L);
    if (shift) XTestFakeKeyEvent(dpy_, shiftCode, True, CurrentTime);
    XTestFakeKeyEvent(dpy_, code, True, CurrentTime);
    XTestFakeKeyEvent(dpy_, code, False, CurrentTime);
    if (shift) XTestFakeKeyEvent(dpy_, shiftCode, False, CurrentTime);
    sync();
}

// The key stays down, and the server may repeat it, until releaseKeysym() is called with the same
// keysym.
void XClient::holdKeysym(unsigned long keysym) {
    XTestFakeKeyEvent(dpy_, keyOf(dpy_, keysym), True, CurrentTime);
    sync();
}

void XClient::releaseKeysym(unsigned long keysym) {
    XTestFakeKeyEvent(dpy_, keyOf(dpy_, keysym), False, CurrentTime);
    sync();
}

void XClient::type(char c) {
    // An upper-case letter is typed as its lower-case key with Shift: 'A' becomes keysym 0x61 with
    // shift true. This works because the keysyms of Latin-1 characters equal their character
    // codes.
    const bool shift = std::isupper(static_cast<unsigned char>(c));
    const KeySym sym = shift ? static_cast<KeySym>(std::tolower(static_cast<unsigned char>(c)))
                             : static_cast<KeySym>(static_cast<unsigned char>(c));
    pressKeysym(sym, shift);
}

// Sends the buffered requests and waits until the server has processed them. False keeps events
// already received in the queue.
void XClient::sync() { XSync(dpy_, False); }

// The instance name comes first, then the class; both are empty when the window has no such
// property.
std::pair<std::string, std::string> XClient::windowClass(XWindow window) {
    XClassHint hint{nullptr, nullptr};
    std::pair<std::string, std::string> names;
    if (XGetClassHint(dpy_, window, &hint)) {
        if (hint.res_name) names.first = hint.res_name;
        if (hint.res_class) names.second = hint.res_class;
    }
    if (hint.res_name) XFree(hint.res_name);
    if (hint.res_class) XFree(hint.res_class);
    return names;
}

std::vector<unsigned long> XClient::cardinals(XWindow window, const std::string& property) {
    return items32(window, property, XA_CARDINAL);
}

// Takes a property of any type as long as its items are bytes, so both STRING and UTF8_STRING
// work. The limit counts 32-bit units: 1 << 16 of them are 256 KiB.
std::string XClient::text(XWindow window, const std::string& property) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string value;
    if (XGetWindowProperty(dpy_, window, atom(property), 0, 1 << 16, False, AnyPropertyType, &type, &format,
                           &count, &after, &data) == Success &&
        format == 8 && data)
        value.assign(reinterpret_cast<const char*>(data), count);
    if (data) XFree(data);
    return value;
}

// Returns an empty list when the property is missing, has another type than the one asked for, or
// does not hold 32-bit items; a caller cannot tell these from a property with no items.
std::vector<unsigned long> XClient::items32(XWindow window, const std::string& property,
                                            unsigned long type) {
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> values;
    // Long enough for any icon a window would offer, in one request.
    if (XGetWindowProperty(dpy_, window, atom(property), 0, 1 << 22, False, type, &actualType,
                           &format, &count, &after, &data) == Success &&
        (type == AnyPropertyType || actualType == type) && format == 32 && data) {
        // Xlib hands 32-bit values over as longs.
        const long* longs = reinterpret_cast<const long*>(data);
        // Where long has 64 bits, a value with its top bit set arrives sign-extended: 0xFF102030
        // would read as 0xFFFFFFFFFF102030. The mask restores the 32 bits, so values compare equal
        // to atoms and window ids.
        for (unsigned long i = 0; i < count; ++i) values.push_back(static_cast<unsigned long>(longs[i]) & 0xFFFFFFFFul);
    }
    if (data) XFree(data);
    return values;
}
