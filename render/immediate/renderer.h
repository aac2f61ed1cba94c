#pragma once
// What the drawing assumes of the renderer beyond what GL promises, all in
// one place. Each assumption names the test that fails when a renderer
// stops keeping it.
#include <cstddef>

// The renderers on which a frame costs what it touches, and partial
// presents are worth it: Mesa's CPU renderers (llvmpipe, softpipe, swrast).
// On a GPU the kept drawing's one textured quad costs little at any size,
// and only a swap is paced to the display. By GL_RENDERER, null for none.
// Test: DrawingChoice.EachRendererGetsItsDrawing.
bool costsWhatItTouches(const char* renderer);

// Mesa's CPU renderers bin a frame into tiles of this many pixels square,
// counted from the window's top-left corner, and what a tile shows can
// depend on everything binned into it (see Pacing). The damage
// drawing draws again whole tiles only, with everything that reaches into
// them, so each tile is drawn from the same things in the same order as in
// the straightforward drawing; other renderers lose nothing by it.
// Test, on llvmpipe: SamePicture.MovingPartsThatChangeBetweenTwoFrames.
constexpr int TILE = 64;

// Mesa's CPU renderers work on a frame on threads of their own only once it
// is flushed, so a flush lets them start on what was handed over so far.
// It changes no pixel between the board and the pieces, nor between the
// pieces of two sets of whole tiles: each tile is still drawn from the same
// things in the same order as in the straightforward drawing.
// Test, on llvmpipe: SamePicture.MovingPartsThatChangeBetweenTwoFrames.
void startRendering();

// Where a frame's drawing flushes, worked out once a frame from the window's
// size and the barrel's aim.
struct Pacing {
    // llvmpipe rasterises a tile along a fast 8-bit path when everything
    // binned into it is a clear, a rectangle or a texture copy, and along
    // the general path otherwise, and the two round some colours
    // differently: the barrel's grey 0.25 is 63 on one and 64 on the other.
    // A barrel at 0, 90 or 180 degrees is such a rectangle, so its grey
    // would depend on what of the board shares its tiles, and kept pixels,
    // a texture copy, would change it. A flush before the pieces over the
    // board makes the renderer work them off on their own, the same over the
    // kept board as over the drawn one; at other aims the barrel is two
    // slanted triangles on the general path whatever lies under them, and
    // the flush, a fifth of a small window's frame, is left out.
    // Test, on llvmpipe: SamePicture.ABoardThatChangesBetweenTwoFrames.
    bool flushBeforePieces = false;
    // Whether a flush may also fall among the pieces of one tile: every
    // piece but an upright barrel comes out the same whatever shares its
    // tiles (slanted edges take the general path, and a marked disc its
    // texture); an upright barrel could take the other grey.
    // Test, on llvmpipe: SamePicture.AFlushAfterEveryCountOfPiecesBeforeTheBarrel.
    bool flushAmongPieces = true;
    // How many pieces (or cells of the board) the damage drawing hands over
    // between two flushes, the first flush of a frame after half as many:
    // each flush sets up a scene with a bin for every tile, which a large
    // window wins back only over a few hundred pieces.
    int piecesPerFlush = 64;
};
// The pacing of a frame in a window of that many pixels, with the barrel at
// that angle.
Pacing pacingOf(int width, int height, double barrelAngle);

// How many cells of a board of that many may change for the kept drawing
// to draw just them again over its kept pixels, and for the damage drawing
// to draw the frame in part: past these, drawing the board whole costs no
// more. The comparison with the frame last presented lists changed cells up
// to the larger (render/immediate/presented.h).
std::size_t mostCellsPatched(std::size_t cells);
std::size_t mostCellsInPart(std::size_t cells);

// Nothing is assumed of how a renderer splits a filled polygon: GL lets a
// fan of triangles from a point inside it cover other pixels than the
// polygon does, and softpipe's do (a pixel centre where all the triangles
// meet is left undrawn, one on a corner is drawn). So fillTwelveGon hands
// every disc over as one GL_POLYGON, the 12-gon as it is defined, and the
// disc's pixels are the polygon's; a marked disc is the same polygon with a
// texture on it.
// Test: DiscDrawing.EveryDiscCoversTheTwelveGonsPixelsWhereverItsCentre, run
// on each renderer asked for by name (DiscDrawing.on.llvmpipe, .on.softpipe).

// Mesa gives a window's back buffer the window's new size only when it looks
// at the window again, which a swap makes it do: a frame to be presented in
// part later is drawn whole after one.
// Test: FullScreen.FCoversTheScreenWithABoardForItAndBringsBackTheStartWindow.
void catchUpWithWindowSize();

// Whether the back buffer is of exactly that size, holding pixel (width - 1,
// height - 1) and none past it, so that a part of a window of that size may
// be presented from it. The GL sizes the back buffer to the window whenever
// it looks at the window again, which it may do in any frame, not only after
// the reshape; a part presented past the buffer's edge is an X error that
// ends the program, and a buffer that grew no longer holds the frame last
// presented, which a box around several drawn rectangles presents again.
// Mesa leaves the destination of a read outside the buffer as it was.
// Test: UnderWindowManager.FCoversTheWholeScreenAndFAgainGivesTheStartSizeBack,
// which then ends in an X error in most runs.
bool backBufferHolds(int width, int height);
