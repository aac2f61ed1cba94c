// The scale the game plays at: the desktop's, read from what it sets for X
// programs, or the player's --scale, and what fits on the screen.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/scale.h"

namespace {

TEST(Scale, TheDesktopsScaleFromGdkScaleOrElseXftDpi) {
    // A GDK_SCALE that is a whole number from 1 up decides alone. Otherwise the scale is Xft.dpi /
    // 96, rounded and never below 1: 120 gives 1.25 and so 1, 144 gives 1.5 and so 2, 30 gives
    // 0.31, which rounds to 0 and is raised to 1.
    const struct {
        const char* name;
        const char* gdkScale;
        const char* xftDpi;
        int expected;
    } cases[] = {
        {"neither set", nullptr, nullptr, 1},
        {"a standard desktop", nullptr, "96", 1},
        {"200 %", nullptr, "192", 2},
        {"300 %", nullptr, "288", 3},
        {"as a decimal", nullptr, "192.0", 2},
        {"with spaces after it", nullptr, "192 ", 2},
        // 150 % is nearer 2 than 1 in neither way: halves go up.
        {"150 %", nullptr, "144", 2},
        {"125 %", nullptr, "120", 1},
        {"less than 96", nullptr, "72", 1},
        {"so low it rounds to 0", nullptr, "30", 1},
        {"zero", nullptr, "0", 1},
        {"negative", nullptr, "-192", 1},
        {"not a number", nullptr, "high", 1},
        {"a number and more", nullptr, "192dpi", 1},
        {"empty", nullptr, "", 1},
        {"GDK_SCALE alone", "2", nullptr, 2},
        // As GTK has it: GDK_SCALE over the resources.
        {"GDK_SCALE over Xft.dpi", "1", "192", 1},
        {"GDK_SCALE over Xft.dpi, up", "3", "192", 3},
        {"GDK_SCALE that is no whole number: Xft.dpi", "1.5", "192", 2},
        {"GDK_SCALE 0: Xft.dpi", "0", "192", 2},
        {"GDK_SCALE empty: Xft.dpi", "", "288", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(desktopScale(c.gdkScale, c.xftDpi), c.expected);
    }
}

TEST(Scale, TheWindowAtItsPlaceMustFitOnTheScreen) {
    // The start window is 400 x 600 a scale, at (100, 50).
    const struct {
        // The window's place does not grow with the scale, so a scale s fits when 100 + 400s <=
        // width and 50 + 600s <= height. At 2 that needs exactly 900 x 1250, and one pixel less
        // either way drops to 1. On 3840 x 2160 the height decides: 2110 / 600 allows 3, though
        // the width would allow 9.
        int width, height, largest;
    } screens[] = {
        {1280, 1024, 1}, {900, 1250, 2}, {899, 1250, 1}, {900, 1249, 1}, {2560, 1440, 2},
        {3840, 2160, 3}, {7680, 4320, 7},
        // A screen too small even for scale 1 still plays at 1.
        {320, 240, 1},
    };
    for (const auto& s : screens) {
        SCOPED_TRACE(std::to_string(s.width) + " x " + std::to_string(s.height));
        EXPECT_EQ(largestScale(s.width, s.height), s.largest);
    }
}

TEST(Scale, AskedForItIsTakenOrRefusedTheDesktopsIsLoweredToWhatFits) {
    const struct {
        const char* name;
        // nullopt means the player asked for nothing, which leaves the choice to the desktop's
        // settings.
        std::optional<int> asked;
        const char* gdkScale;
        const char* xftDpi;
        int screenWidth, screenHeight;
        int scale;
        // Empty when the scale is accepted; otherwise the whole message, compared word for word.
        std::string refusal;
    } cases[] = {
        {"asked for, over the desktop's", 1, "2", "192", 1920, 1440, 1, ""},
        {"asked for, up to what fits", 2, nullptr, nullptr, 1920, 1440, 2, ""},
        {"asked for, more than fits", 3, nullptr, nullptr, 1920, 1440, 3,
         "bubble-shooter: scale '3' does not fit on the screen, 1920 x 1440: at most 2"},
        {"asked for on a screen not known", 9, nullptr, nullptr, 0, 0, 9, ""},
        {"the desktop's", std::nullopt, nullptr, "192", 1920, 1440, 2, ""},
        {"the desktop's, more than fits", std::nullopt, "4", nullptr, 1920, 1440, 2, ""},
        {"the desktop's on a screen not known", std::nullopt, nullptr, "288", 0, 0, 3, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ScaleChoice choice = chooseScale(c.asked, c.gdkScale, c.xftDpi, c.screenWidth, c.screenHeight);
        // Checked for refused requests too: on 1920 x 1440 at most 2 fits, yet an asked 3 comes
        // back as 3 with a refusal, while a desktop's 4 is lowered to 2 without one. A 0 x 0
        // screen sets no limit.
        EXPECT_EQ(choice.scale, c.scale);
        EXPECT_EQ(choice.refusal, c.refusal);
    }
}

}  // namespace
