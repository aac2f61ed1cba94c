// The board's background kept in a texture: copied from the back buffer with
// glCopyTexSubImage2D right after the board is drawn, and put back over a
// white clear with textured quads, texel for pixel, on every frame until
// what it was drawn from changes.
#include "render/immediate/kept.h"

#include <GL/gl.h>

#include <algorithm>

#include "render/immediate/board.h"
#include "render/immediate/drawing.h"
#include "render/immediate/renderer.h"

namespace {
GLsizei textureSide(GLsizei pixels, const GlOffers& offers) {
    if (offers.anySize) return pixels;
    GLsizei side = 1;
    while (side < pixels) side *= 2;
    return side;
}

// A texture big enough for the viewport, made or grown when needed; false
// when the GL cannot hold one, which it says through the proxy without
// raising an error.
bool prepareTexture(KeptState& kept, const GlOffers& offers, GLsizei width, GLsizei height) {
    const GLsizei w = textureSide(width, offers);
    const GLsizei h = textureSide(height, offers);
    if (kept.texture != 0 && kept.textureWidth == w && kept.textureHeight == h) return true;
    if (w > offers.maxTextureSize || h > offers.maxTextureSize) return false;
    glTexImage2D(GL_PROXY_TEXTURE_2D, 0, GL_RGB8, w, h, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
    GLint proxyWidth = 0;
    glGetTexLevelParameteriv(GL_PROXY_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &proxyWidth);
    if (proxyWidth == 0) return false;
    if (kept.texture == 0) glGenTextures(1, &kept.texture);
    glBindTexture(GL_TEXTURE_2D, kept.texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, w, h, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
    kept.textureWidth = w;
    kept.textureHeight = h;
    return true;
}

// Copies a rectangle of the viewport, in its own pixels, into the texture.
void keepPixels(const KeptState& kept, const GlView& view, int x, int y, int width, int height) {
    GLint drawBuffer = GL_BACK;
    glGetIntegerv(GL_DRAW_BUFFER, &drawBuffer);
    glPushAttrib(GL_PIXEL_MODE_BIT | GL_TEXTURE_BIT);
    glReadBuffer(static_cast<GLenum>(drawBuffer));
    glBindTexture(GL_TEXTURE_2D, kept.texture);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, x, y, view.viewport[0] + x, view.viewport[1] + y, width,
                        height);
    glPopAttrib();
}

// The rows of pixels in which the background is anything but white: the
// bubbles down to the lowest occupied row, and the floor line. The rest is
// left to the clear, which the straightforward drawing leaves white there
// too; on a start-of-game board that halves the pixels copied. One band for
// the whole viewport when the projection is not the game's.
void findBands(KeptState& kept, const FrameList& list, const GlView& view) {
    const Board& board = list.board;
    const int height = view.viewport[3];
    kept.bandCount = 1;
    kept.bands[0][0] = 0;
    kept.bands[0][1] = height;
    if (!view.gameUnits) return;
    // The rows of the viewport, from its bottom, that a box reaches from and to.
    const auto low = [&](const Box& box) { return view.pixelsOf(box).y - view.viewport[1]; };
    const auto high = [&](const Box& box) {
        const PixelRect p = view.pixelsOf(box);
        return p.y + p.height - view.viewport[1];
    };
    int lowest = -1;
    for (int r = board.rows - 1; r >= 0 && lowest < 0; --r)
        for (const Cell& cell : board.cells[r])
            if (cell.colour != 0) {
                lowest = r;
                break;
            }
    const Box& floor = list.floorBounds;
    const int floorLow = low(floor);
    const int floorHigh = high(floor);
    kept.bandCount = 0;
    if (lowest >= 0) {
        const Point centre = board.cellCentre(lowest, 0);
        const int bubblesLow = low(discBounds(centre.x, centre.y));
        // Bubbles that reach down to the floor line: one band for both.
        kept.bands[kept.bandCount][0] = bubblesLow <= floorHigh ? std::min(bubblesLow, floorLow) : bubblesLow;
        kept.bands[kept.bandCount++][1] = height;
        if (bubblesLow <= floorHigh) return;
    }
    kept.bands[kept.bandCount][0] = floorLow;
    kept.bands[kept.bandCount++][1] = floorHigh;
}

// The kept pixels of each band, with a quad whose corners lie on pixel
// edges, in normalised device coordinates, so that each pixel centre samples
// its own texel whatever the projection.
void putPixelsBack(const KeptState& kept, const GlView& view) {
    const double w = view.viewport[2];
    const double h = view.viewport[3];
    const double s = w / kept.textureWidth;
    glPushAttrib(GL_ENABLE_BIT | GL_TEXTURE_BIT | GL_TRANSFORM_BIT);
    glDisable(GL_BLEND);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, kept.texture);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glBegin(GL_QUADS);
    for (int i = 0; i < kept.bandCount; ++i) {
        const double low = kept.bands[i][0];
        const double high = kept.bands[i][1];
        if (high <= low) continue;
        const double tLow = low / kept.textureHeight;
        const double tHigh = high / kept.textureHeight;
        const double yLow = 2 * low / h - 1;
        const double yHigh = 2 * high / h - 1;
        glTexCoord2d(0, tLow);
        glVertex2d(-1, yLow);
        glTexCoord2d(s, tLow);
        glVertex2d(1, yLow);
        glTexCoord2d(s, tHigh);
        glVertex2d(1, yHigh);
        glTexCoord2d(0, tHigh);
        glVertex2d(-1, yHigh);
    }
    glEnd();
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopAttrib();
}

// A few cells changed, as when a bubble lands or a small group falls:
// instead of the whole board, the old background is put back from the kept
// pixels and only the changed cells are drawn again, each inside its own
// square, which no other bubble reaches into (a disc of radius 8 in a cell
// of 20) and the floor line only in the lowest row. The squares are rounded
// out to whole pixels; what that takes in of the neighbouring squares lies
// 9.5 or more from any other disc's centre, so it is white there too. Then
// the squares' bounding box is kept. On a large board a landing otherwise
// costs as much as a frame of the straightforward drawing.
bool patchBackground(KeptState& kept, const FrameList& list, const FrameChange& change, const GlView& view) {
    const Board& board = list.board;
    const double scale = list.pixelsPerUnit;
    if (!view.gameUnits || !change.cellsListed ||
        change.cells.size() > mostCellsPatched(static_cast<std::size_t>(board.rows) * board.cols))
        return false;

    putPixelsBack(kept, view);
    int left = view.viewport[0] + view.viewport[2];
    int bottom = view.viewport[1] + view.viewport[3];
    int right = view.viewport[0];
    int top = view.viewport[1];
    glPushAttrib(GL_SCISSOR_BIT | GL_ENABLE_BIT);
    glEnable(GL_SCISSOR_TEST);
    for (const GridPos p : change.cells) {
        const Point c = board.cellCentre(p.row, p.col);
        const PixelRect square = view.pixelsOf(Box{c.x, c.y, c.x, c.y}.grown(CELL_SIZE / 2.0));
        if (square.empty()) continue;
        glScissor(square.x, square.y, square.width, square.height);
        glClear(GL_COLOR_BUFFER_BIT);
        if (list.floorBounds.meets(view.unitsOf(square))) drawFloorLine(board, scale);
        drawBubble(board, p.row, p.col, list.marks);
        left = std::min(left, square.x);
        bottom = std::min(bottom, square.y);
        right = std::max(right, square.x + square.width);
        top = std::max(top, square.y + square.height);
    }
    glPopAttrib();
    if (right > left && top > bottom)
        keepPixels(kept, view, left - view.viewport[0], bottom - view.viewport[1], right - left, top - bottom);
    return true;
}
}  // namespace

bool drawKeptBoard(const FrameList& list, const FrameChange& change, const GlView& view, const GlOffers& offers,
                   KeptState& kept, DrawingCounts& counts) {
    // A new context: texture names of the old one mean nothing here.
    if (!view.sameContext(kept.view)) {
        kept = KeptState{};
        kept.view = view;
    }
    if (!offers.textures || view.viewport[2] <= 0 || view.viewport[3] <= 0) return false;

    const bool current = kept.valid && view == kept.view && kept.marks == list.marks;
    if (current && kept.boardVersion == change.boardVersion) {
        putPixelsBack(kept, view);
        return true;
    }
    if (!current || kept.boardVersion != change.presentedVersion || !patchBackground(kept, list, change, view)) {
        kept.valid = false;
        glPushAttrib(GL_TEXTURE_BIT);
        const bool ready = prepareTexture(kept, offers, view.viewport[2], view.viewport[3]);
        glPopAttrib();
        if (!ready) return false;
        list.board.drawBoard(list.marks, list.pixelsPerUnit);
        keepPixels(kept, view, 0, 0, view.viewport[2], view.viewport[3]);
        kept.view = view;
        kept.marks = list.marks;
        kept.valid = true;
    }
    kept.boardVersion = change.boardVersion;
    findBands(kept, list, view);
    ++counts.keptRedraws;
    return true;
}
