#pragma once
// Bitmap text at any whole scale. GLUT's bitmap fonts come in one size, so a
// line for a scale above 1 is drawn at the font's own size into a corner of
// the back buffer, read back, and drawn again that many times as large with
// glPixelZoom: the same letters, each pixel a square of pixels.

// A line of text and where its baseline starts, in scene units.
struct TextLine {
    const char* text;
    double x;
    double y;
};

// Draws the lines in GLUT_BITMAP_HELVETICA_18, in the current colour, at
// `pixelsPerUnit` pixels a pixel of the font, each exactly as the font draws
// it at scale 1 from a raster position at (x, y) and enlarged: a line whose
// start lies outside the window is not drawn, as none of a line is drawn
// from a raster position that is not valid. Above scale 1 it takes a corner
// of the back buffer, in which it leaves black: for a black screen.
void drawBitmapLines(const TextLine* lines, int count, int pixelsPerUnit);
