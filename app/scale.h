#pragma once
// The pixels a scene unit takes in the window, a whole number of quarters:
// the scale the desktop asks of X programs on a dense screen, or the
// player's --scale. Free of any windowing system, so that tests can call it;
// desktop/desktop.h says what the desktop tells.
#include <optional>
#include <string>

#include "desktop/desktop.h"
#include "desktop/desktop_scale.h"

// The start-up window at scale 1: its place on the screen and its size, in
// pixels. At scale s the size is s times this, whole pixels at every quarter
// step (desktop/desktop_scale.h); the place stays.
constexpr int START_X = 100;
constexpr int START_Y = 50;
constexpr int START_WIDTH = 400;
constexpr int START_HEIGHT = 600;

// The start-up window's size at a scale, in whole pixels.
int startWidthAt(double scale);
int startHeightAt(double scale);

// The largest quarter step at which the start-up window, at its place, lies
// wholly where the player can see it; at least 1. Where a window manager
// says so, that is the window with its frame, the frame's corner at the
// window's place, in the work area; otherwise the window on the screen.
double largestScale(const DesktopFacts& desktop);

struct ScaleChoice {
    double scale = 1;
    // Not empty when the scale asked for is refused: the line that says why.
    std::string refusal;
};

// The scale to play at: the one asked for on the command line, refused when
// the window would not fit (largestScale); otherwise the desktop's, lowered
// to the largest quarter step that fits. A screen of size 0 is one not
// known, on which everything fits.
ScaleChoice chooseScale(std::optional<double> asked, const DesktopFacts& desktop);
