// The straightforward drawing, in the order of every frame.
#include "render/window/frame_order.h"

void drawFrame(const FrameList& list) {
    drawInFrameOrder(
        list,
        [&] {
            clearFrame(list);
            drawListedBoard(list);
        },
        [&] { drawPieces(list); });
}

void drawPlay(const FrameList& list) {
    if (!list.lost) drawInFrameOrder(list, [&] { drawListedBoard(list); }, [&] { drawPieces(list); });
}
