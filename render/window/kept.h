#pragma once
// The kept drawing: every frame drawn whole, over the board's background
// kept in a texture. The clear, the floor line and the bubbles of the
// playing rows change only when a bubble lands or is removed, a row is
// pushed, a game starts or the window changes, yet on a software renderer
// drawing them costs many times an empty frame.

// The whole frame, everything but the swap: over the kept background in
// play, else as drawFrame draws it.
void drawKeptFrame();

// Clears the window to white and draws the board's background from kept
// pixels; when anything they were drawn from has changed, the board is first
// drawn afresh (Board::drawBoard) and its pixels kept. Leaves the line width
// at 2, as drawBoard does. False, with nothing drawn, when this GL cannot
// keep the pixels; the caller then draws the board itself.
bool drawKeptBackground();

// How many times the background has been drawn afresh and kept: a frame
// that leaves it unchanged put the kept pixels back.
long keptBackgroundRedraws();
