// A frame from its record to the window, in one of the drawings.
#include "render/drawings.h"

#include <GL/glut.h>

#include <cstring>

#include "render/window/damage_present.h"
#include "render/window/damage_redraw.h"
#include "render/window/frame_order.h"

bool drawingNamed(const char* name, FrameDrawing& drawing) {
    for (int i = 0; i < 3; ++i)
        if (std::strcmp(name, DRAWING_NAMES[i]) == 0) {
            drawing = static_cast<FrameDrawing>(i);
            return true;
        }
    return false;
}

void showFrame(const FrameRecord& frame, FrameDrawing drawing, Drawings& drawings) {
    FrameList& list = drawings.list;
    listFrame(frame, list);
    const Pacing pacing = pacingOf(list.width, list.height, list.barrelAngle());
    const GlView view = GlView::current(frame.pixelsPerUnit);
    FrameChange& change = drawings.change;
    compareWithPresented(drawings.presented, view, list, change);
    const GlOffers& offers = drawings.offers.current();
    DamageDrawing& damage = drawings.damage;
    // In part where the damage drawing can and only some tiles changed;
    // else whole, and presented whole by the damage drawing where it can.
    const bool damaged = drawing == FrameDrawing::Damage && planDamageFrame(list, change, view, offers, damage);
    const bool inPart = damaged && !damage.plan.whole;
    if (inPart)
        drawDamage(list, view, pacing, damage);
    else
        drawWholeFrame(list, change, view, offers, pacing,
                       drawing == FrameDrawing::Straightforward ? nullptr : &drawings.kept);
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
