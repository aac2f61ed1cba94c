#pragma once
// The colours a frame is drawn in, by colour number.
#include "game/board.h"

// 0 the grey of the shots indicator, then the bubble colours 1 to
// BUBBLE_COLOURS, each as red, green and blue from 0 to 1.
extern const float Palette[BUBBLE_COLOURS + 1][3];
