// The scale the game plays at, in quarters: the desktop's, read from what it
// sets for X programs, or the player's --scale, and what fits where the
// player sees it.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/scale.h"

namespace {

TEST(Scale, TheDesktopsScaleFromGdkScaleOrElseXftDpi) {
    const struct {
        const char* name;
        const char* gdkScale;
        const char* xftDpi;
        double expected;
    } cases[] = {
        {"neither set", nullptr, nullptr, 1},
        {"a standard desktop", nullptr, "96", 1},
        {"200 %", nullptr, "192", 2},
        {"300 %", nullptr, "288", 3},
        {"as a decimal", nullptr, "192.0", 2},
        {"with spaces after it", nullptr, "192 ", 2},
        // The fractional scales of laptops, 125 to 175 %.
        {"125 %", nullptr, "120", 1.25},
        {"150 %", nullptr, "144", 1.5},
        {"175 %", nullptr, "168", 1.75},
        {"250 %", nullptr, "240", 2.5},
        // Between two quarters, to the nearer; half-way (108 is 1.125) up.
        {"a little over 100 %", nullptr, "107", 1},
        {"half-way between 1 and 1.25", nullptr, "108", 1.25},
        {"just short of 150 %", nullptr, "140", 1.5},
        {"as a decimal, 150 %", nullptr, "144.0", 1.5},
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
        // GTK reads GDK_SCALE as a whole number only.
        {"GDK_SCALE that is no whole number: Xft.dpi", "1.5", "192", 2},
        {"GDK_SCALE 2.0: Xft.dpi", "2.0", "144", 1.5},
        {"GDK_SCALE 0: Xft.dpi", "0", "192", 2},
        {"GDK_SCALE empty: Xft.dpi", "", "288", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(desktopScale(c.gdkScale, c.xftDpi), c.expected);
    }
}

TEST(Scale, TheScaleAsThePlayerWritesItInQuarters) {
    const struct {
        const char* text;
        std::optional<double> scale;
    } cases[] = {
        {"1", 1},       {"2", 2},         {"1000", 1000},   {"1.25", 1.25},   {"1.5", 1.5},
        {"1.50", 1.5},  {"1.750", 1.75},  {"2.0", 2},       {"2.5", 2.5},     {"999.75", 999.75},
        {"1000.0", 1000}, {"01.5", 1.5},
        {"1.3", std::nullopt},   {"1.125", std::nullopt}, {"1.05", std::nullopt}, {"0.75", std::nullopt},
        {"0", std::nullopt},     {"1000.25", std::nullopt}, {"1001", std::nullopt}, {"1.", std::nullopt},
        {".5", std::nullopt},    {"1,5", std::nullopt},   {"+1.5", std::nullopt}, {"-1.5", std::nullopt},
        {"1.5 ", std::nullopt},  {" 1.5", std::nullopt},  {"1e0", std::nullopt},  {"1.5.5", std::nullopt},
        {"1.2a5", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(readScale(c.text), c.scale);
    }
    EXPECT_EQ(readScale(nullptr), std::nullopt);
    // And written back as short as it goes.
    for (const auto& [scale, text] : {std::pair{1.0, "1"}, {1.25, "1.25"}, {1.5, "1.5"}, {1.75, "1.75"},
                                      {2.0, "2"}, {1000.0, "1000"}})
        EXPECT_EQ(scaleText(scale), text);
}

DesktopFacts screenOf(int width, int height, double scale = 1) {
    DesktopFacts desktop;
    desktop.screenWidth = width;
    desktop.screenHeight = height;
    desktop.scale = scale;
    return desktop;
}

TEST(Scale, TheWindowAtItsPlaceMustFitOnTheScreen) {
    // The start window is 400 x 600 a scale, at (100, 50).
    const struct {
        int width, height;
        double largest;
    } screens[] = {
        {1280, 1024, 1.5}, {900, 1250, 2}, {899, 1250, 1.75}, {900, 1249, 1.75}, {2560, 1440, 2.25},
        {3840, 2160, 3.5}, {7680, 4320, 7},
        // The laptop of 150 %: 600 x 900 at (100, 50) fits, 700 x 1050 does not.
        {1920, 1080, 1.5},
        // Each quarter a pixel short of fitting: 100 x 150 pixels a quarter.
        {600, 800, 1.25}, {599, 800, 1}, {600, 799, 1},
        // A screen too small even for scale 1 still plays at 1.
        {320, 240, 1},
    };
    for (const auto& s : screens) {
        SCOPED_TRACE(std::to_string(s.width) + " x " + std::to_string(s.height));
        EXPECT_EQ(largestScale(screenOf(s.width, s.height)), s.largest);
    }
}

TEST(Scale, UnderAWindowManagerTheWindowWithItsFrameMustFitInTheWorkArea) {
    // The frame's corner at (100, 50), the window inside it.
    const FrameExtents titleBar{1, 1, 20, 4};
    const struct {
        const char* name;
        int screenWidth, screenHeight;
        ScreenArea workArea;
        FrameExtents frame;
        double largest;
    } cases[] = {
        {"no panels, no frame: the screen", 1920, 1260, {0, 0, 1920, 1260}, {}, 2},
        {"a title bar and a border under the window", 1920, 1260, {0, 0, 1920, 1260}, titleBar, 1.75},
        {"a frame that just fits", 902, 1274, {0, 0, 902, 1274}, titleBar, 2},
        {"a frame a pixel too tall", 902, 1273, {0, 0, 902, 1273}, titleBar, 1.75},
        {"a frame a pixel too wide", 901, 1274, {0, 0, 901, 1274}, titleBar, 1.75},
        {"a panel along the bottom", 1920, 1280, {0, 0, 1920, 1240}, {}, 1.75},
        {"the 150 % laptop's panel and a title bar", 1920, 1080, {0, 0, 1920, 1032}, titleBar, 1.5},
        {"the 175 % laptop's panel and a title bar", 2240, 1260, {0, 0, 2240, 1212}, titleBar, 1.75},
        {"a panel along the left, short of the window's place", 1920, 1260, {48, 0, 1872, 1260}, {}, 2},
        {"a panel along the right", 1720, 2700, {0, 0, 1699, 2700}, {}, 3.75},
        // The frame's corner itself lies under the panel.
        {"a panel along the top, over the window's place", 3840, 2160, {0, 60, 3840, 2100}, {}, 1},
        {"a work area too small even for scale 1", 1920, 1080, {0, 0, 400, 600}, titleBar, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DesktopFacts desktop = screenOf(c.screenWidth, c.screenHeight);
        desktop.hasWorkArea = true;
        desktop.workArea = c.workArea;
        desktop.frame = c.frame;
        EXPECT_EQ(largestScale(desktop), c.largest);
        // What a window manager says of its frame, but of no work area: the
        // frame on the screen.
        desktop.hasWorkArea = false;
        desktop.workArea = {};
        const bool areaIsScreen = c.workArea.x == 0 && c.workArea.y == 0 && c.workArea.width == c.screenWidth &&
                                  c.workArea.height == c.screenHeight;
        if (areaIsScreen) {
            EXPECT_EQ(largestScale(desktop), c.largest);
        }
    }
}

TEST(Scale, AskedForItIsTakenOrRefusedTheDesktopsIsLoweredToWhatFits) {
    const struct {
        const char* name;
        std::optional<double> asked;
        double desktopScale;
        int screenWidth, screenHeight;
        double scale;
        std::string refusal;
    } cases[] = {
        {"asked for, over the desktop's", 1, 2, 1920, 1440, 1, ""},
        {"asked for, up to what fits", 2, 1, 1920, 1440, 2, ""},
        {"asked for, a quarter step that fits", 1.5, 1, 1920, 1080, 1.5, ""},
        {"asked for, more than fits", 3, 1, 1920, 1440, 3,
         "bubble-shooter: scale '3' does not fit on the screen, 1920 x 1440: at most 2.25"},
        {"asked for, a quarter more than fits", 1.75, 1, 1920, 1080, 1.75,
         "bubble-shooter: scale '1.75' does not fit on the screen, 1920 x 1080: at most 1.5"},
        {"asked for on a screen not known", 9, 1, 0, 0, 9, ""},
        {"the desktop's", std::nullopt, 2, 1920, 1440, 2, ""},
        {"the desktop's at 150 %", std::nullopt, 1.5, 1920, 1080, 1.5, ""},
        // The largest quarter that fits, not 1.
        {"the desktop's, more than fits", std::nullopt, 4, 1920, 1440, 2.25, ""},
        {"the desktop's at 175 %, more than fits", std::nullopt, 1.75, 1920, 1080, 1.5, ""},
        {"the desktop's on a screen not known", std::nullopt, 3, 0, 0, 3, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ScaleChoice choice = chooseScale(c.asked, screenOf(c.screenWidth, c.screenHeight, c.desktopScale));
        EXPECT_EQ(choice.scale, c.scale);
        EXPECT_EQ(choice.refusal, c.refusal);
    }
}

TEST(Scale, AFrameThatDoesNotFitRefusesTheScaleAskedForAndLowersTheDesktops) {
    // 800 x 1200 at (100, 50) fits a screen of 1920 x 1260; with a title bar
    // over it, it does not, and 700 x 1050 does.
    DesktopFacts desktop = screenOf(1920, 1260, 2);
    desktop.hasWorkArea = true;
    desktop.workArea = {0, 0, 1920, 1260};
    desktop.frame = {1, 1, 20, 4};
    EXPECT_EQ(chooseScale(2, desktop).refusal,
              "bubble-shooter: scale '2' does not fit on the screen, 1920 x 1260: at most 1.75");
    const ScaleChoice lowered = chooseScale(std::nullopt, desktop);
    EXPECT_EQ(lowered.scale, 1.75);
    EXPECT_EQ(lowered.refusal, "");
}

}  // namespace
