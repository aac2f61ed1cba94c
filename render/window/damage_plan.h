#pragma once
// The damage drawing's plan for a frame, from what the window shows and what
// the frame is to show: draw it whole, draw again some rectangles of whole
// tiles, or draw nothing. No GL here.
#include <cstdint>
#include <vector>

#include "game/board.h"
#include "render/picture/frame.h"
#include "render/window/board_snapshot.h"
#include "render/window/gl_view.h"

// What the back buffer and the window hold: the frame last presented.
struct Presented {
    bool valid = false;  // false: nothing is known of what the window shows
    bool lost = false;
    GlView view;
    int width = 0;  // the window's, in pixels
    int height = 0;
    BoardSnapshot board;
    std::vector<Piece> pieces;
};

// A rectangle of window pixels, from the lower left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect& o) const {
        return x == o.x && y == o.y && width == o.width && height == o.height;
    }
};

struct DamagePlan {
    bool whole = false;         // the frame is drawn and presented whole
    bool boardChanged = false;  // a cell of the playing rows changed colour
    // Otherwise, the rectangles to draw again and present, none when nothing
    // changed: tiles, the runs along each row and the runs of equal columns
    // in the rows below each other joined, clipped to the viewport.
    std::vector<PixelRect> rects;
    // What working it out needs, kept from frame to frame.
    std::vector<std::uint8_t> tiles;
    std::vector<GridPos> changed;
};

// The plan for a frame of `view` showing `list` after the frame `shown`.
void planDamage(const Presented& shown, const GlView& view, const FrameList& list, DamagePlan& plan);
