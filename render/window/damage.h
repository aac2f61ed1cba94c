#pragma once
// The damage drawing: a frame drawn as the changes since the frame last
// presented. On a software renderer every pixel a frame touches costs, and a
// frame of play changes a few small rectangles of a window that may hold
// millions of pixels: the bubble in flight, the barrel, the ring, the shots
// indicator, a cell that a bubble settled in. So the back buffer is made to
// hold what the window shows: only the rectangles in which something changed
// are drawn again, with everything that overlaps them in the frame's order,
// and presented with glXCopySubBufferMESA, which copies them to the window
// and leaves the back buffer as it was. A swap would leave it undefined.

// Draws and presents the frame of the global game, all of it where nothing
// is known of what the window shows; false, with nothing drawn, where this
// GL cannot present a part of a window, and the caller draws the frame
// another way and swaps.
bool drawDamage();

// The window or the back buffer may no longer show the last frame that was
// presented: something else drew into the back buffer or swapped it. The
// next frame is drawn and presented whole.
void forgetPresentedFrame();
// The GLUT window status callback: the window was covered, uncovered,
// hidden or shown, any of which can lose what it showed.
void onWindowStatus(int state);

// How many frames drawDamage drew and presented whole, and how many in
// part (none when nothing changed).
long damageWholeFrames();
long damagePartFrames();
