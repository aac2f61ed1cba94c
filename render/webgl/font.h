#pragma once
// A bitmap font as GLUT's bitmap characters hold it, for the browser, where
// GLUT has no fonts: the end screen's, made at build time from freeglut's own
// font data (extract_font.py), so its letters are the desktop's.

// One glyph: `width` pixels wide, which is also how far it moves the pen,
// and the font's height in rows from the bottom up, each (width + 7) / 8
// bytes, the leftmost pixel in a byte's highest bit.
struct BitmapGlyph {
    int width;
    const unsigned char* rows;
};

struct BitmapFont {
    int height;
    // Where a glyph's lower-left corner lies from the pen: xorig to the
    // left and yorig below it, as glBitmap takes them.
    double xorig;
    double yorig;
    BitmapGlyph glyphs[256];
};

extern const BitmapFont END_SCREEN_FONT;
