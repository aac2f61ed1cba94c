// The whole frame, in the order of every frame.
#include "render/window/frame_order.h"

#include "render/window/kept.h"

void drawWholeFrame(const FrameList& list, const FrameChange& change, const GlView& view, const GlOffers& offers,
                    KeptDrawing* kept) {
    drawInFrameOrder(
        list,
        [&] {
            clearFrame(list);
            if (list.lost || kept == nullptr || !drawKeptBoard(list, change, view, offers, *kept))
                drawListedBoard(list);
        },
        [&] { drawPieces(list); });
}

void drawPlay(const FrameList& list) {
    if (!list.lost) drawInFrameOrder(list, [&] { drawListedBoard(list); }, [&] { drawPieces(list); });
}
