// The end screen's font: its widths, as GLUT measures a line, and its
// glyphs on the texture.
#include "render/webgl/glyphs.h"

namespace {
// A cell is wider than the font's widest glyph (18) and higher than its
// height (23); the cells start above the two rows of the marks' pictures.
constexpr int CELL = 24;
constexpr int PER_ROW = MARK_TEXTURE_WIDTH / CELL;
constexpr int FIRST_ROW = 2 * MARK_SIDE + CELL / 2;
static_assert(FIRST_ROW + (256 / PER_ROW + 1) * CELL <= MARK_TEXTURE_HEIGHT, "the glyphs' cells fit the texture");
}  // namespace

int lineLength(const char* text) {
    // What glutBitmapLength adds up: every glyph's advance.
    int length = 0;
    for (const char* c = text; *c != '\0'; ++c) length += END_SCREEN_FONT.glyphs[static_cast<unsigned char>(*c)].width;
    return length;
}

AtlasCell glyphCell(unsigned char c) { return {(c % PER_ROW) * CELL, FIRST_ROW + (c / PER_ROW) * CELL}; }

void glyphTexels(std::vector<Rgba>& texels) {
    const BitmapFont& font = END_SCREEN_FONT;
    for (int c = 0; c < 256; ++c) {
        const BitmapGlyph& glyph = font.glyphs[c];
        const int bytes = (glyph.width + 7) / 8;
        const AtlasCell cell = glyphCell(static_cast<unsigned char>(c));
        for (int row = 0; row < font.height; ++row)
            for (int i = 0; i < glyph.width; ++i) {
                const bool set = (glyph.rows[row * bytes + i / 8] >> (7 - i % 8)) & 1;
                texels[static_cast<std::size_t>(cell.y + row) * MARK_TEXTURE_WIDTH + static_cast<std::size_t>(cell.x + i)] =
                    set ? Rgba{255, 255, 255, 255} : Rgba{0, 0, 0, 0};
            }
    }
}
