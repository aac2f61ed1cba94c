#pragma once
// The end screen: three lines of yellow bitmap text centred on the window,
// drawn by render/immediate/end_screen.h.
#include <vector>

// A line of bitmap text centred on x with its baseline at y.
struct TextLine {
    const char* text = "";
    double x = 0;
    double y = 0;
};

// The end screen's three lines, centred on a window of that size in units.
void listEndScreen(double width, double height, std::vector<TextLine>& lines);
