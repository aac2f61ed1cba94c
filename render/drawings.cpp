/*
 * Tries the damage drawing first when asked, else redraws the whole frame and swaps.
 */
#include "render/drawings.h"

#include <GL/glut.h>

#include "render/picture/scene.h"

void showFrame(const FrameRecord& frame, FrameDrawing drawing, Drawings& drawings) {
    FrameList& list = drawings.list;
    listFrame(frame, list);
    const GlOffers& offers = drawings.offers.current();
    // True means the frame is already shown, so no swap follows; on false, Damage falls through to
    // the kept drawing.
    if (drawing == FrameDrawing::Damage && drawDamage(list, drawings.damage, drawings.kept, offers)) return;
    if (drawing == FrameDrawing::Straightforward)
        drawFrame(list);
    else
        drawKeptFrame(list, drawings.kept, offers);
    glutSwapBuffers();
    // A swap leaves the back buffer undefined.
    drawings.damage.forgetPresented();
}
