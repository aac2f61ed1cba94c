#include "render/window/damage.h"

#include <GL/glut.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "render/picture/board.h"
#include "render/picture/marks.h"
#include "render/picture/scene.h"
#include "render/renderer.h"

namespace {
Box inUnits(const PixelRect& r, const GlView& view, int pixelsPerUnit) {
    const double s = pixelsPerUnit;
    return {(r.x - view.viewport[0]) / s, (r.y - view.viewport[1]) / s, (r.x + r.width - view.viewport[0]) / s,
            (r.y + r.height - view.viewport[1]) / s};
}

// The floor line and the bubbles of the board that reach into a box, in the
// order drawBoard draws them, the bubbles in the run; how many cells it
// looked at.
int drawBoardIn(const Board& b, const Box& box, bool marks, int pixelsPerUnit, MarkedDiscRun& run) {
    if (floorLineBounds(b).meets(box)) {
        run.breakOff();
        drawFloorLine(b, pixelsPerUnit);
    }
    const auto index = [](double v) { return static_cast<int>(std::max(std::min(std::floor(v), 1e6), -1e6)); };
    const int c0 = std::max(index((box.x0 - b.left) / CELL_SIZE) - 1, 0);
    const int c1 = std::min(index((box.x1 - b.left) / CELL_SIZE) + 1, b.cols - 1);
    const int r0 = std::max(index((b.top - box.y1) / CELL_SIZE) - 1, 0);
    const int r1 = std::min(index((b.top - box.y0) / CELL_SIZE) + 1, b.rows - 1);
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) drawBubble(b, r, c, marks);
    return std::max(r1 - r0 + 1, 0) * std::max(c1 - c0 + 1, 0);
}

// The rectangles drawn again: each cleared and its board drawn, then over
// all of them the pieces that reach into each. The renderer starts on the
// board while the pieces are handed over, and on the first pieces while the
// next are, whenever enough of them wait (see startRendering and
// piecesPerStart): between any two pieces while the barrel is slanted,
// otherwise between the pieces of two rectangles.
void drawRects(const FrameList& list, const std::vector<PixelRect>& rects, const GlView& view) {
    glPushAttrib(GL_SCISSOR_BIT | GL_ENABLE_BIT);
    glEnable(GL_SCISSOR_TEST);
    const int perStart = piecesPerStart(list.width, list.height);
    int startAt = perStart / 2;
    int waiting = 0;
    const auto startIfEnough = [&] {
        if (waiting < startAt) return false;
        startRendering();
        waiting = 0;
        startAt = perStart;
        return true;
    };
    // The marked discs of all the rectangles in one run each time, since
    // neither a scissor nor a clear is a drawing that texturing touches.
    {
        MarkedDiscRun run;
        for (const PixelRect& r : rects) {
            glScissor(r.x, r.y, r.width, r.height);
            clearFrame(list);
            waiting += drawBoardIn(list.game->board, inUnits(r, view, list.pixelsPerUnit), list.marks,
                                   list.pixelsPerUnit, run);
        }
    }
    if (!startIfEnough()) settleBeforeBarrel(list.game->cannon.angle);
    const bool anywhere = piecesSplitAnywhere(list.game->cannon.angle);
    MarkedDiscRun run;
    for (const PixelRect& r : rects) {
        glScissor(r.x, r.y, r.width, r.height);
        const Box box = inUnits(r, view, list.pixelsPerUnit);
        bool first = true;
        for (const Piece& piece : list.pieces)
            if (piece.bounds.meets(box)) {
                if (anywhere || first) startIfEnough();
                first = false;
                if (!piece.drawsOnlyDiscs()) run.breakOff();
                piece.draw(*list.game, list.marks, list.pixelsPerUnit);
                ++waiting;
            }
    }
    run.breakOff();
    glPopAttrib();
}

void present(const GlOffers& offers, const PixelRect& r) {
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
    for (const PixelRect& r : rects) present(offers, r);
}
}  // namespace

bool drawDamage(const FrameList& list, DamageDrawing& damage, KeptDrawing& kept, const GlOffers& offers) {
    if (offers.presentPart == nullptr) return false;
    const GlView view = GlView::current();
    if (!view.unitsAre(list.pixelsPerUnit) || view.viewport[2] <= 0 || view.viewport[3] <= 0) return false;

    Presented& shown = damage.shown;
    // Switching the colour marks changes every disc.
    if (damage.marks != list.marks) {
        damage.marks = list.marks;
        shown.valid = false;
    }
    DamagePlan& plan = damage.plan;
    planDamage(shown, view, list, plan);

    bool drawnWhole = false;
    if (plan.whole) {
        // After a change of the view, or when nothing is known, the window
        // may have a new size that the back buffer has yet to take.
        if (!shown.valid || view != shown.view) catchUpWithWindowSize();
        shown.width = std::max(list.width, 1);
        shown.height = std::max(list.height, 1);
        drawKeptFrame(list, kept, offers);
        drawnWhole = true;
        ++damage.wholeFrames;
    } else if (!plan.rects.empty()) {
        drawRects(list, plan.rects, view);
        ++damage.partFrames;
    }
    const bool presents = plan.whole || !plan.rects.empty() || damage.presentWhole || damage.covered;
    if (presents && !backBufferHolds(shown.width, shown.height)) {
        // The window changed size again, and the reshape that says so is yet
        // to come: the frame is drawn whole and swapped, and so is every
        // frame until then.
        if (!drawnWhole) drawKeptFrame(list, kept, offers);
        glutSwapBuffers();
        shown.valid = false;
        return true;
    }
    if (plan.whole || damage.presentWhole || damage.covered)
        present(offers, {0, 0, shown.width, shown.height});
    else
        presentRects(offers, plan.rects);
    damage.presentWhole = false;
    if (plan.whole || plan.boardChanged) shown.board.take(list.game->board);
    shown.pieces.assign(list.pieces.begin(), list.pieces.end());
    shown.view = view;
    shown.lost = list.lost;
    shown.valid = true;
    return true;
}

void DamageDrawing::windowStatus(int state) {
    // Drawn afresh, in case the back buffer lost pixels too; and while any
    // of the window is covered, presented whole in every frame, since
    // another window moving over it uncovers what it had hidden.
    shown.valid = false;
    presentWhole = true;
    covered = state != GLUT_FULLY_RETAINED;
}
