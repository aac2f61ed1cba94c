#pragma once
// The end screen: three lines of yellow bitmap text centred on the window,
// each with the box it may touch beside its drawing. GLUT's bitmap fonts come
// in one size, so above scale 1 the lines are drawn at the font's size into a
// corner of the back buffer, read back, and drawn again that many times as
// large with glPixelZoom: the same letters, each pixel a square of pixels.
#include <vector>

#include "render/picture/geometry.h"

// A line of bitmap text centred on x with its baseline at y.
struct TextLine {
    const char* text = "";
    double x = 0;
    double y = 0;
    Box bounds;
};

// The end screen's three lines, centred on a window of that size in units.
void listEndScreen(double width, double height, std::vector<TextLine>& lines);
// The lines in yellow, at `pixelsPerUnit` pixels a pixel of the font: each
// as the font draws it at scale 1 from its raster position, enlarged, and
// like it not drawn at all when that position lies outside the window.
// Above scale 1 the corner it takes is left black, as the end screen is.
void drawEndLines(const std::vector<TextLine>& lines, double pixelsPerUnit = 1);
// A line of bitmap text centred on x with its baseline at y.
void drawCentredText(const char* text, double x, double y);
