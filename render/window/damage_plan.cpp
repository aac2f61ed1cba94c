// The damage drawing's plan: the tiles of what changed, joined into
// rectangles, or the whole frame.
#include "render/window/damage_plan.h"

#include <algorithm>
#include <cstdint>

#include "render/renderer.h"

namespace {
// The tiles of a window of `width` x `height` pixels whose viewport holds
// the game; rows of tiles count down from the window's top.
struct Tiles {
    // The store belongs to the caller and must outlive this object; reusing it saves an allocation
    // in each frame.
    explicit Tiles(std::vector<std::uint8_t>& store) : marked(store) {}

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
    std::vector<std::uint8_t>& marked;
    int count = 0;

    void start(int windowWidth, int windowHeight, const GlView& glView) {
        view = &glView;
        width = windowWidth;
        height = windowHeight;
        const GLint* viewport = glView.viewport;
        x0 = std::max(viewport[0], 0);
        y0 = std::max(viewport[1], 0);
        x1 = std::min(viewport[0] + viewport[2], width);
        y1 = std::min(viewport[1] + viewport[3], height);
        across = (width + TILE - 1) / TILE;
        down = (height + TILE - 1) / TILE;
        marked.assign(static_cast<std::size_t>(across) * static_cast<std::size_t>(down), 0);
        count = 0;
    }

    // The tiles a box of window units reaches into, inside the viewport.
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
                std::uint8_t& m = marked[static_cast<std::size_t>(ty) * across + tx];
                count += m == 0;
                m = 1;
            }
    }

    // Tiles [tx0, tx1) x [ty0, ty1) in window pixels, clipped to the viewport.
    PixelRect pixels(int tx0, int tx1, int ty0, int ty1) const {
        const int left = std::max(tx0 * TILE, x0);
        const int right = std::min(tx1 * TILE, x1);
        // The last row of tiles can reach below the window, which makes this negative before y0
        // bounds it.
        const int bottom = std::max(height - ty1 * TILE, y0);
        const int top = std::min(height - ty0 * TILE, y1);
        return {left, bottom, std::max(right - left, 0), std::max(top - bottom, 0)};
    }

    // Joins marked tiles into rectangles that do not overlap, since each tile belongs to one run.
    // Columns 2 to 4 marked in rows 0 and 1 give one span {2, 5, 0, 2}; columns 2 to 5 in row 2
    // then start another, because the ends differ.
    void rectangles(std::vector<PixelRect>& out) const {
        struct Span {
            int tx0, tx1, ty0, ty1;
        };
        std::vector<Span> spans;
        for (int ty = 0; ty < down; ++ty) {
            const std::uint8_t* row = &marked[static_cast<std::size_t>(ty) * across];
            for (int tx = 0; tx < across;) {
                if (row[tx] == 0) {
                    ++tx;
                    continue;
                }
                int end = tx;
                while (end < across && row[end] != 0) ++end;
                const auto below = std::find_if(spans.begin(), spans.end(), [&](const Span& s) {
                    return s.ty1 == ty && s.tx0 == tx && s.tx1 == end;
                });
                if (below != spans.end())
                    below->ty1 = ty + 1;
                else
                    spans.push_back({tx, end, ty, ty + 1});
                tx = end;
            }
        }
        out.clear();
        for (const Span& s : spans) out.push_back(pixels(s.tx0, s.tx1, s.ty0, s.ty1));
    }
};
}  // namespace

void planDamage(const FrameChange& change, bool buffered, const GlView& view, int width, int height,
                const FrameList& list, DamagePlan& plan) {
    plan.rects.clear();
    plan.whole = !buffered || !change.comparable;
    if (plan.whole || list.lost) return;

    Tiles tiles(plan.tiles);
    tiles.start(width, height, view);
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
