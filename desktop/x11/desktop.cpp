// The desktop before the window opens, on X11: the screen's size, the
// desktop's scale (GDK_SCALE or the X resource Xft.dpi, through which the
// desktops tell X programs their scale), and, where a window manager runs,
// the work area and the frame it will put around the game's window. One
// connection, opened before GLUT's and kept open until glutInit has its own.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xresource.h>
#include <X11/Xutil.h>
#include <poll.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "desktop/desktop.h"
#include "desktop/desktop_scale.h"
#include "desktop/x11/properties.h"
#include "desktop/x11/window_manager.h"

namespace {
// On a server with no other client, as one that xvfb-run has just started,
// closing this before glutInit has opened its own connection would end the
// server's last client, the server would reset, and GLUT's connection a
// moment later could meet the reset and fail ("failed to open display").
Display* before = nullptr;

// Xft.dpi in a string of X resources, as the resource manager matches it
// (so "*dpi" sets it too); empty when they do not set it.
std::string xftDpiOf(const char* resources) {
    if (resources == nullptr) return "";
    XrmInitialize();
    const XrmDatabase database = XrmGetStringDatabase(resources);
    if (database == nullptr) return "";
    std::string dpi;
    char* type = nullptr;
    XrmValue value{0, nullptr};
    if (XrmGetResource(database, "Xft.dpi", "Xft.Dpi", &type, &value) && value.addr != nullptr)
        dpi = value.addr;
    XrmDestroyDatabase(database);
    return dpi;
}

// The work area of the current desktop, as the window manager keeps it in
// _NET_WORKAREA: x, y, width and height for each of its desktops.
bool readWorkArea(Display* display, ScreenArea& area) {
    const auto areas = rootProperty(display, "_NET_WORKAREA", XA_CARDINAL);
    const auto current = rootProperty(display, "_NET_CURRENT_DESKTOP", XA_CARDINAL);
    std::size_t at = current.size() == 1 ? 4 * current[0] : 0;
    if (at + 4 > areas.size()) at = 0;
    if (areas.size() < 4) return false;
    // Cardinals, read as the signed pixels they stand for.
    area = {static_cast<int>(areas[at]), static_cast<int>(areas[at + 1]), static_cast<int>(areas[at + 2]),
            static_cast<int>(areas[at + 3])};
    return area.width > 0 && area.height > 0;
}

// How long a window manager that offers to say a frame's extents is waited
// for: it answers at once, but a machine under load may keep it from it.
constexpr std::chrono::milliseconds FRAME_ANSWER{1000};

// The frame the window manager will put around the game's window, asked of
// it for a window of the game's class, made for the question and never
// shown (_NET_REQUEST_FRAME_EXTENTS); none where it does not offer to say.
FrameExtents requestFrame(Display* display, const ScreenArea& window) {
    FrameExtents frame;
    if (!windowManagerSupports(display, "_NET_REQUEST_FRAME_EXTENTS")) return frame;
    const Window root = DefaultRootWindow(display);
    const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
    XSetWindowAttributes attributes{};
    attributes.event_mask = PropertyChangeMask;
    const Window probe = XCreateWindow(display, root, window.x, window.y, window.width, window.height, 0,
                                       CopyFromParent, InputOutput, CopyFromParent, CWEventMask, &attributes);
    // So that the window manager's rules for the game apply to it too.
    char instance[] = "bubble-shooter";
    char windowClass[] = "Bubble-shooter";
    XClassHint hint{instance, windowClass};
    XSetClassHint(display, probe, &hint);
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = probe;
    request.xclient.message_type = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
    request.xclient.format = 32;
    XSendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &request);
    XFlush(display);
    const auto deadline = std::chrono::steady_clock::now() + FRAME_ANSWER;
    for (bool answered = false; !answered;) {
        XEvent event;
        while (XCheckTypedWindowEvent(display, probe, PropertyNotify, &event))
            answered = answered || event.xproperty.atom == extents;
        if (answered) break;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                                std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, static_cast<int>(left.count()));
    }
    const auto sides = readProperty(display, probe, extents, XA_CARDINAL).items;
    if (sides.size() == 4)
        frame = {static_cast<int>(sides[0]), static_cast<int>(sides[1]), static_cast<int>(sides[2]),
                 static_cast<int>(sides[3])};
    XDestroyWindow(display, probe);
    XFlush(display);
    return frame;
}
}  // namespace

DesktopFacts readDesktop(const char* display, const ScreenArea& startWindow) {
    DesktopFacts desktop;
    releaseDesktop();
    before = XOpenDisplay(display);
    if (before == nullptr) return desktop;
    desktop.screenWidth = DisplayWidth(before, DefaultScreen(before));
    desktop.screenHeight = DisplayHeight(before, DefaultScreen(before));
    // The RESOURCE_MANAGER property of the root window as it was when the
    // display was opened, where xrdb and the desktops' settings daemons put
    // their resources.
    const std::string dpi = xftDpiOf(XResourceManagerString(before));
    desktop.scale = desktopScale(std::getenv("GDK_SCALE"), dpi.empty() ? nullptr : dpi.c_str());
    // A window manager that has vanished left its work area behind, and
    // puts no frame around anything.
    if (windowManagerOf(before) == WindowManagerState::Running) {
        desktop.hasWorkArea = readWorkArea(before, desktop.workArea);
        desktop.frame = requestFrame(before, startWindow);
    }
    return desktop;
}

void mendVanishedWindowManager() { forgetVanishedWindowManager(before); }

void releaseDesktop() {
    if (before) XCloseDisplay(before);
    before = nullptr;
}
