#include "app/desktop.h"

#include <X11/Xlib.h>
#include <X11/Xresource.h>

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

DesktopFacts readDesktop(Display* display) {
    DesktopFacts desktop;
    if (display == nullptr) return desktop;
    desktop.screenWidth = DisplayWidth(display, DefaultScreen(display));
    desktop.screenHeight = DisplayHeight(display, DefaultScreen(display));
    // The RESOURCE_MANAGER property of the root window as it was when the
    // display was opened, where xrdb and the desktops' settings daemons put
    // their resources.
    desktop.xftDpi = xftDpiOf(XResourceManagerString(display));
    return desktop;
}
