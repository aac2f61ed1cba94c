#pragma once
// Many discs in one draw of the GL. A disc placed the usual way (push,
// translate, the disc, pop) is a draw of its own, since every change of the
// model-view matrix ends the GL's batch of vertices; on Mesa's software
// renderer each such draw costs some microseconds before a pixel is touched,
// which a large group of falling bubbles pays a thousand times a frame.
// Here the discs are put in window place on the CPU with the very float
// arithmetic the GL's transform does, so each vertex reaches the rasteriser
// bit for bit where the usual way puts it, and every pixel comes out the same.
#include <vector>

struct DiscAt {
    int colour;  // a Palette index
    double x;    // the centre, in window units
    double y;
};

// The discs in order, each as Cell::drawDisc draws it at its centre: in one
// batch where this GL and view are known to place its vertices exactly so
// and there are no colour marks to draw, else each on its own as the
// straightforward drawing does. Leaves the current colour at the last
// disc's, as one after another would.
void drawDiscs(const std::vector<DiscAt>& discs);

// How many discs have been drawn in batches so far.
long batchedDiscs();
