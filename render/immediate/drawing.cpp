// A frame from its record to the window, in one of the drawings, and the
// order it is drawn in.
#include "render/immediate/drawing.h"

#include <GL/glut.h>

#include <cstring>

bool drawingNamed(const char* name, FrameDrawing& drawing) {
    for (int i = 0; i < 3; ++i)
        if (std::strcmp(name, DRAWING_NAMES[i]) == 0) {
            drawing = static_cast<FrameDrawing>(i);
            return true;
        }
    return false;
}

namespace {
// The whole frame, everything but the present: over the kept background
// where `kept` is given and can keep it (the kept drawing), else drawn
// afresh (the straightforward drawing).
void drawWholeFrame(const FrameList& list, const FrameChange& change, const GlView& view, const GlOffers& offers,
                    const Pacing& pacing, KeptState* kept, DrawingCounts& counts) {
    drawInFrameOrder(
        list, pacing,
        [&] {
            clearFrame(list);
            if (list.lost || kept == nullptr || !drawKeptBoard(list, change, view, offers, *kept, counts))
                drawListedBoard(list);
        },
        [&] { drawPieces(list); });
}
}  // namespace

void showFrame(const FrameRecord& frame, FrameDrawing drawing, DrawingState& state) {
    FrameList& list = state.list;
    listFrame(frame, list);
    Pacing pacing = pacingOf(list.width, list.height, list.barrelAngle());
    if (state.limits.piecesPerFlush > 0) pacing.piecesPerFlush = state.limits.piecesPerFlush;
    const GlView view = GlView::current(frame.pixelsPerUnit);
    FrameChange& change = state.change;
    compareWithPresented(state.presented, view, list, change);
    GlOffers offers = state.offers.current();
    if (!state.limits.partialPresents) offers.presentPart = nullptr;
    if (!state.limits.textures) offers.textures = false;

    // A new view (the window's new size, full screen and back, another
    // scale or context): its first two frames are drawn as the
    // straightforward drawing draws every frame, and swapped. The GL gives
    // the back buffer the window's new size only when it looks at the window
    // again, at a swap (render/immediate/renderer.h), so the first frame is
    // drawn in the old one; its swap presents that very frame and leaves the
    // back buffer of the window's size. The second, the first the player
    // sees at the new size, then comes as soon as the straightforward
    // drawing's would: the kept texture, whose making costs a large window
    // more than a frame, and the damage drawing's whole frame, presented
    // from the back buffer, come on the frames after, when they can save.
    //
    // A window hidden and shown again is a new view as well, though the
    // viewport and projection are the same: Windows gives a minimised window
    // no drawing area (the game's reshape leaves that 0 x 0 out), and one
    // started minimised has no back buffer of its size before its first swap
    // once restored. While hidden, nothing is kept either.
    const bool newView = !change.sameView || state.afterNewView || state.hidden || state.shownAgain;
    state.afterNewView = !change.sameView || state.shownAgain;
    state.shownAgain = false;
    if (newView) {
        drawing = FrameDrawing::Straightforward;
        ++state.counts.newViews;
    }
    DamageState& damage = state.damage;
    // In part where the damage drawing can and only some tiles changed;
    // else whole, and presented whole by the damage drawing where it can.
    const bool damaged =
        drawing == FrameDrawing::Damage && planDamageFrame(list, change, view, offers, damage, state.counts);
    const bool inPart = damaged && !damage.plan.whole;
    if (inPart)
        drawDamage(list, view, pacing, damage);
    else
        drawWholeFrame(list, change, view, offers, pacing,
                       drawing == FrameDrawing::Straightforward ? nullptr : &state.kept, state.counts);
    if (damaged && presentDamage(offers, damage)) return;
    if (inPart) {
        // The window changed size while the frame was drawn in part, and
        // no part of a back buffer of another size can be presented: the
        // next frame, right after this one, is drawn whole.
        glutPostRedisplay();
        return;
    }
    glutSwapBuffers();
    // A swap leaves the back buffer undefined.
    damage.forgetPresented();
}

void windowStatusChanged(DrawingState& state, int status) {
    state.damage.windowStatus(status);
    if (status == GLUT_HIDDEN) {
        state.hidden = true;
    } else if (state.hidden) {
        state.hidden = false;
        state.shownAgain = true;
    }
}

void drawPlay(const FrameList& list) {
    if (list.lost) return;
    drawInFrameOrder(list, pacingOf(list.width, list.height, list.barrelAngle()), [&] { drawListedBoard(list); },
                     [&] { drawPieces(list); });
}
