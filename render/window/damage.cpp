// The damage drawing: the tiles that changed drawn again and presented.
#include "render/window/damage.h"

#include <GL/glut.h>

#include <algorithm>
#include <vector>

#include "render/picture/board.h"
#include "render/picture/marks.h"
#include "render/picture/scene.h"
#include "render/renderer.h"
#include "render/window/frame_order.h"

namespace {
void presentPart(const GlOffers& offers, const PixelRect& r) {
    if (r.width > 0 && r.height > 0)
        offers.presentPart(r.x, r.y, r.width, r.height);
}

// Each call of presentPart costs about as much as copying this many pixels
// more in one: an XShmPutImage and a round trip to the X server, 70 to 100
// microseconds.
constexpr long PRESENT_CALL = 65536;

PixelRect around(const PixelRect& a, const PixelRect& b) {
    const int x0 = std::min(a.x, b.x);
    const int y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.width, b.x + b.width);
    const int y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

long area(const PixelRect& r) { return static_cast<long>(r.width) * r.height; }

// The frame's rectangles, presented in as few calls as cost less than the
// pixels they add: the pair whose box adds the fewest is joined, while that
// is fewer than a call's worth. The back buffer holds the frame last
// presented wherever nothing was drawn again, so a box around several shows
// the same window.
void presentRects(const GlOffers& offers, std::vector<PixelRect>& rects) {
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
    for (const PixelRect& r : rects) presentPart(offers, r);
}
}  // namespace

bool planDamageFrame(const FrameList& list, const FrameChange& change, const GlView& view, const GlOffers& offers,
                     DamageDrawing& damage) {
    if (offers.presentPart == nullptr) return false;
    if (!view.gameUnits || view.viewport[2] <= 0 || view.viewport[3] <= 0) return false;
    DamagePlan& plan = damage.plan;
    planDamage(change, damage.buffered, view, damage.width, damage.height, list, plan);
    if (plan.whole) {
        // After a change of the view, or when nothing is known, the window
        // may have a new size that the back buffer has yet to take.
        if (!damage.buffered || !change.sameView) catchUpWithWindowSize();
        damage.width = std::max(list.width, 1);
        damage.height = std::max(list.height, 1);
        ++damage.wholeFrames;
    } else if (!plan.rects.empty()) {
        ++damage.partFrames;
    }
    return true;
}

// Each rectangle cleared and its board drawn, then over all of them the
// pieces that reach into each. The renderer starts on the board while the
// pieces are handed over, and on the first pieces while the next are,
// whenever enough of them wait (see startRendering and piecesPerStart):
// between any two pieces while the barrel is slanted, otherwise between the
// pieces of two rectangles.
void drawDamage(const FrameList& list, const GlView& view, DamageDrawing& damage) {
    const std::vector<PixelRect>& rects = damage.plan.rects;
    if (rects.empty()) return;
    const int perStart = damage.piecesPerFlush > 0 ? damage.piecesPerFlush : piecesPerStart(list.width, list.height);
    const bool anywhere = piecesSplitAnywhere(list.barrelAngle());
    std::vector<Box>& boxes = damage.boxes;
    boxes.clear();
    for (const PixelRect& r : rects) boxes.push_back(view.unitsOf(r));
    int startAt = perStart / 2;
    int waiting = 0;
    const auto startIfEnough = [&] {
        if (waiting < startAt) return;
        startRendering();
        waiting = 0;
        startAt = perStart;
    };
    glPushAttrib(GL_SCISSOR_BIT | GL_ENABLE_BIT);
    glEnable(GL_SCISSOR_TEST);
    drawInFrameOrder(
        list,
        [&] {
            // The marked discs of all the rectangles in one run, since
            // neither a scissor nor a clear is a drawing that texturing
            // touches.
            {
                MarkedDiscRun run;
                for (std::size_t i = 0; i < rects.size(); ++i) {
                    glScissor(rects[i].x, rects[i].y, rects[i].width, rects[i].height);
                    clearFrame(list);
                    waiting += drawBoardIn(*list.board, boxes[i], list.marks, list.pixelsPerUnit, run);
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
                        if (anywhere || first) startIfEnough();
                        first = false;
                        if (!piece.drawsOnlyDiscs()) run.breakOff();
                        piece.draw(list.marks, list.pixelsPerUnit);
                        ++waiting;
                    }
            }
        });
    glPopAttrib();
}

bool presentDamage(const GlOffers& offers, DamageDrawing& damage) {
    const DamagePlan& plan = damage.plan;
    const bool whole = plan.whole || damage.presentWhole || damage.covered;
    if ((whole || !plan.rects.empty()) && !backBufferHolds(damage.width, damage.height)) {
        damage.buffered = false;
        return false;
    }
    if (whole)
        presentPart(offers, {0, 0, damage.width, damage.height});
    else
        presentRects(offers, damage.plan.rects);
    damage.presentWhole = false;
    damage.buffered = true;
    return true;
}

void DamageDrawing::windowStatus(int state) {
    // Drawn afresh, in case the back buffer lost pixels too; and while any
    // of the window is covered, presented whole in every frame, since
    // another window moving over it uncovers what it had hidden.
    buffered = false;
    presentWhole = true;
    covered = state != GLUT_FULLY_RETAINED;
}
