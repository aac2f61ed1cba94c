// The frame's list as triangles, shape by shape, in the order the desktop
// draws them.
#include "render/webgl/batch.h"

#include <algorithm>
#include <cmath>

#include "game/trig.h"
#include "render/picture/mark_texels.h"
#include "render/picture/palette.h"
#include "render/picture/twelve_gon.h"
#include "render/webgl/glyphs.h"

namespace {

unsigned char level(float c) { return static_cast<unsigned char>(std::lround(std::min(std::max(c, 0.0f), 1.0f) * 255)); }

struct Paint {
    unsigned char rgba[4];
};
Paint paintOf(const float* rgb) { return {{level(rgb[0]), level(rgb[1]), level(rgb[2]), 255}}; }
const Paint WHITE = {{255, 255, 255, 255}};

// What the batch is drawn at: the pixels a unit takes.
struct Out {
    std::vector<Vertex>& v;
    double s;

    void corner(double x, double y, double u, double t, const Paint& p) {
        v.push_back({static_cast<float>(x * s), static_cast<float>(y * s), static_cast<float>(u), static_cast<float>(t),
                     {p.rgba[0], p.rgba[1], p.rgba[2], p.rgba[3]}});
    }
    // In pixels already.
    void pixel(double x, double y, double u, double t, const Paint& p) {
        v.push_back({static_cast<float>(x), static_cast<float>(y), static_cast<float>(u), static_cast<float>(t),
                     {p.rgba[0], p.rgba[1], p.rgba[2], p.rgba[3]}});
    }
};

// The 12-gon of BUBBLE_RADIUS about (cx, cy), filled: the fan from corner 0
// that GL_POLYGON makes of its 13 vertices, less the last triangle, whose
// third corner repeats the first. `row` picks the marks' pictures (0 the
// disc, 1 the mark alone), -1 none.
void twelveGonFan(Out& out, double cx, double cy, const Paint& paint, int colour, int row) {
    const UnitCorners<12>& corners = twelveGon();
    const auto at = [&](int j) {
        const double dx = BUBBLE_RADIUS * corners.x[j];
        const double dy = BUBBLE_RADIUS * corners.y[j];
        if (row < 0)
            out.corner(cx + dx, cy + dy, -1, -1, paint);
        else
            out.corner(cx + dx, cy + dy, onMarkTexture(colour - 1, dx, MARK_TEXTURE_WIDTH),
                       onMarkTexture(row, dy, MARK_TEXTURE_HEIGHT), paint);
    };
    for (int j = 1; j < 11; ++j) {
        at(0);
        at(j);
        at(j + 1);
    }
}

// Cell::drawDisc: a marked disc is the same polygon with its picture on it.
void disc(Out& out, const Cell& cell, double x, double y, bool marks) {
    if (marks && cell.colour >= 1 && cell.colour <= BUBBLE_COLOURS)
        twelveGonFan(out, x, y, WHITE, cell.colour, 0);
    else
        twelveGonFan(out, x, y, paintOf(Palette[cell.colour]), 0, -1);
}

// A line `width` pixels wide from a to b (pixels), covering what GL's wide
// lines cover: the segment moved half the width each way across its minor
// axis, its ends square to its major one.
void wideLine(Out& out, double ax, double ay, double bx, double by, double width, const Paint& paint) {
    const double h = width / 2;
    const bool xMajor = std::fabs(bx - ax) >= std::fabs(by - ay);
    const double ox = xMajor ? 0 : h;
    const double oy = xMajor ? h : 0;
    out.pixel(ax - ox, ay - oy, -1, -1, paint);
    out.pixel(bx - ox, by - oy, -1, -1, paint);
    out.pixel(bx + ox, by + oy, -1, -1, paint);
    out.pixel(ax - ox, ay - oy, -1, -1, paint);
    out.pixel(bx + ox, by + oy, -1, -1, paint);
    out.pixel(ax + ox, ay + oy, -1, -1, paint);
}

void floorLine(Out& out, const Board& b) {
    wideLine(out, b.left * out.s, b.bottom * out.s, b.right * out.s, b.bottom * out.s, LINE_WIDTH * out.s,
             paintOf(FLOOR_LINE_COLOUR));
}

// Cannon::drawCannon: glRectd's corners in the cannon's turned frame, as
// the polygon GL makes of them.
void barrel(Out& out, const Cannon& cannon) {
    const double a = cannon.angle * DEG_TO_RAD;
    const double c = trig::cos(a);
    const double s = trig::sin(a);
    const float grey[3] = {BARREL_GREY, BARREL_GREY, BARREL_GREY};
    const Paint paint = paintOf(grey);
    const double along[4] = {BARREL.x0, BARREL.x1, BARREL.x1, BARREL.x0};
    const double across[4] = {BARREL.y0, BARREL.y0, BARREL.y1, BARREL.y1};
    for (const int j : {0, 1, 2, 0, 2, 3})
        out.corner(cannon.x + along[j] * c - across[j] * s, cannon.y + along[j] * s + across[j] * c, -1, -1, paint);
}

// Board::drawAimMarker: in the cell where the probe settles, the 12-gon's
// outline as a line loop of wide lines, and with marks the colour's mark
// alone inside it.
void aimMarker(Out& out, const Board& board, const Bullet& probe, bool marks) {
    const GridPos landing = board.landingOf(probe);
    if (landing.isNone()) return;
    const Point centre = board.cellCentre(landing.row, landing.col);
    const int colour = probe.cell.colour;
    const Paint paint = paintOf(Palette[colour]);
    const UnitCorners<12>& corners = twelveGon();
    const auto x = [&](int j) { return (centre.x + BUBBLE_RADIUS * corners.x[j]) * out.s; };
    const auto y = [&](int j) { return (centre.y + BUBBLE_RADIUS * corners.y[j]) * out.s; };
    for (int j = 0; j < 12; ++j) wideLine(out, x(j), y(j), x(j + 1), y(j + 1), LINE_WIDTH * out.s, paint);
    if (marks && colour >= 1 && colour <= BUBBLE_COLOURS) twelveGonFan(out, centre.x, centre.y, WHITE, colour, 1);
}

void shotsRow(Out& out, const ShotsRow& row, bool marks) {
    for (int i = 0; i < row.shots - 1; ++i) disc(out, Cell{0, 0}, indicatorDisc(row.left, i), row.y, marks);
    disc(out, row.next, indicatorDisc(row.left, row.shots - 1), row.y, marks);
}

void piece(Out& out, const Board& board, const Piece& p, bool marks) {
    switch (p.kind) {
        case PieceKind::Barrel:
            barrel(out, p.cannon);
            break;
        case PieceKind::AimMarker:
            aimMarker(out, board, p.bullet, marks);
            break;
        case PieceKind::Bullet:
            if (p.bullet.active) disc(out, p.bullet.cell, p.bullet.x, p.bullet.y, marks);
            break;
        case PieceKind::FallingBubble:
            disc(out, p.falling.cell, p.falling.x, p.falling.y, marks);
            break;
        case PieceKind::ShotsIndicator:
            shotsRow(out, p.shots, marks);
            break;
    }
}

// drawCentredText at any scale: each glyph where glBitmap puts it at scale
// 1, from the whole pixel below the pen, each pixel then a square of the
// scale's pixels, as the desktop enlarges the line. Nothing of a line whose
// raster position lies outside the window, as GL draws none of it.
void textLine(Out& out, const FrameList& list, const TextLine& line) {
    const double s = out.s;
    const double x = line.x - lineLength(line.text) / 2.0;
    const double y = line.y;
    if (x < 0 || y < 0 || x > list.width / s || y > list.height / s) return;
    const BitmapFont& font = END_SCREEN_FONT;
    const Paint paint = paintOf(END_TEXT_COLOUR);
    double pen = std::floor(x);
    const double base = std::floor(y);
    for (const char* c = line.text; *c != '\0'; ++c) {
        const unsigned char ch = static_cast<unsigned char>(*c);
        const BitmapGlyph& glyph = font.glyphs[ch];
        const AtlasCell cell = glyphCell(ch);
        const double x0 = std::floor(pen - font.xorig) * s;
        const double y0 = std::floor(base - font.yorig) * s;
        const double x1 = x0 + glyph.width * s;
        const double y1 = y0 + font.height * s;
        const double u0 = static_cast<double>(cell.x) / MARK_TEXTURE_WIDTH;
        const double v0 = static_cast<double>(cell.y) / MARK_TEXTURE_HEIGHT;
        const double u1 = static_cast<double>(cell.x + glyph.width) / MARK_TEXTURE_WIDTH;
        const double v1 = static_cast<double>(cell.y + font.height) / MARK_TEXTURE_HEIGHT;
        out.pixel(x0, y0, u0, v0, paint);
        out.pixel(x1, y0, u1, v0, paint);
        out.pixel(x1, y1, u1, v1, paint);
        out.pixel(x0, y0, u0, v0, paint);
        out.pixel(x1, y1, u1, v1, paint);
        out.pixel(x0, y1, u0, v1, paint);
        pen += glyph.width;
    }
}

// The floor line and the board's bubbles that reach into a box.
void boardIn(Out& out, const FrameList& list, const Box& box) {
    const Board& b = list.board;
    if (b.rows <= 0) return;
    if (list.floorBounds.meets(box)) floorLine(out, b);
    const CellRange cells = cellsReaching(b, box);
    for (int r = cells.r0; r <= cells.r1; ++r)
        for (int c = cells.c0; c <= cells.c1; ++c) {
            const Cell& cell = b.cells[r][c];
            if (cell.colour == 0) continue;
            const Point centre = b.cellCentre(r, c);
            disc(out, cell, centre.x, centre.y, list.marks);
        }
}
}  // namespace

Box everything() { return {-1e9, -1e9, 1e9, 1e9}; }

void batchFrame(const FrameList& list, const Box& box, std::vector<Vertex>& vertices) {
    Out out{vertices, list.pixelsPerUnit};
    if (list.lost) {
        for (const TextLine& line : list.lines) textLine(out, list, line);
        return;
    }
    batchBoard(list, box, vertices);
    batchPieces(list, box, vertices);
}

void batchBoard(const FrameList& list, const Box& box, std::vector<Vertex>& vertices) {
    Out out{vertices, list.pixelsPerUnit};
    boardIn(out, list, box);
}

void batchPieces(const FrameList& list, const Box& box, std::vector<Vertex>& vertices) {
    Out out{vertices, list.pixelsPerUnit};
    for (const Piece& p : list.pieces)
        if (p.bounds.meets(box)) piece(out, list.board, p, list.marks);
}
