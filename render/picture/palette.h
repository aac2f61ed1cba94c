#pragma once
// The colours a frame is drawn in, by colour number.
#include <iterator>

#include "game/board.h"

// 0 the grey of the shots indicator, then the bubble colours 1 to
// BUBBLE_COLOURS, each as red, green and blue from 0 to 1. Sized by its
// entries, so that a colour counted in without an entry here stops the build
// rather than drawing black.
inline constexpr float Palette[][3] = {
    {0.5f, 0.5f, 0.5f},  // grey, the shots indicator
    {1.0f, 0.0f, 0.0f},  // red
    {0.0f, 1.0f, 0.0f},  // green
    {0.0f, 0.0f, 1.0f},  // blue
    {0.0f, 1.0f, 1.0f},  // cyan
    {1.0f, 0.0f, 1.0f},  // magenta
    {1.0f, 1.0f, 0.0f},  // yellow
};
static_assert(std::size(Palette) == BUBBLE_COLOURS + 1, "a palette entry for every bubble colour");
