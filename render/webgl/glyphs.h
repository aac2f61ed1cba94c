#pragma once
// The end screen's font on the drawing's texture: every glyph in a cell of
// its own, below the colour marks' pictures.
#include <vector>

#include "render/picture/mark_texels.h"
#include "render/webgl/font.h"

// The width of a line in the font, in pixels: what GLUT's glutBitmapLength
// gives for the same font on the desktop.
int lineLength(const char* text);
// The lower-left texel of a character's cell on the texture.
struct AtlasCell {
    int x = 0;
    int y = 0;
};
AtlasCell glyphCell(unsigned char c);
// Writes every glyph of END_SCREEN_FONT into its cell of a texture of
// MARK_TEXTURE_WIDTH x MARK_TEXTURE_HEIGHT texels: white where the glyph
// sets a pixel, clear elsewhere.
void glyphTexels(std::vector<Rgba>& texels);
