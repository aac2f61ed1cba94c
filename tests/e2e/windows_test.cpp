// What only the Windows build does, run under Wine: the scale from the DPI
// of the monitor the window opens on, which Wine's LogPixels sets, and the
// frame Windows always puts around the window.
#include "tests/e2e/game_window.h"

namespace {

struct Dpi {
    const char* name;
    int dotsAnInch;
    std::vector<std::string> arguments;
    double scale;
    // The test's screen: room for the window at scale 2 and its frame, or
    // the 1920 x 1080 of most laptops.
    int screenWidth = 1600;
    int screenHeight = 1400;
};

void PrintTo(const Dpi& d, std::ostream* os) { *os << d.name; }

class WindowsDpi : public GameWindowTest, public ::testing::WithParamInterface<Dpi> {
protected:
    WindowsDpi() {
        environment = {{"BUBBLE_SHOOTER_WINE_DPI", std::to_string(GetParam().dotsAnInch)}};
        arguments = GetParam().arguments;
        screenWidth = GetParam().screenWidth;
        screenHeight = GetParam().screenHeight;
        scale = GetParam().scale;
    }
};

TEST_P(WindowsDpi, SetsTheWindowsSizeAndTheGamesScale) {
    // SetUp saw the game of scale 1 at this scale, and the whole first frame
    // is the one of 96 dots an inch enlarged, within a pixel.
    EXPECT_TRUE(opensAtStartPlace(static_cast<int>(400 * scale), static_cast<int>(600 * scale)));
    const Image scaled = frame();
    EXPECT_EQ(differencesFromEnlarged(firstFrameAtScale1(), scaled, scale), "") << keep(scaled);
    EXPECT_EQ(program->out(), banner());
    EXPECT_EQ(program->err(), "");
}

INSTANTIATE_TEST_SUITE_P(, WindowsDpi,
                         ::testing::Values(Dpi{"Dpi192", 192, {}, 2},
                                           Dpi{"Dpi192ButScale1Asked", 192, {"--scale", "1"}, 1},
                                           Dpi{"Dpi144ButScale1_75Asked", 144, {"--scale", "1.75"}, 1.75},
                                           // 125, 150 and 175 % on a laptop's screen: 175 % would
                                           // not fit, 700 x 1050 at (100, 50), and 150 % does.
                                           Dpi{"Dpi120On1920x1080", 120, {}, 1.25, 1920, 1080},
                                           Dpi{"Dpi144On1920x1080", 144, {}, 1.5, 1920, 1080},
                                           Dpi{"Dpi168On1920x1080", 168, {}, 1.5, 1920, 1080}),
                         [](const auto& info) { return std::string(info.param.name); });

// On a screen of 1920 x 1260 the window of scale 2, 800 x 1200 at (100, 50),
// fits, but not with its frame, whose corner Windows puts there (as
// Scale2On1920x1260 shows for --scale 2): the scale of a DPI of 192 is
// lowered to the largest quarter that fits, 1.75.
class WindowsFrameAtDpi192 : public GameWindowTest {
protected:
    WindowsFrameAtDpi192() {
        environment = {{"BUBBLE_SHOOTER_WINE_DPI", "192"}};
        screenWidth = 1920;
        screenHeight = 1260;
        scale = 1.75;
    }
};

TEST_F(WindowsFrameAtDpi192, LowersTheScaleTo1_75On1920x1260) {
    EXPECT_TRUE(opensAtStartPlace(700, 1050));
    EXPECT_EQ(program->err(), "");
}

// X's own options do nothing on Windows: refused there like any unknown
// option, before the banner, with no window; -display had freeglut warn on
// standard error and play.
class WindowsXOption : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(WindowsXOption, IsRefusedLikeAnyUnknownOption) {
    // Wine shows even a program with no window a desktop, on an X server.
    XvfbServer xvfb;
    Program program(gameProgram(), xvfb.display(), GetParam());
    const auto status = program.waitForExit(DEADLINE);
    ASSERT_TRUE(status) << "still running";
    EXPECT_EQ(*status, 2);
    EXPECT_EQ(program.out(), "");
    EXPECT_EQ(program.err(),
              "bubble-shooter: unknown option '" + GetParam().front() + "'\nTry 'bubble-shooter --help'.\n");
}

INSTANTIATE_TEST_SUITE_P(, WindowsXOption,
                         ::testing::Values(std::vector<std::string>{"-display", ":72"},
                                           std::vector<std::string>{"-sync"},
                                           std::vector<std::string>{"-direct"},
                                           std::vector<std::string>{"-indirect"}),
                         [](const auto& info) { return info.param.front().substr(1); });

}  // namespace
