#pragma once
// The scale a desktop asks of programs, read from what it sets, and a scale
// as the player writes it: plain arithmetic on text, shared by every
// platform's answer (desktop/desktop.h) and the command line.
#include <optional>
#include <string>

// A scale is the pixels a scene unit takes, in quarters: 1, 1.25, 1.5, 1.75,
// 2, 2.25, ... Held as a double, always a whole number of quarters, which a
// double holds exactly, as it does every whole number of pixels times it:
// 400 and 600 (the start-up window) times a quarter step are whole pixels.
constexpr int QUARTERS = 4;

// Past any screen X can address (32767 pixels a side), and far from any
// arithmetic on it overflowing.
constexpr int MOST_SCALE = 1000;

// A scale as --scale takes it: a whole number from 1 to 1000, in decimal
// digits, and where it is not whole a point and the digits of .25, .5 or .75,
// with any zeros after them ("1.5", "1.50", "2.0", "2.75"); nothing for
// anything else: no other fraction ("1.3", "1.125"), no sign, exponent, space
// or comma, nothing before or after the point missing ("1.", ".5").
std::optional<double> readScale(const char* text);

// The scale as the player writes it, in as few digits as it takes: "1",
// "1.25", "1.5", "2".
std::string scaleText(double scale);

// The nearest quarter step to `scale`, halves up, at least 1 and at most
// MOST_SCALE.
double nearestQuarter(double scale);

// The scale the desktop asks for: GDK_SCALE where it holds a whole number
// from 1 up, since the desktop sets it for exactly this and GTK lets it
// override the resources (GTK knows it only as a whole number); otherwise the
// X resource Xft.dpi, which the desktops set to 96 times their scale (120,
// 144 and 168 at 125, 150 and 175 %), over 96 and rounded to the nearest
// quarter (nearestQuarter); 1 where neither says anything usable. Either may
// be null.
double desktopScale(const char* gdkScale, const char* xftDpi);
