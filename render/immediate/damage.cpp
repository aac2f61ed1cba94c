// The damage drawing, in its three steps: the plan, the tiles that changed
// drawn again with everything that reaches into them, and the present.
#include "render/immediate/damage.h"

#include <GL/glut.h>

#include <algorithm>
#include <vector>

#include "render/immediate/board.h"
#include "render/immediate/drawing.h"
#include "render/immediate/marks.h"
#include "render/immediate/scene.h"

// The plan: the tiles of what changed, joined into rectangles, or the whole
// frame.
namespace {
TileChange around(const TileChange& a, const TileChange& b) {
    if (a.none()) return b;
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// The tiles of a window of `width` x `height` pixels whose viewport holds
// the game; rows of tiles count down from the window's top.
struct Tiles {
    explicit Tiles(std::vector<TileChange>& store) : changed(store) {}

    int width = 0;
    int height = 0;
    int across = 0;
    int down = 0;
    // The viewport as far as it lies in the window: [x0, x1) x [y0, y1).
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    const GlView* view = nullptr;
    bool wholeTiles = false;  // a tile that changed is drawn again whole
    std::vector<TileChange>& changed;
    int count = 0;  // tiles that changed

    void start(int windowWidth, int windowHeight, const GlView& glView, bool whole) {
        view = &glView;
        wholeTiles = whole;
        width = windowWidth;
        height = windowHeight;
        const GLint* viewport = glView.viewport;
        x0 = std::max(viewport[0], 0);
        y0 = std::max(viewport[1], 0);
        x1 = std::min(viewport[0] + viewport[2], width);
        y1 = std::min(viewport[1] + viewport[3], height);
        across = (width + TILE - 1) / TILE;
        down = (height + TILE - 1) / TILE;
        changed.assign(static_cast<std::size_t>(across) * static_cast<std::size_t>(down), TileChange{});
        count = 0;
    }

    // Tile (tx, ty) in window pixels, clipped to the viewport.
    TileChange tile(int tx, int ty) const {
        return {std::max(tx * TILE, x0), std::max(height - (ty + 1) * TILE, y0), std::min((tx + 1) * TILE, x1),
                std::min(height - ty * TILE, y1)};
    }

    // The pixels a box of window units reaches into, inside the viewport:
    // in each tile they fall in, those pixels or the whole tile.
    void mark(const Box& box) {
        const PixelRect p = view->pixelsOf(box);
        const auto clamp = [](int v, int low, int high) { return std::min(std::max(v, low), high); };
        const int left = clamp(p.x, x0, x1);
        const int right = clamp(p.x + p.width, x0, x1);
        const int bottom = clamp(p.y, y0, y1);
        const int top = clamp(p.y + p.height, y0, y1);
        if (right <= left || top <= bottom) return;
        for (int ty = (height - top) / TILE; ty <= (height - bottom - 1) / TILE; ++ty)
            for (int tx = left / TILE; tx <= (right - 1) / TILE; ++tx) {
                TileChange part = tile(tx, ty);
                if (!wholeTiles)
                    part = {std::max(part.x0, left), std::max(part.y0, bottom), std::min(part.x1, right),
                            std::min(part.y1, top)};
                TileChange& c = changed[static_cast<std::size_t>(ty) * across + tx];
                count += c.none();
                c = around(c, part);
            }
    }

    // The runs of changed tiles along each row, and the runs of equal
    // columns in the rows below each other, each as the pixels that changed
    // in its tiles.
    void rectangles(std::vector<PixelRect>& out) const {
        struct Span {
            int tx0, tx1, ty1;
            TileChange pixels;
        };
        std::vector<Span> spans;
        for (int ty = 0; ty < down; ++ty) {
            const TileChange* row = &changed[static_cast<std::size_t>(ty) * across];
            for (int tx = 0; tx < across;) {
                if (row[tx].none()) {
                    ++tx;
                    continue;
                }
                TileChange pixels;
                int end = tx;
                for (; end < across && !row[end].none(); ++end) pixels = around(pixels, row[end]);
                const auto below = std::find_if(spans.begin(), spans.end(), [&](const Span& s) {
                    return s.ty1 == ty && s.tx0 == tx && s.tx1 == end;
                });
                if (below != spans.end()) {
                    below->ty1 = ty + 1;
                    below->pixels = around(below->pixels, pixels);
                } else {
                    spans.push_back({tx, end, ty + 1, pixels});
                }
                tx = end;
            }
        }
        out.clear();
        for (const Span& s : spans) {
            const TileChange& p = s.pixels;
            out.push_back({p.x0, p.y0, p.x1 - p.x0, p.y1 - p.y0});
        }
    }
};
}  // namespace

void planDamage(const FrameChange& change, bool holdsPresented, const GlView& view, int width, int height,
                const FrameList& list, DamagePlan& plan) {
    plan.rects.clear();
    plan.whole = !holdsPresented || !change.comparable;
    if (plan.whole || list.lost) return;

    Tiles tiles(plan.tiles);
    tiles.start(width, height, view, !partTilesKeepPixels(list.barrelAngle()));
    if (!change.boardSame) {
        if (!change.cellsListed) {
            plan.whole = true;
            return;
        }
        for (const GridPos p : change.cells) {
            const Point c = list.board.cellCentre(p.row, p.col);
            tiles.mark(discBounds(c.x, c.y));
        }
    }
    for (const Box& box : change.touched) tiles.mark(box);
    // Past half the window, drawing it whole costs no more.
    if (2 * tiles.count > tiles.across * tiles.down) {
        plan.whole = true;
        return;
    }
    tiles.rectangles(plan.rects);
}

bool planDamageFrame(const FrameList& list, const FrameChange& change, const GlView& view, const GlOffers& offers,
                     DamageState& damage, DrawingCounts& counts) {
    if (offers.presentPart == nullptr) return false;
    if (!view.gameUnits || view.viewport[2] <= 0 || view.viewport[3] <= 0) return false;
    DamagePlan& plan = damage.plan;
    planDamage(change, damage.holdsPresented, view, damage.width, damage.height, list, plan);
    if (plan.whole) {
        damage.width = std::max(list.width, 1);
        damage.height = std::max(list.height, 1);
        ++counts.damageWhole;
    } else if (!plan.rects.empty()) {
        ++counts.damageInPart;
    }
    return true;
}

void DamageState::windowStatus(int state) {
    // Drawn afresh, in case the back buffer lost pixels too; and while any
    // of the window is covered, presented whole in every frame, since
    // another window moving over it uncovers what it had hidden.
    holdsPresented = false;
    presentWhole = true;
    covered = state != GLUT_FULLY_RETAINED;
}

// The tiles drawn again.
// Each rectangle cleared and its board drawn, then over all of them the
// pieces that reach into each. The renderer starts on the board while the
// pieces are handed over, and on the first pieces while the next are,
// whenever enough of them wait (see startRendering and Pacing): between any
// two pieces where the pacing lets a flush fall among the pieces of a tile,
// otherwise between the pieces of two rectangles.
void drawDamage(const FrameList& list, const GlView& view, const Pacing& pacing, DamageState& damage) {
    const std::vector<PixelRect>& rects = damage.plan.rects;
    if (rects.empty()) return;
    const int perFlush = pacing.piecesPerFlush;
    std::vector<Box>& boxes = damage.boxes;
    boxes.clear();
    for (const PixelRect& r : rects) boxes.push_back(view.unitsOf(r));
    int startAt = perFlush / 2;
    int waiting = 0;
    const auto startIfEnough = [&] {
        if (waiting < startAt) return;
        startRendering();
        waiting = 0;
        startAt = perFlush;
    };
    glPushAttrib(GL_SCISSOR_BIT | GL_ENABLE_BIT);
    glEnable(GL_SCISSOR_TEST);
    drawInFrameOrder(
        list, pacing,
        [&] {
            // The marked discs of all the rectangles in one run, since
            // neither a scissor nor a clear is a drawing that texturing
            // touches.
            {
                MarkedDiscRun run;
                for (std::size_t i = 0; i < rects.size(); ++i) {
                    glScissor(rects[i].x, rects[i].y, rects[i].width, rects[i].height);
                    clearFrame(list);
                    waiting += drawBoardIn(list.board, boxes[i], list.marks, list.pixelsPerUnit, run);
                }
            }
            startIfEnough();
        },
        [&] {
            MarkedDiscRun run;
            for (std::size_t i = 0; i < rects.size(); ++i) {
                glScissor(rects[i].x, rects[i].y, rects[i].width, rects[i].height);
                bool first = true;
                for (const Piece& piece : list.pieces)
                    if (piece.bounds.meets(boxes[i])) {
                        if (pacing.flushAmongPieces || first) startIfEnough();
                        first = false;
                        if (!piece.drawsOnlyDiscs()) run.breakOff();
                        piece.draw(list.board, list.marks, list.pixelsPerUnit);
                        ++waiting;
                    }
            }
        });
    glPopAttrib();
}

// The present.
namespace {
// Each call of the partial present costs about as much as copying this many
// pixels more in one: an XShmPutImage and a round trip to the X server, 70
// to 100 microseconds.
constexpr long PRESENT_CALL = 65536;

PixelRect around(const PixelRect& a, const PixelRect& b) {
    const int x0 = std::min(a.x, b.x);
    const int y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.width, b.x + b.width);
    const int y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

long area(const PixelRect& r) { return static_cast<long>(r.width) * r.height; }

// The rectangles joined into as few as cost less than the pixels they add:
// the pair whose box adds the fewest is joined, while that is fewer than a
// call's worth. The back buffer holds the frame last presented wherever
// nothing was drawn again, so a box around several shows the same window.
void joinForPresent(std::vector<PixelRect>& rects) {
    for (bool joined = true; joined && rects.size() > 1;) {
        joined = false;
        long best = PRESENT_CALL;
        std::size_t bi = 0;
        std::size_t bj = 0;
        for (std::size_t i = 0; i < rects.size(); ++i)
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                const long added = area(around(rects[i], rects[j])) - area(rects[i]) - area(rects[j]);
                if (added <= best) {
                    best = added;
                    bi = i;
                    bj = j;
                    joined = true;
                }
            }
        if (joined) {
            rects[bi] = around(rects[bi], rects[bj]);
            rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bj));
        }
    }
}
}  // namespace

bool presentDamage(const GlOffers& offers, DamageState& damage) {
    // The plan's rectangles become what is presented: the window whole, or
    // the plan's rectangles joined.
    std::vector<PixelRect>& parts = damage.plan.rects;
    if (damage.plan.whole || damage.presentWhole || damage.covered)
        parts.assign(1, {0, 0, damage.width, damage.height});
    else
        joinForPresent(parts);
    if (!parts.empty() && !backBufferHolds(damage.width, damage.height)) {
        damage.holdsPresented = false;
        return false;
    }
    for (const PixelRect& r : parts)
        if (!r.empty()) offers.presentPart(r.x, r.y, r.width, r.height);
    damage.presentWhole = false;
    damage.holdsPresented = true;
    return true;
}
