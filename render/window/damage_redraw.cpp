// The tiles that changed drawn again, with everything that reaches into them.
#include "render/window/damage_redraw.h"

#include <GL/gl.h>

#include <vector>

#include "render/picture/board.h"
#include "render/picture/marks.h"
#include "render/picture/scene.h"
#include "render/window/frame_order.h"

// Each rectangle cleared and its board drawn, then over all of them the
// pieces that reach into each. The renderer starts on the board while the
// pieces are handed over, and on the first pieces while the next are,
// whenever enough of them wait (see startRendering and Pacing): between any
// two pieces where the pacing lets a flush fall among the pieces of a tile,
// otherwise between the pieces of two rectangles.
void drawDamage(const FrameList& list, const GlView& view, const Pacing& pacing, DamageDrawing& damage) {
    const std::vector<PixelRect>& rects = damage.plan.rects;
    if (rects.empty()) return;
    const int perFlush = damage.piecesPerFlush > 0 ? damage.piecesPerFlush : pacing.piecesPerFlush;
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
