#pragma once
// The end screen: three lines of yellow bitmap text centred on the window,
// each with the box it may touch beside its drawing.
#include <vector>

#include "render/picture/pieces.h"

// A line of bitmap text centred on x with its baseline at y.
struct TextLine {
    const char* text = "";
    double x = 0;
    double y = 0;
    Box bounds;
};

// The end screen's three lines, centred on a window of that size in units.
void listEndScreen(double width, double height, std::vector<TextLine>& lines);
// The lines in yellow.
void drawEndScreen(const std::vector<TextLine>& lines);
// A line of bitmap text centred on x with its baseline at y.
void drawCentredText(const char* text, double x, double y);
