#pragma once
// The order of a frame, written once for every drawing: the clear and the
// board, then in play the pieces over them, once the renderer has settled
// what lies under the barrel, and once lost the end screen.
#include "render/picture/frame.h"
#include "render/picture/scene.h"
#include "render/renderer.h"

// `background` clears and draws the board, or puts it back; `pieces` draws
// the pieces over it.
template <class Background, class Pieces>
void drawInFrameOrder(const FrameList& list, const Background& background, const Pieces& pieces) {
    background();
    if (list.lost) {
        drawEndLines(list.lines, list.pixelsPerUnit);
        return;
    }
    settleBeforeBarrel(list.barrelAngle());
    pieces();
}

// The straightforward drawing: the whole frame drawn afresh, everything but
// the swap.
void drawFrame(const FrameList& list);
// The frame of play without its clear, nothing once lost: what drawScene
// draws.
void drawPlay(const FrameList& list);
