#pragma once
// The damage drawing's plan for a frame, from what the window shows and what
// the frame is to show: draw it whole, draw again some rectangles of whole
// tiles, or draw nothing. No GL here.
#include <cstdint>
#include <vector>

#include "render/picture/frame.h"
#include "render/window/gl_view.h"
#include "render/window/presented.h"

struct DamagePlan {
    bool whole = false;  // the frame is drawn and presented whole
    // Otherwise, the rectangles to draw again and present, none when nothing
    // changed: tiles, the runs along each row and the runs of equal columns
    // in the rows below each other joined, clipped to the viewport.
    std::vector<PixelRect> rects;
    // What working it out needs, kept from frame to frame.
    std::vector<std::uint8_t> tiles;
};

// The plan for a frame of `view` showing `list`, with that change from the
// frame last presented, in a window of `width` x `height` pixels whose back
// buffer holds that frame, if `buffered`.
void planDamage(const FrameChange& change, bool buffered, const GlView& view, int width, int height,
                const FrameList& list, DamagePlan& plan);
