/*
 * Settles the scale from the player's request and the desktop's facts: chooseScale takes its limit
 * from largestScale, lowers the desktop's own scale to it silently, but answers a request above it
 * with a refusal text for the caller to report.
 */
#include "app/scale.h"

#include <algorithm>
#include <cmath>

int startWidthAt(double scale) { return static_cast<int>(std::lround(START_WIDTH * scale)); }
int startHeightAt(double scale) { return static_cast<int>(std::lround(START_HEIGHT * scale)); }

double largestScale(const DesktopFacts& desktop) {
    const ScreenArea area =
        desktop.hasWorkArea ? desktop.workArea : ScreenArea{0, 0, desktop.screenWidth, desktop.screenHeight};
    const FrameExtents& frame = desktop.frame;
    // A frame that starts left of or above the area never lies in it.
    if (START_X < area.x || START_Y < area.y) return 1;
    // In quarters: a quarter of the window is 100 x 150 pixels.
    const int across = (area.x + area.width - START_X - frame.left - frame.right) * QUARTERS / START_WIDTH;
    // Integer division drops any part of a quarter: on a screen 1080 pixels high, with no frame,
    // 1030 * 4 / 600 gives 6, a scale of 1.5.
    const int down = (area.y + area.height - START_Y - frame.top - frame.bottom) * QUARTERS / START_HEIGHT;
    // The floor of 1 holds even where the window does not fit, so on a known screen a request for
    // 1 is never refused.
    return std::max(std::min(across, down), QUARTERS) / static_cast<double>(QUARTERS);
}

ScaleChoice chooseScale(std::optional<double> asked, const DesktopFacts& desktop) {
    const int screenWidth = desktop.screenWidth;
    const int screenHeight = desktop.screenHeight;
    const bool known = screenWidth > 0 && screenHeight > 0;
    const double most = known ? largestScale(desktop) : MOST_SCALE;
    ScaleChoice choice;
    if (!asked) {
        choice.scale = std::min(desktop.scale, most);
        return choice;
    }
    choice.scale = *asked;
    if (*asked > most)
        choice.refusal = "bubble-shooter: scale '" + scaleText(*asked) + "' does not fit on the screen, " +
                         std::to_string(screenWidth) + " x " + std::to_string(screenHeight) + ": at most " +
                         scaleText(most);
    return choice;
}
