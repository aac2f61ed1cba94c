#pragma once
// What a frame shows, drawn from its list alone, part by part; the order
// the parts come in is every drawing's own (render/immediate/drawing.h).
#include "render/picture/frame.h"

// The window cleared to the frame's background.
void clearFrame(const FrameList& list);
// The floor line and the bubbles of the playing rows; nothing once lost.
void drawListedBoard(const FrameList& list);
// The pieces over the board, in the list's order.
void drawPieces(const FrameList& list);
