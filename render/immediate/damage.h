#pragma once
// The damage drawing: a frame drawn as the changes since the frame last
// presented. On a software renderer every pixel a frame touches costs, and a
// frame of play changes a few small rectangles of a window that may hold
// millions of pixels: the bubble in flight, the barrel, the ring, the shots
// indicator, a cell that a bubble settled in. So the back buffer is made to
// hold what the window shows: only the rectangles in which something changed
// are drawn again, with everything that overlaps them in the frame's order,
// and presented with the desktop's partial present (on X11
// glXCopySubBufferMESA), which copies them to the window and leaves the
// back buffer as it was. A swap would leave it undefined. A frame is worked
// out in three steps, each once a frame, in this file's order: the plan
// (drawn whole or which tiles), the tiles drawn again, and the present, the
// one step that presents.
#include <vector>

#include "render/immediate/gl_view.h"
#include "render/immediate/presented.h"
#include "render/immediate/renderer.h"
#include "render/picture/frame.h"

struct DrawingCounts;

// What changed in a tile, in window pixels: [x0, x1) x [y0, y1), nothing
// where x1 <= x0.
struct TileChange {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;

    bool none() const { return x1 <= x0; }
};

struct DamagePlan {
    bool whole = false;  // the frame is drawn and presented whole
    // Otherwise, the rectangles to draw again and present, none when nothing
    // changed: the tiles that changed, the runs along each row and the runs
    // of equal columns in the rows below each other joined, each as the
    // pixels that changed in its tiles (its tiles whole while the barrel is
    // upright), clipped to the viewport.
    std::vector<PixelRect> rects;
    // What working it out needs, kept from frame to frame.
    std::vector<TileChange> tiles;
};

// The plan for a frame of `view` showing `list`, with that change from the
// frame last presented, in a window of `width` x `height` pixels whose back
// buffer holds that frame, if `holdsPresented`.
void planDamage(const FrameChange& change, bool holdsPresented, const GlView& view, int width, int height,
                const FrameList& list, DamagePlan& plan);

// The damage drawing's state: what the back buffer holds, and how the
// window came to show it.
struct DamageState {
    // The back buffer holds the frame last presented, which the window
    // shows: this drawing presented it, and nothing drew into it since.
    bool holdsPresented = false;
    int width = 0;  // the window's, in pixels, when a frame was last drawn whole
    int height = 0;
    // The window lost what it showed, or may lose it at any moment while
    // covered: the whole of it is presented.
    bool presentWhole = false;
    bool covered = false;
    DamagePlan plan;
    std::vector<Box> boxes;  // the plan's rectangles in units

    // Something else drew into the back buffer or swapped it: the next
    // frame is drawn and presented whole.
    void forgetPresented() { holdsPresented = false; }
    // The window was covered, uncovered, hidden or shown (GLUT's window
    // status), any of which can lose what it showed.
    void windowStatus(int state);
};

// The plan, once a frame: false, with nothing done, where this GL cannot
// present a part of a window, or where the view is not the game's own
// projection or has no pixels, since tiles are worked out in the game's
// units. Else the plan says whether the frame is drawn whole, as the kept
// drawing draws it, or drawDamage draws again what changed; either way
// presentDamage then presents it. Not asked on the first two frames of a new
// view, which showFrame draws afresh and swaps. Nothing is presented here.
bool planDamageFrame(const FrameList& list, const FrameChange& change, const GlView& view, const GlOffers& offers,
                     DamageState& damage, DrawingCounts& counts);
// The plan's rectangles drawn again, each with everything that reaches into
// it in the frame's order, flushed as `pacing` says.
void drawDamage(const FrameList& list, const GlView& view, const Pacing& pacing, DamageState& damage);
// Presents what the plan drew; false, presenting nothing, where the back
// buffer no longer has the window's size: the window changed size again,
// and the reshape that says so is yet to come.
bool presentDamage(const GlOffers& offers, DamageState& damage);
