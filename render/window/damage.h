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
// back buffer as it was. A swap would leave it undefined.
#include "render/picture/frame.h"
#include "render/window/damage_plan.h"
#include "render/window/gl_view.h"
#include "render/window/presented.h"

// The damage drawing's state: what the back buffer holds, and how the
// window came to show it.
struct DamageDrawing {
    // The back buffer holds the frame last presented, which the window
    // shows: this drawing presented it, and nothing drew into it since.
    bool buffered = false;
    int width = 0;  // the window's, in pixels, when a frame was last drawn whole
    int height = 0;
    // The window lost what it showed, or may lose it at any moment while
    // covered: the whole of it is presented.
    bool presentWhole = false;
    bool covered = false;
    // How many frames were drawn and presented whole, and how many in part
    // (none when nothing changed).
    long wholeFrames = 0;
    long partFrames = 0;
    // How many pieces are handed over between two flushes; 0 for the
    // frame's Pacing. A test sets a few.
    int piecesPerFlush = 0;
    DamagePlan plan;
    std::vector<Box> boxes;  // the plan's rectangles in units

    // Something else drew into the back buffer or swapped it: the next
    // frame is drawn and presented whole.
    void forgetPresented() { buffered = false; }
    // The window was covered, uncovered, hidden or shown (GLUT's window
    // status), any of which can lose what it showed.
    void windowStatus(int state);
};

// The first of the damage drawing's three steps, once a frame: false, with
// nothing done, where this GL cannot present a part of a window. Else the
// plan says whether the frame is drawn whole, as the kept drawing draws it,
// or drawDamage (damage_redraw.h) draws again what changed; either way
// presentDamage (damage_present.h) then presents it.
bool planDamageFrame(const FrameList& list, const FrameChange& change, const GlView& view, const GlOffers& offers,
                     DamageDrawing& damage);
