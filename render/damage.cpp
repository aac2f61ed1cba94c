#include "render/damage.h"

#include <GL/glut.h>
#include <GL/glx.h>
#include <GL/glxext.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "app/shell.h"
#include "render/background.h"
#include "render/board_parts.h"
#include "render/board_snapshot.h"
#include "render/disc_batch.h"
#include "render/gl_view.h"
#include "render/marks.h"
#include "render/render.h"
#include "render/scene_parts.h"

namespace {
// Mesa's software renderer bins a frame into tiles of 64 x 64 pixels counted
// from the window's top-left corner, and what a tile shows can depend on
// everything binned into it (see drawMovingParts). What is drawn again is
// always whole tiles, with everything that reaches into them, so each tile
// is drawn from the same things in the same order as in the straightforward
// drawing. Other renderers lose nothing by it.
constexpr int TILE = 64;

// Past a disc's radius or a line's half width, far enough for every pixel
// the renderer may touch.
constexpr double MARGIN = 2;

// A rectangle in window units: [x0, x1) x [y0, y1).
struct Box {
    double x0 = 0;
    double y0 = 0;
    double x1 = 0;
    double y1 = 0;

    bool meets(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

Box around(double x, double y, double reach) { return {x - reach, y - reach, x + reach, y + reach}; }

// A piece of the frame that moves over the board, as it is drawn: what it
// is, where, at which angle, in which colour.
struct Part {
    enum Kind { Barrel, Ring, Bullet, Falling, Indicator };
    Kind kind = Barrel;
    double x = 0;
    double y = 0;
    double angle = 0;
    int colour = 0;
    int count = 0;
    GridPos cell = NO_CELL;
    Box box;

    bool looksAs(const Part& o) const {
        return kind == o.kind && x == o.x && y == o.y && angle == o.angle && colour == o.colour &&
               count == o.count && cell == o.cell;
    }
};

Part makePart(Part::Kind kind, double x, double y, int colour, const Box& box) {
    Part part;
    part.kind = kind;
    part.x = x;
    part.y = y;
    part.colour = colour;
    part.box = box;
    return part;
}

// The parts of the global game's frame, in the order they are drawn.
void collectParts(std::vector<Part>& parts) {
    parts.clear();
    const Board& board = game.board;
    const Cannon& cannon = game.cannon;

    Part barrel = makePart(Part::Barrel, cannon.x, cannon.y, 0, {cannon.x, cannon.y, cannon.x, cannon.y});
    barrel.angle = cannon.angle;
    const double a = cannon.angle * DEG_TO_RAD;
    const double c = std::cos(a);
    const double s = std::sin(a);
    for (const double along : {0.0, BARREL_LENGTH})
        for (const double across : {-2.5, 2.5}) {
            const double x = cannon.x + along * c - across * s;
            const double y = cannon.y + along * s + across * c;
            barrel.box = {std::min(barrel.box.x0, x), std::min(barrel.box.y0, y),
                          std::max(barrel.box.x1, x), std::max(barrel.box.y1, y)};
        }
    barrel.box = {barrel.box.x0 - MARGIN, barrel.box.y0 - MARGIN, barrel.box.x1 + MARGIN,
                  barrel.box.y1 + MARGIN};
    parts.push_back(barrel);

    if (game.aimAid) {
        const Bullet probe = muzzleShot(cannon, game.nextBubble.colour);
        const GridPos cell = ringCell(board, probe);
        if (!cell.isNone()) {
            const Point p = board.cellCentre(cell.row, cell.col);
            Part ring = makePart(Part::Ring, p.x, p.y, probe.cell.colour, around(p.x, p.y, BUBBLE_RADIUS + MARGIN));
            ring.cell = cell;
            parts.push_back(ring);
        }
    }
    const Bullet& bullet = game.bullet;
    if (bullet.active) {
        parts.push_back(makePart(Part::Bullet, bullet.x, bullet.y, bullet.cell.colour,
                                 around(bullet.x, bullet.y, BUBBLE_RADIUS + MARGIN)));
    }
    for (const FallingBubble& bubble : game.fallingBubbles) {
        parts.push_back(makePart(Part::Falling, bubble.x, bubble.y, bubble.cell.colour,
                                 around(bubble.x, bubble.y, BUBBLE_RADIUS + MARGIN)));
    }
    // The indicator's discs run from column 0 to the one of the next
    // colour, which lies left of column 0 when no shot is left.
    const int shots = game.shotsLeft;
    const double y = board.top - (board.rows + 0.5) * CELL_SIZE - 2;
    const double first = board.left + ((shots >= 1 ? 0 : shots - 1) + 0.5) * CELL_SIZE;
    const double last = board.left + (shots - 1 + 0.5) * CELL_SIZE;
    const double reach = BUBBLE_RADIUS + MARGIN;
    Part indicator = makePart(Part::Indicator, board.left, y, game.nextBubble.colour,
                              {first - reach, y - reach, last + reach, y + reach});
    indicator.count = shots;
    parts.push_back(indicator);
}

void drawPart(const Part& part) {
    switch (part.kind) {
        case Part::Barrel:
            game.cannon.drawCannon();
            break;
        case Part::Ring:
            drawRing(game.board, part.cell, part.colour);
            break;
        case Part::Bullet:
            game.bullet.drawBullet();
            break;
        case Part::Falling:
            drawFallingBubble(FallingBubble{Cell{part.colour, 0}, part.x, part.y, 0, 0});
            break;
        case Part::Indicator:
            drawShotsIndicator();
            break;
    }
}

// Whole tiles of the window, [tx0, tx1) x [ty0, ty1), rows from the top.
struct Span {
    int tx0;
    int tx1;
    int ty0;
    int ty1;
};

// The tiles to draw again, in a window of `width` x `height` pixels whose
// viewport holds the game.
struct Tiles {
    int width = 0;
    int height = 0;
    int across = 0;
    int down = 0;
    int viewport[4] = {0, 0, 0, 0};
    std::vector<std::uint8_t> marked;
    int count = 0;

    void start(int windowWidth, int windowHeight, const GLint* view) {
        width = windowWidth;
        height = windowHeight;
        std::copy(view, view + 4, viewport);
        across = (width + TILE - 1) / TILE;
        down = (height + TILE - 1) / TILE;
        marked.assign(static_cast<std::size_t>(across) * static_cast<std::size_t>(down), 0);
        count = 0;
    }

    // The tiles a box of window units reaches into, inside the viewport.
    void mark(const Box& box) {
        const auto clamp = [](double v, int low, int high) {
            return static_cast<int>(std::min(std::max(v, static_cast<double>(low)), static_cast<double>(high)));
        };
        const int x0 = clamp(std::floor(box.x0) + viewport[0], std::max(viewport[0], 0), std::min(viewport[0] + viewport[2], width));
        const int x1 = clamp(std::ceil(box.x1) + viewport[0], std::max(viewport[0], 0), std::min(viewport[0] + viewport[2], width));
        const int y0 = clamp(std::floor(box.y0) + viewport[1], std::max(viewport[1], 0), std::min(viewport[1] + viewport[3], height));
        const int y1 = clamp(std::ceil(box.y1) + viewport[1], std::max(viewport[1], 0), std::min(viewport[1] + viewport[3], height));
        if (x1 <= x0 || y1 <= y0) return;
        // Rows of tiles count down from the window's top.
        for (int ty = (height - y1) / TILE; ty <= (height - y0 - 1) / TILE; ++ty)
            for (int tx = x0 / TILE; tx <= (x1 - 1) / TILE; ++tx) {
                std::uint8_t& m = marked[static_cast<std::size_t>(ty) * across + tx];
                count += m == 0;
                m = 1;
            }
    }

    // The marked tiles as few rectangles: runs along each row, and runs of
    // the same columns in the rows below each other as one.
    void spans(std::vector<Span>& out) const {
        out.clear();
        for (int ty = 0; ty < down; ++ty) {
            const std::uint8_t* row = &marked[static_cast<std::size_t>(ty) * across];
            for (int tx = 0; tx < across;) {
                if (row[tx] == 0) {
                    ++tx;
                    continue;
                }
                int end = tx;
                while (end < across && row[end] != 0) ++end;
                bool joined = false;
                for (Span& s : out)
                    if (s.ty1 == ty && s.tx0 == tx && s.tx1 == end) {
                        s.ty1 = ty + 1;
                        joined = true;
                        break;
                    }
                if (!joined) out.push_back({tx, end, ty, ty + 1});
                tx = end;
            }
        }
    }

    // A span's pixels in window coordinates, from the lower left, as far as
    // they lie in the viewport: x, y, width, height.
    void pixels(const Span& s, int rect[4]) const {
        const int x0 = std::max(s.tx0 * TILE, std::max(viewport[0], 0));
        const int x1 = std::min(s.tx1 * TILE, std::min(viewport[0] + viewport[2], width));
        const int y0 = std::max(height - s.ty1 * TILE, std::max(viewport[1], 0));
        const int y1 = std::min(height - s.ty0 * TILE, std::min(viewport[1] + viewport[3], height));
        rect[0] = x0;
        rect[1] = y0;
        rect[2] = std::max(x1 - x0, 0);
        rect[3] = std::max(y1 - y0, 0);
    }
};

// What the back buffer and the window hold: the frame last presented.
struct Presented {
    bool valid = false;
    bool lost = false;
    bool marks = false;
    GlView view;
    int width = 0;  // the window's, in pixels
    int height = 0;
    BoardSnapshot board;
    std::vector<Part> parts;
};

struct Context {
    const void* context = nullptr;
    PFNGLXCOPYSUBBUFFERMESAPROC copySubBuffer = nullptr;
};

Presented shown;
Context gl;
// The window lost what it showed, or may lose it at any moment while
// covered: the whole of it is presented.
bool presentWhole = false;
bool covered = false;
long wholeFrames = 0;
long partFrames = 0;

// Whether this context can present part of its window; once a context.
bool canPresentParts() {
    const void* context = glXGetCurrentContext();
    if (context == gl.context) return gl.copySubBuffer != nullptr;
    gl = Context{context, nullptr};
    shown.valid = false;
    Display* const display = glXGetCurrentDisplay();
    GLboolean doubleBuffered = GL_FALSE;
    glGetBooleanv(GL_DOUBLEBUFFER, &doubleBuffered);
    if (display == nullptr || !doubleBuffered) return false;
    if (!listsExtension(glXQueryExtensionsString(display, DefaultScreen(display)), "GLX_MESA_copy_sub_buffer"))
        return false;
    gl.copySubBuffer = reinterpret_cast<PFNGLXCOPYSUBBUFFERMESAPROC>(
        glXGetProcAddressARB(reinterpret_cast<const GLubyte*>("glXCopySubBufferMESA")));
    return gl.copySubBuffer != nullptr;
}

// The parts that reach into a box, or all of them, in their order; the
// falling bubbles among them in one batch.
void drawPartsIn(const std::vector<Part>& parts, const Box* box) {
    static std::vector<DiscAt> falling;
    falling.clear();
    for (const Part& part : parts) {
        if (box != nullptr && !part.box.meets(*box)) continue;
        if (part.kind == Part::Falling) {
            falling.push_back(DiscAt{part.colour, part.x, part.y});
            continue;
        }
        drawDiscs(falling);
        falling.clear();
        drawPart(part);
    }
    drawDiscs(falling);
}

void drawPartsOver(const std::vector<Part>& parts) {
    if (barrelIsAxisAligned(game.cannon.angle)) glFlush();
    drawPartsIn(parts, nullptr);
}

// The whole frame, as the kept drawing draws it.
void drawWhole(bool lost, const std::vector<Part>& parts) {
    if (lost) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        drawEndScreen();
        return;
    }
    if (!drawKeptBackground(game.board)) {
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        game.board.drawBoard();
    }
    drawPartsOver(parts);
}

// The floor line and the bubbles of the board that reach into a box, in the
// order drawBoard draws them, the bubbles in one batch.
void drawBoardIn(const Box& box) {
    const Board& b = game.board;
    const Box floor{b.left - MARGIN, b.bottom - 1 - MARGIN, b.right + MARGIN, b.bottom + 1 + MARGIN};
    if (floor.meets(box)) drawFloorLine(b);
    const auto index = [](double v) { return static_cast<int>(std::max(std::min(std::floor(v), 1e6), -1e6)); };
    const int c0 = std::max(index((box.x0 - b.left) / CELL_SIZE) - 1, 0);
    const int c1 = std::min(index((box.x1 - b.left) / CELL_SIZE) + 1, b.cols - 1);
    const int r0 = std::max(index((b.top - box.y1) / CELL_SIZE) - 1, 0);
    const int r1 = std::min(index((b.top - box.y0) / CELL_SIZE) + 1, b.rows - 1);
    static std::vector<DiscAt> bubbles;
    bubbles.clear();
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) {
            const int colour = b.cells[r][c].colour;
            if (colour == 0) continue;
            const Point centre = b.cellCentre(r, c);
            bubbles.push_back(DiscAt{colour, centre.x, centre.y});
        }
    drawDiscs(bubbles);
}

// The spans drawn again: each cleared and its board drawn, then over all of
// them the parts that reach into each.
void drawSpans(const Tiles& tiles, const std::vector<Span>& spans, const std::vector<Part>& parts,
               const GlView& view) {
    const auto inUnits = [&](const int rect[4]) {
        return Box{static_cast<double>(rect[0] - view.viewport[0]), static_cast<double>(rect[1] - view.viewport[1]),
                   static_cast<double>(rect[0] + rect[2] - view.viewport[0]),
                   static_cast<double>(rect[1] + rect[3] - view.viewport[1])};
    };
    glPushAttrib(GL_SCISSOR_BIT | GL_ENABLE_BIT);
    glEnable(GL_SCISSOR_TEST);
    glClearColor(1, 1, 1, 1);
    int rect[4];
    for (const Span& s : spans) {
        tiles.pixels(s, rect);
        glScissor(rect[0], rect[1], rect[2], rect[3]);
        glClear(GL_COLOR_BUFFER_BIT);
        drawBoardIn(inUnits(rect));
    }
    if (barrelIsAxisAligned(game.cannon.angle)) glFlush();
    // Left at 2 by the floor line of every frame before.
    glLineWidth(2);
    for (const Span& s : spans) {
        tiles.pixels(s, rect);
        glScissor(rect[0], rect[1], rect[2], rect[3]);
        const Box box = inUnits(rect);
        drawPartsIn(parts, &box);
    }
    glPopAttrib();
}

// Whether the back buffer holds pixel (width - 1, height - 1), so that a
// part of a window of that size may be presented from it. The GL sizes the
// back buffer to the window whenever it looks at the window again, which it
// may do in any frame (a swap, a context made current), not only after the
// reshape; a window resized again since then has a buffer of another size,
// and a part presented past the buffer's edge is an X error that ends the
// program. Mesa leaves the destination of a read outside the buffer as it
// was, and a pixel read inside it has no negative channel.
bool bufferHolds(int width, int height) {
    GLfloat pixel[4] = {-1, -1, -1, -1};
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPushAttrib(GL_PIXEL_MODE_BIT);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glPixelStorei(GL_PACK_SKIP_ROWS, 0);
    glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
    glReadBuffer(GL_BACK);
    glReadPixels(width - 1, height - 1, 1, 1, GL_RGBA, GL_FLOAT, pixel);
    glPopAttrib();
    glPopClientAttrib();
    return pixel[0] >= 0;
}

// The window changed size again, and the reshape that says so is yet to
// come: the frame is drawn whole, if it is not yet, and swapped, and so is
// every frame until then.
bool swapInstead(bool drawnWhole, bool lost, const std::vector<Part>& parts) {
    if (!drawnWhole) drawWhole(lost, parts);
    glutSwapBuffers();
    shown.valid = false;
    return true;
}

void present(int x, int y, int width, int height) {
    if (width > 0 && height > 0)
        gl.copySubBuffer(glXGetCurrentDisplay(), glXGetCurrentDrawable(), x, y, width, height);
}

Tiles tiles;
std::vector<Part> parts;
std::vector<Span> spans;
std::vector<GridPos> changed;
}  // namespace

bool drawDamage() {
    if (!canPresentParts()) return false;
    const GlView view = GlView::current();
    if (!view.unitsArePixels() || view.viewport[2] <= 0 || view.viewport[3] <= 0) return false;

    const bool lost = game.state == Lost;
    if (lost)
        parts.clear();
    else
        collectParts(parts);
    const Board& board = game.board;
    bool whole = !shown.valid || view != shown.view || lost != shown.lost || colourMarks() != shown.marks;
    bool boardChanged = false;
    if (!whole && !lost) {
        tiles.start(shown.width, shown.height, view.viewport);
        if (!shown.board.sameAs(board)) {
            boardChanged = true;
            const std::size_t most =
                std::max<std::size_t>(16, static_cast<std::size_t>(board.rows) * board.cols / 4);
            if (!shown.board.sameGeometry(board) || !shown.board.changedCells(board, most, changed)) {
                whole = true;
            } else {
                for (const GridPos p : changed) {
                    const Point c = board.cellCentre(p.row, p.col);
                    tiles.mark(around(c.x, c.y, CELL_SIZE / 2.0 + 1));
                }
            }
        }
        const std::vector<Part>& before = shown.parts;
        for (std::size_t i = 0; i < std::max(before.size(), parts.size()); ++i) {
            if (i < before.size() && i < parts.size() && before[i].looksAs(parts[i])) continue;
            if (i < before.size()) tiles.mark(before[i].box);
            if (i < parts.size()) tiles.mark(parts[i].box);
        }
        // Past half the window, drawing it whole costs no more.
        if (2 * tiles.count > tiles.across * tiles.down) whole = true;
    }

    if (whole) {
        // The GL learns that the window has a new size, and gives the back
        // buffer that size, only from a swap: after a change of the view or
        // when nothing is known, one comes first, before the frame is drawn.
        if (!shown.valid || view != shown.view) glutSwapBuffers();
        shown.width = std::max(glutGet(GLUT_WINDOW_WIDTH), 1);
        shown.height = std::max(glutGet(GLUT_WINDOW_HEIGHT), 1);
        drawWhole(lost, parts);
        ++wholeFrames;
        if (!bufferHolds(shown.width, shown.height)) return swapInstead(true, lost, parts);
        present(0, 0, shown.width, shown.height);
    } else if (!lost && tiles.count > 0) {
        tiles.spans(spans);
        drawSpans(tiles, spans, parts, view);
        if (!bufferHolds(shown.width, shown.height)) return swapInstead(false, lost, parts);
        if (presentWhole || covered) {
            present(0, 0, shown.width, shown.height);
        } else {
            int rect[4];
            for (const Span& s : spans) {
                tiles.pixels(s, rect);
                present(rect[0], rect[1], rect[2], rect[3]);
            }
        }
        ++partFrames;
    } else if (presentWhole || covered) {
        if (!bufferHolds(shown.width, shown.height)) return swapInstead(false, lost, parts);
        present(0, 0, shown.width, shown.height);
    }
    presentWhole = false;
    if (whole || boardChanged) shown.board.take(board);
    shown.parts.swap(parts);
    shown.view = view;
    shown.lost = lost;
    shown.marks = colourMarks();
    shown.valid = true;
    return true;
}

long damageWholeFrames() { return wholeFrames; }
long damagePartFrames() { return partFrames; }

void forgetPresentedFrame() { shown.valid = false; }

void onWindowStatus(int state) {
    // Drawn afresh, in case the back buffer lost pixels too; and while any
    // of the window is covered, presented whole in every frame, since
    // another window moving over it uncovers what it had hidden.
    shown.valid = false;
    presentWhole = true;
    covered = state != GLUT_FULLY_RETAINED;
}
