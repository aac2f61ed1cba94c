#pragma once
// What the drawing assumes of the renderer beyond what GL promises, all in
// one place: each assumption, why the drawing relies on it, and the test
// that fails when a renderer stops keeping it.
#include <cstddef>

// Mesa's CPU renderers (llvmpipe, softpipe, swrast) pay for every pixel a
// frame touches, so partial presents pay; on a GPU only a swap is paced to
// the display. By GL_RENDERER, null for none.
// Test: DrawingChoice.EachRendererGetsItsDrawing.
bool costsWhatItTouches(const char* renderer);

// Mesa's CPU renderers bin a frame into tiles this many pixels square from
// the window's top-left corner, and a tile's pixels may depend on all that
// is binned into it: the damage drawing works out what changed by tiles, and
// draws again with everything that reaches into what it draws, in the
// frame's order.
// Test, on llvmpipe: SamePicture.MovingPartsThatChangeBetweenTwoFrames.
constexpr int TILE = 64;

// Of all a frame shows, only an upright barrel comes out otherwise for what
// else shares its tiles (see Pacing). So but for a frame with the barrel
// upright, the damage drawing draws again only the pixels that changed in a
// tile, and not the rest of the tile, which costs as much again wherever a
// small change, a disc at 1.5 pixels a unit for one, falls across the
// corner of four tiles.
// Test, on llvmpipe: SamePicture.MovingPartsThatChangeBetweenTwoFrames.
bool partTilesKeepPixels(double barrelAngle);

// A flush lets the renderer's threads start on what was handed over; it
// changes no pixel between the board and the pieces, nor between the pieces
// of two sets of whole tiles.
// Test, on llvmpipe: SamePicture.MovingPartsThatChangeBetweenTwoFrames.
void startRendering();

// Where a frame's drawing flushes, worked out once a frame.
struct Pacing {
    // llvmpipe rounds the barrel's grey 0.25 to 63 on its fast path for
    // tiles of rectangles and texture copies only, 64 on its general path:
    // an upright barrel (0, 90, 180 degrees) is a rectangle, so a flush
    // before the pieces draws it on its own, the same over a kept board as
    // over a drawn one. Slanted, it takes the general path anyway.
    // Test, on llvmpipe: SamePicture.ABoardThatChangesBetweenTwoFrames.
    bool flushBeforePieces = false;
    // Whether a flush may fall among the pieces of one tile: every piece but
    // an upright barrel comes out the same whatever shares its tiles.
    // Test, on llvmpipe: SamePicture.AFlushAfterEveryCountOfPiecesBeforeTheBarrel.
    bool flushAmongPieces = true;
    // Pieces (or cells) the damage drawing hands over between two flushes,
    // the first after half as many: a flush sets up a bin for every tile,
    // which a large window wins back only over a few hundred pieces.
    int piecesPerFlush = 64;
};
// The pacing of a frame in a window of that many pixels, the barrel at that
// angle.
Pacing pacingOf(int width, int height, double barrelAngle);

// How many changed cells the kept drawing draws again over its kept pixels,
// and the damage drawing draws in part: past these, drawing the board whole
// costs no more (measured, bench/frame_bench). The comparison with the frame
// last presented lists changed cells up to the larger.
std::size_t mostCellsPatched(std::size_t cells);
std::size_t mostCellsInPart(std::size_t cells);

// Nothing is assumed of how a renderer splits a filled polygon: a fan of
// triangles may cover other pixels than the polygon (softpipe's do), so
// every disc is one GL_POLYGON, marked or not.
// Test: DiscDrawing.EveryDiscCoversTheTwelveGonsPixelsWhereverItsCentre, run
// on each renderer by name (DiscDrawing.on.llvmpipe, .on.softpipe).

// Mesa gives the back buffer the window's new size only when it looks at the
// window again, at a swap: so the first frame of a new view is drawn whole
// and swapped, which presents that very frame, and the damage drawing starts
// again on the next, whose back buffer has the window's size. Nothing older
// than the frame just drawn is ever presented, whatever a swap leaves in the
// back buffer: after any swap the damage drawing draws the next frame whole.
// Test: FullScreen.FCoversTheScreenWithABoardForItAndBringsBackTheStartWindow.

// Whether the back buffer is of exactly that size, so that a part of a
// window of that size may be presented from it: the window may change size
// again before its reshape comes, and a part presented past the buffer's
// edge is an X error that ends the program. Mesa leaves what a read finds
// past the buffer's edge as it was; a read wholly outside the buffer, which
// only a window that grew again between its swap and its reshape could ask
// for, has brought its software renderer down.
// Test: UnderWindowManager.FCoversTheWholeScreenAndFAgainGivesTheStartSizeBack.
bool backBufferHolds(int width, int height);
