#pragma once
// What the X server says of the desktop before the window opens: the size of
// its screen and the X resource Xft.dpi, through which the desktops tell X
// programs their scale.
#include <X11/Xlib.h>

#include <string>

struct DesktopFacts {
    // Zero when the display cannot be opened; glutInit then says so.
    int screenWidth = 0;
    int screenHeight = 0;
    // Empty when the resources do not set it.
    std::string xftDpi;
};

// Reads them from a connection to the display GLUT will open; nothing from
// none.
DesktopFacts readDesktop(Display* display);

// Xft.dpi in a string of X resources, as the resource manager matches it
// (so "*dpi" sets it too); empty when they do not set it.
std::string xftDpiOf(const char* resources);
