// The palette.
#include "render/picture/palette.h"

const float Palette[BUBBLE_COLOURS + 1][3] = {
    {0.5f, 0.5f, 0.5f},  // grey, the shots indicator
    {1.0f, 0.0f, 0.0f},  // red
    {0.0f, 1.0f, 0.0f},  // green
    {0.0f, 0.0f, 1.0f},  // blue
    {0.0f, 1.0f, 1.0f},  // cyan
    {1.0f, 0.0f, 1.0f},  // magenta
    {1.0f, 1.0f, 0.0f},  // yellow
};
