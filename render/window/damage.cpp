// The damage drawing's state, and the plan of each frame from it.
#include "render/window/damage.h"

#include <GL/glut.h>

#include <algorithm>

#include "render/renderer.h"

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

void DamageDrawing::windowStatus(int state) {
    // Drawn afresh, in case the back buffer lost pixels too; and while any
    // of the window is covered, presented whole in every frame, since
    // another window moving over it uncovers what it had hidden.
    buffered = false;
    presentWhole = true;
    covered = state != GLUT_FULLY_RETAINED;
}
