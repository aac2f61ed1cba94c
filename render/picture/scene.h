#pragma once
// A frame as the game's rules draw it: the scene in play, the end screen once
// lost.
#include "render/picture/frame.h"

// The straightforward drawing: the whole frame, cleared first, white and the
// scene in play, black and the end screen once lost. Everything but the
// swap.
void drawFrame(const FrameList& list);
// The window cleared to the frame's background.
void clearFrame(const FrameList& list);
// A frame of play: the board and the pieces over it; nothing once lost.
void drawScene(const FrameList& list);
// The pieces over the board, as drawScene draws them after the board.
void drawSceneOverBoard(const FrameList& list);
