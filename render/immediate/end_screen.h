#pragma once
// The end screen's lines drawn in GLUT's bitmap font. GLUT's bitmap fonts come
// in one size, so above scale 1 the lines are drawn at the font's size into a
// corner of the back buffer, read back, and drawn again that many times as
// large with glPixelZoom: the same letters, each pixel a square of pixels.
#include "render/picture/end_screen.h"

// The lines in yellow, at `pixelsPerUnit` pixels a pixel of the font: each
// as the font draws it at scale 1 from its raster position, enlarged, and
// like it not drawn at all when that position lies outside the window.
// Above scale 1 the corner it takes is left black, as the end screen is.
void drawEndLines(const std::vector<TextLine>& lines, double pixelsPerUnit = 1);
// A line of bitmap text centred on x with its baseline at y.
void drawCentredText(const char* text, double x, double y);
