// The desktop's scale on dense screens: at scale s the window is s times as
// large and shows the same game, every length s times as long, and the
// pointer aims by the scene's units.
#include <cstdint>

#include "app/aim.h"
#include "desktop/desktop_scale.h"
#include "render/picture/palette.h"
#include "tests/e2e/game_window.h"

namespace {

// Large enough for the start window at scale 2, at its place: 900 x 1250.
constexpr int SCREEN_WIDTH = 1600;
constexpr int SCREEN_HEIGHT = 1400;

class AtScale2 : public GameWindowTest {
protected:
    AtScale2() {
        arguments = {"--scale", "2"};
        screenWidth = SCREEN_WIDTH;
        screenHeight = SCREEN_HEIGHT;
        scale = 2;
    }
};

TEST_F(AtScale2, TheWindowIsTwiceAsLargeAndShowsTheSameGameWithEveryCellAtTwiceItsPlace) {
    // SetUp saw the game of scale 1 in every cell's centre at twice its place.
    EXPECT_TRUE(opensAtStartPlace(800, 1200));
    // Each disc is twice as large: 7 units from its centre, 14 pixels, is
    // still the disc.
    const Image image = frame();
    const Board& b = model.board;
    int discs = 0;
    for (int r = 0; r < b.rows; ++r)
        for (int c = 0; c < b.cols; ++c) {
            const int colour = b.cells[r][c].colour;
            if (colour == 0) continue;
            const Point p = b.cellCentre(r, c);
            for (const auto& d : {Point{7, 0}, Point{-7, 0}, Point{0, 7}, Point{0, -7}})
                EXPECT_TRUE(looksLike(image.scene(p.x + d.x, p.y + d.y), rgbOf(Palette[colour])))
                    << "cell (" << r << ", " << c << ") at " << d.x << ", " << d.y << keep(image);
            ++discs;
        }
    EXPECT_GT(discs, 0);
    // The floor line, 2 units wide, is 4 pixels wide on the board's bottom
    // edge, 20 units up: the pixel rows from 38 to 41.
    for (const double y : {19.25, 19.75, 20.25, 20.75}) EXPECT_EQ(image.scene(100, y), BLACK) << y;
    for (const double y : {18.75, 21.25}) EXPECT_EQ(image.scene(100, y), WHITE) << y;
    EXPECT_EQ(program->out(), banner());
    EXPECT_EQ(program->err(), "");
}

TEST_F(AtScale2, APointerAtTwiceAPositionAimsAsThatPositionDoesAtScale1) {
    for (const auto& [wx, wy] : {std::pair{300, 350}, {60, 420}, {390, 120}}) {
        SCOPED_TRACE(std::to_string(wx) + ", " + std::to_string(wy));
        x->movePointerIn(window, 2 * wx, 2 * wy);
        model.cannon.angle = *aimAngle(model.cannon, 600, wx, wy);
        ASSERT_TRUE(shows([&](const Image& i) { return barrelAlong(i, model.cannon, model.cannon.angle); },
                          "the barrel at " + std::to_string(model.cannon.angle) + " degrees"));
        ASSERT_TRUE(fire());
    }
    EXPECT_EQ(program->err(), "");
}

// At 1.5 a pixel is two thirds of a unit: a pointer at 1.5 times a position
// aims as that position does at scale 1.
class AtScale1_5 : public GameWindowTest {
protected:
    AtScale1_5() {
        arguments = {"--scale=1.5"};
        screenWidth = SCREEN_WIDTH;
        screenHeight = SCREEN_HEIGHT;
        scale = 1.5;
    }
};

TEST_F(AtScale1_5, APointerAt1_5TimesAPositionAimsAsThatPositionDoesAtScale1) {
    EXPECT_TRUE(opensAtStartPlace(600, 900));
    for (const auto& [wx, wy] : {std::pair{300, 350}, {60, 420}, {390, 120}}) {
        SCOPED_TRACE(std::to_string(wx) + ", " + std::to_string(wy));
        x->movePointerIn(window, wx * 3 / 2, wy * 3 / 2);
        model.cannon.angle = *aimAngle(model.cannon, 600, wx, wy);
        ASSERT_TRUE(shows([&](const Image& i) { return barrelAlong(i, model.cannon, model.cannon.angle); },
                          "the barrel at " + std::to_string(model.cannon.angle) + " degrees"));
        ASSERT_TRUE(fire());
    }
    EXPECT_EQ(program->err(), "");
}

TEST_F(AtScale2, FullScreenLaysTheBoardOutForTheScreenInUnits) {
    ASSERT_TRUE(aimAt(600, 700));
    type('f');
    const Rect screen = x->screen();
    ASSERT_TRUE(hasGeometry(screen.width, screen.height, &screen));
    model.fitWindow(screen.width / 2.0, screen.height / 2.0);
    ASSERT_EQ(model.board.cols, SCREEN_WIDTH / 2 / CELL_SIZE);
    EXPECT_TRUE(showsGame(model));
    type('f');
    const Rect start = startWindow(800, 1200);
    ASSERT_TRUE(hasGeometry(800, 1200, &start));
    model.fitWindow(400, 600);
    EXPECT_TRUE(showsGame(model));
    EXPECT_EQ(program->err(), "");
}

// The scale the desktop sets, and --scale over it.
struct DesktopSetting {
    const char* name;
    std::string resources;
    std::vector<std::pair<std::string, std::string>> environment;
    std::vector<std::string> arguments;
    double scale;
};

void PrintTo(const DesktopSetting& d, std::ostream* os) { *os << d.name; }

class DesktopScale : public GameWindowTest, public ::testing::WithParamInterface<DesktopSetting> {
protected:
    DesktopScale() {
        resources = GetParam().resources;
        environment = GetParam().environment;
        arguments = GetParam().arguments;
        screenWidth = SCREEN_WIDTH;
        screenHeight = SCREEN_HEIGHT;
        scale = GetParam().scale;
    }
};

TEST_P(DesktopScale, SetsTheWindowsSizeAndTheGamesScale) {
    // SetUp saw the game of scale 1 at this scale.
    EXPECT_TRUE(opensAtStartPlace(static_cast<int>(400 * scale), static_cast<int>(600 * scale)));
    EXPECT_EQ(program->err(), "");
}

const std::string DPI_192 = "Xft.dpi:\t192\nXft.antialias:\t1\n";

INSTANTIATE_TEST_SUITE_P(
    , DesktopScale,
    ::testing::Values(DesktopSetting{"XftDpi192", DPI_192, {}, {}, 2},
                      DesktopSetting{"XftDpi192ButScale1Asked", DPI_192, {}, {"--scale", "1"}, 1},
                      DesktopSetting{"GdkScale2", "", {{"GDK_SCALE", "2"}}, {}, 2},
                      DesktopSetting{"GdkScale1OverXftDpi192", DPI_192, {{"GDK_SCALE", "1"}}, {}, 1},
                      // The laptops' fractional scales, to a quarter.
                      DesktopSetting{"XftDpi120", "Xft.dpi: 120\n", {}, {}, 1.25},
                      DesktopSetting{"XftDpi168", "Xft.dpi: 168\n", {}, {}, 1.75},
                      DesktopSetting{"XftDpi144ButScale1_25Asked", "Xft.dpi: 144\n", {}, {"--scale=1.25"}, 1.25},
                      // GTK's GDK_SCALE is whole: 1 stands over the resources.
                      DesktopSetting{"GdkScale1OverXftDpi144", "Xft.dpi: 144\n", {{"GDK_SCALE", "1"}}, {}, 1},
                      // 3 would not fit on the screen, 2.25 does.
                      DesktopSetting{"XftDpi288LoweredToWhatFits", "Xft.dpi: 288\n", {}, {}, 2.25}),
    [](const auto& info) { return std::string(info.param.name); });

// GNOME's 150 % on a laptop's 1920 x 1080: the X resource Xft.dpi 144 gives
// scale 1.5, 600 x 900 at (100, 50), and the first frame is scale 1's
// enlarged half as much again, within a pixel. At 175 % (168) the window,
// 700 x 1050, would not fit there, and the largest quarter that does is 1.5.
class XftDpiOn1920x1080 : public GameWindowTest, public ::testing::WithParamInterface<const char*> {
protected:
    XftDpiOn1920x1080() {
        resources = std::string("Xft.dpi: ") + GetParam() + "\n";
        screenWidth = 1920;
        screenHeight = 1080;
        scale = 1.5;
    }
};

TEST_P(XftDpiOn1920x1080, OpensAt600x900WithScale1sPictureEnlarged) {
    EXPECT_TRUE(opensAtStartPlace(600, 900));
    const Image scaled = frame();
    const Image one = firstFrameAtScale1();
    const std::string diff = differencesFromEnlarged(one, scaled, 1.5);
    EXPECT_EQ(diff, "") << keep(scaled) << keep(one);
    EXPECT_EQ(program->out(), banner());
    EXPECT_EQ(program->err(), "");
}

INSTANTIATE_TEST_SUITE_P(, XftDpiOn1920x1080, ::testing::Values("144", "168"),
                         [](const auto& info) { return std::string("XftDpi") + info.param; });

// The end screen of a program at this scale, in a window 400 x 60 units: a
// shot straight up starts in the top row's bubbles and loses at once. Two of
// the three lines fit, the third falls below the window, at each scale.
Image endScreenAt(double scale) {
    XvfbServer xvfb(SCREEN_WIDTH, SCREEN_HEIGHT);
    Program program(gameProgram(), xvfb.display(), {"--scale", scaleText(scale)});
    XClient x(xvfb.display());
    XWindow window = 0;
    EXPECT_TRUE(waitUntil([&] { return (window = x.findWindow(WINDOW_TITLE)) != 0; })) << program.err();
    const int width = static_cast<int>(400 * scale);
    const int height = static_cast<int>(60 * scale);
    x.resize(window, width, height);
    EXPECT_TRUE(waitUntil([&] { return x.capture(window).height == height; }));
    x.movePointerIn(window, width / 2, 0);
    Image image;
    const auto shown = [&] {
        x.click(1);
        image = x.capture(window);
        bool yellow = false;
        for (const std::uint32_t p : image.pixels) {
            if (p != 0x000000 && p != 0xFFFF00) return false;
            yellow = yellow || p == 0xFFFF00;
        }
        return yellow;
    };
    EXPECT_TRUE(waitUntil(shown)) << "no end screen";
    x.type('q');
    EXPECT_EQ(program.waitForExit(DEADLINE), 0);
    EXPECT_EQ(program.err(), "");
    return image;
}

TEST(EndScreenAtScale2, IsTheOneOfScale1WithEveryPixelTwiceAsLarge) {
    const Image one = endScreenAt(1);
    const Image two = endScreenAt(2);
    ASSERT_EQ(one.width, 400);
    ASSERT_EQ(two.width, 800);
    ASSERT_EQ(two.height, 2 * one.height);
    int differing = 0;
    for (int y = 0; y < two.height; ++y)
        for (int x = 0; x < two.width; ++x) differing += two.at(x, y) != one.at(x / 2, y / 2);
    EXPECT_EQ(differing, 0);
}

TEST(EndScreenAtScale1_5, IsTheOneOfScale1EnlargedWithinAPixel) {
    const Image one = endScreenAt(1);
    const Image scaled = endScreenAt(1.5);
    EXPECT_EQ(differencesFromEnlarged(one, scaled, 1.5), "");
}

// The refusal names the largest quarter that fits: on 1600 x 1180, 700 x
// 1050 at (100, 50), with room below for the frame Windows puts around it.
TEST(ScaleAskedFor, ThatDoesNotFitOnTheScreenIsRefusedAndOpensNoWindow) {
    XvfbServer xvfb(SCREEN_WIDTH, 1180);
    Program program(gameProgram(), xvfb.display(), {"--marks", "--scale", "2"});
    const auto status = program.waitForExit(DEADLINE);
    ASSERT_TRUE(status) << "still running";
    EXPECT_EQ(*status, 2);
    EXPECT_EQ(program.out(), "");
    EXPECT_EQ(program.err(),
              "bubble-shooter: scale '2' does not fit on the screen, 1600 x 1180: at most 1.75\n"
              "Try 'bubble-shooter --help'.\n");
    EXPECT_EQ(XClient(xvfb.display()).findWindow(WINDOW_TITLE), 0u);
}

// On a screen of 1920 x 1260, 800 x 1200 at (100, 50) fits; a window
// manager's frame around it, its corner at (100, 50), does not, and with
// none the screen's size is the rule, as it is after the window manager has
// gone (its work area left behind on the root). Windows always puts a frame
// around a window, its corner at the window's place.
struct DesktopOfScreen1920x1260 {
    const char* name;
    Desktop desktop;
    bool fits;
};

void PrintTo(const DesktopOfScreen1920x1260& d, std::ostream* os) { *os << d.name; }

class Scale2On1920x1260 : public ::testing::TestWithParam<DesktopOfScreen1920x1260> {};

TEST_P(Scale2On1920x1260, IsRefusedWhereTheWindowWithItsFrameWouldNotFit) {
    if (GetParam().desktop != Desktop::Bare) NEED_TOOL("openbox", "openbox");
    XvfbServer xvfb(1920, 1260);
    XClient x(xvfb.display());
    std::unique_ptr<WindowManager> windowManager;
    if (GetParam().desktop != Desktop::Bare) windowManager = std::make_unique<WindowManager>(xvfb.display());
    if (GetParam().desktop == Desktop::CrashedWindowManager) windowManager->crash();
    Program program(gameProgram(), xvfb.display(), {"--scale", "2"});
    if (!GetParam().fits || gameIsForWindows()) {
        const auto status = program.waitForExit(DEADLINE);
        ASSERT_TRUE(status) << "still running";
        EXPECT_EQ(*status, 2);
        EXPECT_EQ(program.out(), "");
        EXPECT_EQ(program.err(),
                  "bubble-shooter: scale '2' does not fit on the screen, 1920 x 1260: at most 1.75\n"
                  "Try 'bubble-shooter --help'.\n");
        EXPECT_EQ(x.findWindow(WINDOW_TITLE), 0u);
        return;
    }
    XWindow window = 0;
    ASSERT_TRUE(waitUntil([&] { return (window = x.findWindow(WINDOW_TITLE)) != 0; })) << program.err();
    ASSERT_TRUE(waitUntil([&] { return x.geometry(window) == Rect{100, 50, 800, 1200}; }));
    x.movePointerIn(window, 400, 600);
    x.type('q');
    EXPECT_EQ(program.waitForExit(DEADLINE), 0);
    EXPECT_EQ(program.err(), "");
}

INSTANTIATE_TEST_SUITE_P(
    , Scale2On1920x1260,
    ::testing::Values(DesktopOfScreen1920x1260{"UnderAWindowManager", Desktop::WindowManager, false},
                      DesktopOfScreen1920x1260{"WithNone", Desktop::Bare, true},
                      DesktopOfScreen1920x1260{"AfterTheWindowManagerCrashed", Desktop::CrashedWindowManager, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The desktop's scale of 2 is lowered to the largest quarter that fits with
// the frame: 1.75 on that screen, 2 on one a title bar taller.
struct FrameRoom {
    const char* name;
    int screenHeight;
    double scale;
};

void PrintTo(const FrameRoom& f, std::ostream* os) { *os << f.name; }

class XftDpi192UnderAWindowManager : public GameWindowTest, public ::testing::WithParamInterface<FrameRoom> {
protected:
    XftDpi192UnderAWindowManager() : GameWindowTest(Desktop::WindowManager) {
        resources = DPI_192;
        screenWidth = 1920;
        screenHeight = GetParam().screenHeight;
        scale = GetParam().scale;
    }
};

TEST_P(XftDpi192UnderAWindowManager, IsLoweredToWhatFitsWithTheFrame) {
    // SetUp saw the game of scale 1 at this scale.
    const Rect g = x->geometry(window);
    EXPECT_EQ(g.width, 400 * scale);
    EXPECT_EQ(g.height, 600 * scale);
    // The frame the window manager drew lies on the screen.
    const auto extents = x->property(window, "_NET_FRAME_EXTENTS");  // left, right, top, bottom
    ASSERT_EQ(extents.size(), 4u);
    EXPECT_GT(extents[2], 0u) << "no title bar";
    EXPECT_LE(g.y + g.height + static_cast<int>(extents[3]), screenHeight);
    EXPECT_EQ(program->err(), "");
}

INSTANTIATE_TEST_SUITE_P(, XftDpi192UnderAWindowManager,
                         ::testing::Values(FrameRoom{"On1920x1260", 1260, 1.75}, FrameRoom{"On1920x1400", 1400, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
