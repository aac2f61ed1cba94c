#pragma once
// The board's background kept between frames: the clear, the floor line and
// the bubbles of the playing rows change only when a bubble lands or is
// removed, a row is pushed, a game starts or the window changes, yet on a
// software renderer drawing them costs many times an empty frame.
#include "game/board.h"

// Clears the window to white and draws the board's background from kept
// pixels; when anything they were drawn from has changed, the board is first
// drawn afresh (Board::drawBoard) and its pixels kept. Leaves the line width
// at 2, as drawBoard does. False, with nothing drawn, when this GL cannot
// keep the pixels; the caller then draws the board itself.
bool drawKeptBackground(const Board& board);

// How many times the background has been drawn afresh and kept: a frame
// that leaves it unchanged put the kept pixels back.
long keptBackgroundRedraws();
