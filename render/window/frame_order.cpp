// The whole frame, in the order of every frame.
#include "render/window/frame_order.h"

#include "render/window/kept.h"

// Draws the board and the pieces through callbacks handed to drawInFrameOrder; drawWholeFrame
// clears first, drawPlay does not.
void drawWholeFrame(const FrameList& list, const FrameChange& change, const GlView& view, const GlOffers& offers,
                    const Pacing& pacing, KeptDrawing* kept) {
    drawInFrameOrder(
        list, pacing,
        [&] {
            clearFrame(list);
            // Tested left to right: kept is dereferenced only when non-null, and a false from
            // drawKeptBoard falls back to drawListedBoard.
            if (list.lost || kept == nullptr || !drawKeptBoard(list, change, view, offers, *kept))
                drawListedBoard(list);
        },
        [&] { drawPieces(list); });
}

void drawPlay(const FrameList& list) {
    if (list.lost) return;
    drawInFrameOrder(list, pacingOf(list.width, list.height, list.barrelAngle()), [&] { drawListedBoard(list); },
                     [&] { drawPieces(list); });
}
