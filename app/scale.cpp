#include "app/scale.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace {
// Past any screen X can address (32767 pixels a side), and far from any
// arithmetic on it overflowing.
constexpr int MOST = 1000;
}  // namespace

std::optional<int> readScale(const char* text) {
    if (text == nullptr || *text == '\0') return std::nullopt;
    long value = 0;
    for (const char* c = text; *c != '\0'; ++c) {
        if (!std::isdigit(static_cast<unsigned char>(*c))) return std::nullopt;
        value = value * 10 + (*c - '0');
        if (value > MOST) return std::nullopt;
    }
    if (value < 1) return std::nullopt;
    return static_cast<int>(value);
}

int desktopScale(const char* gdkScale, const char* xftDpi) {
    if (const auto scale = readScale(gdkScale)) return *scale;
    if (xftDpi == nullptr) return 1;
    char* end = nullptr;
    const double dpi = std::strtod(xftDpi, &end);
    while (end != xftDpi && std::isspace(static_cast<unsigned char>(*end))) ++end;
    if (end == xftDpi || *end != '\0' || !std::isfinite(dpi) || dpi <= 0) return 1;
    return static_cast<int>(std::clamp(std::floor(dpi / 96 + 0.5), 1.0, static_cast<double>(MOST)));
}

int largestScale(const DesktopFacts& desktop) {
    const ScreenArea area =
        desktop.hasWorkArea ? desktop.workArea : ScreenArea{0, 0, desktop.screenWidth, desktop.screenHeight};
    const FrameExtents& frame = desktop.frame;
    // A frame that starts left of or above the area never lies in it.
    if (START_X < area.x || START_Y < area.y) return 1;
    const int across = (area.x + area.width - START_X - frame.left - frame.right) / START_WIDTH;
    const int down = (area.y + area.height - START_Y - frame.top - frame.bottom) / START_HEIGHT;
    return std::max(std::min(across, down), 1);
}

ScaleChoice chooseScale(std::optional<int> asked, const DesktopFacts& desktop) {
    const int screenWidth = desktop.screenWidth;
    const int screenHeight = desktop.screenHeight;
    const bool known = screenWidth > 0 && screenHeight > 0;
    const int most = known ? largestScale(desktop) : MOST;
    ScaleChoice choice;
    if (!asked) {
        choice.scale = std::min(desktop.scale, most);
        return choice;
    }
    choice.scale = *asked;
    if (*asked > most)
        choice.refusal = "bubble-shooter: scale '" + std::to_string(*asked) +
                         "' does not fit on the screen, " + std::to_string(screenWidth) + " x " +
                         std::to_string(screenHeight) + ": at most " + std::to_string(most);
    return choice;
}
