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
#include "render/window/kept.h"

// The damage drawing's state: what the window shows, and how it came to.
struct DamageDrawing {
    Presented shown;
    // The window lost what it showed, or may lose it at any moment while
    // covered: the whole of it is presented.
    bool presentWhole = false;
    bool covered = false;
    bool marks = false;  // the colour marks of the frame shown
    // How many frames were drawn and presented whole, and how many in part
    // (none when nothing changed).
    long wholeFrames = 0;
    long partFrames = 0;
    DamagePlan plan;

    // The window or the back buffer may no longer show the last frame that
    // was presented: something else drew into the back buffer or swapped
    // it. The next frame is drawn and presented whole.
    void forgetPresented() { shown.valid = false; }
    // The window was covered, uncovered, hidden or shown (GLUT's window
    // status), any of which can lose what it showed.
    void windowStatus(int state);
};

// Draws and presents the list's frame, all of it where nothing is known of
// what the window shows, a whole frame as the kept drawing draws it; false,
// with nothing drawn, where this GL cannot present a part of a window, and
// the caller draws the frame another way and swaps.
bool drawDamage(const FrameList& list, DamageDrawing& damage, KeptDrawing& kept, const GlOffers& offers);
