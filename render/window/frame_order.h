#pragma once
// The order of a frame, written once for every drawing: the clear and the
// board, then in play the pieces over them, after the flush that the
// frame's pacing may ask for, and once lost the end screen.
#include "render/picture/frame.h"
#include "render/picture/scene.h"
#include "render/renderer.h"
#include "render/window/gl_view.h"
#include "render/window/presented.h"

// `background` clears and draws the board, or puts it back; `pieces` draws
// the pieces over it.
template <class Background, class Pieces>
void drawInFrameOrder(const FrameList& list, const Pacing& pacing, const Background& background,
                      const Pieces& pieces) {
    background();
    if (list.lost) {
        drawEndLines(list.lines, list.pixelsPerUnit);
        return;
    }
    if (pacing.flushBeforePieces) startRendering();
    pieces();
}

struct KeptDrawing;

// The whole frame, everything but the swap: over the kept background where
// `kept` is given and can keep it (the kept drawing), else drawn afresh
// (the straightforward drawing).
void drawWholeFrame(const FrameList& list, const FrameChange& change, const GlView& view, const GlOffers& offers,
                    const Pacing& pacing, KeptDrawing* kept);
// The frame of play without its clear, nothing once lost: what drawScene
// draws.
void drawPlay(const FrameList& list);
