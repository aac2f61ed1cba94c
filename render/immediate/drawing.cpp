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

    // The first frame of a new view (the window's new size, full screen and
    // back, another scale or context) is drawn as the straightforward
    // drawing draws every frame, and swapped. Neither the kept texture nor
    // the damage drawing's plan can save anything on it, and they would make
    // the player wait for it; they are made on the frames after. And the GL
    // gives the back buffer the window's new size only when it looks at the
    // window again, at a swap (render/immediate/renderer.h): the swap
    // presents the frame just drawn and leaves the back buffer of the
    // window's size, so the damage drawing's next frame, drawn whole, can be
    // presented from it.
    if (!change.sameView) {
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

void drawPlay(const FrameList& list) {
    if (list.lost) return;
    drawInFrameOrder(list, pacingOf(list.width, list.height, list.barrelAngle()), [&] { drawListedBoard(list); },
                     [&] { drawPieces(list); });
}
