#pragma once
// The scale a desktop asks of programs, read from what it sets, and a scale
// as the player writes it: plain arithmetic on text, shared by every
// platform's answer (desktop/desktop.h) and the command line.
#include <optional>

// Past any screen X can address (32767 pixels a side), and far from any
// arithmetic on it overflowing.
constexpr int MOST_SCALE = 1000;

// A scale as --scale takes it: a whole number from 1 to 1000 (more than any
// screen can hold), in decimal digits alone; nothing for anything else.
std::optional<int> readScale(const char* text);

// The scale the desktop asks for: GDK_SCALE where it holds a whole number
// from 1 up, since the desktop sets it for exactly this and GTK lets it
// override the resources; otherwise the X resource Xft.dpi, which the
// desktops set to 96 times their scale, over 96 and rounded to the nearest
// whole number, halves up, at least 1; 1 where neither says anything usable.
// Either may be null.
int desktopScale(const char* gdkScale, const char* xftDpi);
