#include "render/window/damage.h"

#include <GL/glut.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/shell.h"
#include "render/picture/marks.h"
#include "render/picture/board.h"
#include "render/picture/scene.h"
#include "render/renderer.h"
#include "render/window/damage_plan.h"
#include "render/window/kept.h"

namespace {
struct DamageDrawing {
    Presented shown;
    // The window lost what it showed, or may lose it at any moment while
    // covered: the whole of it is presented.
    bool presentWhole = false;
    bool covered = false;
    bool marks = false;  // the colour marks of the frame shown
    long wholeFrames = 0;
    long partFrames = 0;
    std::vector<Piece> pieces;  // this frame's
    DamagePlan plan;
};
DamageDrawing damage;

Box inUnits(const PixelRect& r, const GlView& view) {
    return {static_cast<double>(r.x - view.viewport[0]), static_cast<double>(r.y - view.viewport[1]),
            static_cast<double>(r.x + r.width - view.viewport[0]),
            static_cast<double>(r.y + r.height - view.viewport[1])};
}

// The floor line and the bubbles of the board that reach into a box, in the
// order drawBoard draws them.
void drawBoardIn(const Board& b, const Box& box) {
    if (floorLineBounds(b).meets(box)) drawFloorLine(b);
    const auto index = [](double v) { return static_cast<int>(std::max(std::min(std::floor(v), 1e6), -1e6)); };
    const int c0 = std::max(index((box.x0 - b.left) / CELL_SIZE) - 1, 0);
    const int c1 = std::min(index((box.x1 - b.left) / CELL_SIZE) + 1, b.cols - 1);
    const int r0 = std::max(index((b.top - box.y1) / CELL_SIZE) - 1, 0);
    const int r1 = std::min(index((b.top - box.y0) / CELL_SIZE) + 1, b.rows - 1);
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) drawBubble(b, r, c);
}

// The rectangles drawn again: each cleared and its board drawn, then over
// all of them the pieces that reach into each.
void drawRects(const std::vector<PixelRect>& rects, const GlView& view) {
    glPushAttrib(GL_SCISSOR_BIT | GL_ENABLE_BIT);
    glEnable(GL_SCISSOR_TEST);
    glClearColor(1, 1, 1, 1);
    for (const PixelRect& r : rects) {
        glScissor(r.x, r.y, r.width, r.height);
        glClear(GL_COLOR_BUFFER_BIT);
        drawBoardIn(game.board, inUnits(r, view));
    }
    settleBeforeBarrel(game.cannon.angle);
    // Left at 2 by the floor line of every frame before.
    glLineWidth(2);
    for (const PixelRect& r : rects) {
        glScissor(r.x, r.y, r.width, r.height);
        const Box box = inUnits(r, view);
        for (const Piece& piece : damage.pieces)
            if (piece.bounds.meets(box)) piece.draw();
    }
    glPopAttrib();
}

void present(const PixelRect& r) {
    if (r.width > 0 && r.height > 0)
        glOffers().copySubBuffer(glXGetCurrentDisplay(), glXGetCurrentDrawable(), r.x, r.y, r.width, r.height);
}

void presentAll() { present({0, 0, damage.shown.width, damage.shown.height}); }
}  // namespace

bool drawDamage() {
    if (glOffers().copySubBuffer == nullptr) return false;
    const GlView view = GlView::current();
    if (!view.unitsArePixels() || view.viewport[2] <= 0 || view.viewport[3] <= 0) return false;

    Presented& shown = damage.shown;
    // Switching the colour marks changes every disc.
    if (damage.marks != colourMarks()) {
        damage.marks = colourMarks();
        shown.valid = false;
    }
    const bool lost = game.state == Lost;
    if (lost)
        damage.pieces.clear();
    else
        framePieces(game, damage.pieces);
    DamagePlan& plan = damage.plan;
    planDamage(shown, view, lost, game.board, damage.pieces, plan);

    bool drawnWhole = false;
    if (plan.whole) {
        // After a change of the view, or when nothing is known, the window
        // may have a new size that the back buffer has yet to take.
        if (!shown.valid || view != shown.view) catchUpWithWindowSize();
        shown.width = std::max(glutGet(GLUT_WINDOW_WIDTH), 1);
        shown.height = std::max(glutGet(GLUT_WINDOW_HEIGHT), 1);
        drawKeptFrame();
        drawnWhole = true;
        ++damage.wholeFrames;
    } else if (!plan.rects.empty()) {
        drawRects(plan.rects, view);
        ++damage.partFrames;
    }
    const bool presents = plan.whole || !plan.rects.empty() || damage.presentWhole || damage.covered;
    if (presents && !backBufferHolds(shown.width, shown.height)) {
        // The window changed size again, and the reshape that says so is yet
        // to come: the frame is drawn whole and swapped, and so is every
        // frame until then.
        if (!drawnWhole) drawKeptFrame();
        glutSwapBuffers();
        shown.valid = false;
        return true;
    }
    if (plan.whole || damage.presentWhole || damage.covered)
        presentAll();
    else
        for (const PixelRect& r : plan.rects) present(r);
    damage.presentWhole = false;
    if (plan.whole || plan.boardChanged) shown.board.take(game.board);
    shown.pieces.swap(damage.pieces);
    shown.view = view;
    shown.lost = lost;
    shown.valid = true;
    return true;
}

void forgetPresentedFrame() { damage.shown.valid = false; }

void onWindowStatus(int state) {
    // Drawn afresh, in case the back buffer lost pixels too; and while any
    // of the window is covered, presented whole in every frame, since
    // another window moving over it uncovers what it had hidden.
    damage.shown.valid = false;
    damage.presentWhole = true;
    damage.covered = state != GLUT_FULLY_RETAINED;
}

long damageWholeFrames() { return damage.wholeFrames; }
long damagePartFrames() { return damage.partFrames; }
