#pragma once
// What the end-to-end tests share: the real bubble-shooter on a private X
// server, driven with real input, and the model replaying what the program
// does so a test knows what its window must show. The generator is never
// seeded, so the model's boards are the program's boards, draw for draw.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/game.h"
#include "tests/support/program.h"
#include "tests/support/tools.h"
#include "tests/support/window_manager.h"
#include "tests/support/x_client.h"
#include "tests/support/xvfb.h"

// Skips the test, or fails it where every tool must be there, when
// `program` is not on PATH; in SetUp, before anything is started.
#define NEED_TOOL(program, package)                                   \
    do {                                                              \
        const std::string missing_ = missingTool(program, package);   \
        if (missing_.empty()) break;                                  \
        if (testToolsRequired()) FAIL() << missing_;                  \
        GTEST_SKIP() << missing_;                                     \
    } while (false)

constexpr const char* WINDOW_TITLE = "Quorrin - Project 1";
// Generous: a software renderer on a machine shared with parallel tests.
constexpr std::chrono::milliseconds DEADLINE{20000};

const std::string& banner();

// Polls `ready` until it holds or the timeout passes.
bool waitUntil(const std::function<bool()>& ready, std::chrono::milliseconds timeout = DEADLINE);

// The game as the program holds it when its window first shows: constructed
// for 400 x 600 before main, reset once more in main, then the first
// reshape's layout and reset.
Game startedGame();
// Plays the model on until a fired shot has come to rest: its flight, what it
// removes, the falling bubbles, and the new row when the shots have run out.
void settle(Game& game);

// Where the window and the game disagree, one line each: the board's playing
// cells and the shots indicator, looked at in their centres. Empty when they
// agree. Cells off the screen or in reach of the barrel are not looked at.
std::string differences(const Image& image, const Game& game);
// The same for a game just started in a window of this size in scene units:
// the board laid out for the size, its top half dealt and the rest empty,
// six shots left.
// The colours are read from the window, so it holds whatever the program's
// random draws were: under a window manager the test cannot know how many
// changes of size, each with a new game, the window went through.
std::string differencesFromAFreshGame(const Image& image, int width, int height);
// Whether the targeting aid's ring is drawn in a cell: its outline in the
// colour, white in its middle.
bool ringShown(const Image& image, const Board& board, GridPos cell, int colour);
// Whether every pixel of a cell is white: no bubble, no ring.
bool cellBlank(const Image& image, const Board& board, GridPos cell);
// Whether the window shows the end screen: black with yellow text on each
// of the three lines, and nothing else.
bool endScreenShown(const Image& image);
// Whether the barrel points along `angle` degrees: its colour 30 units out.
bool barrelAlong(const Image& image, const Cannon& cannon, double angle);
// The cell the targeting aid's ring should be in for the game's aim, or none.
GridPos ringCell(const Game& game);
// The first frame of the program started at scale 1, with no option, on an
// X server of its own: the picture a scaled one is held to.
Image firstFrameAtScale1();
// Where `scaled`, a frame at `scale`, is not `one`, the same frame at scale
// 1, enlarged `scale` times within a pixel, both ways: each pixel of the one
// shows a colour that the other shows within a pixel of the same point of
// the scene. Empty when it is; otherwise how many pixels are not, and the
// first.
std::string differencesFromEnlarged(const Image& one, const Image& scaled, double scale);

const Rgb WHITE{255, 255, 255};
const Rgb BLACK{0, 0, 0};

// What runs on the test's X server before the program starts.
enum class Desktop {
    Bare,             // no window manager
    WindowManager,    // openbox
    // openbox, killed before the program starts: the root still names its
    // window, which is gone, since the test's own connection keeps the
    // server up.
    CrashedWindowManager,
};

// Each test gets its own X server and its own program, started fresh; with
// a window manager, that is started on the server before the program.
class GameWindowTest : public ::testing::Test {
protected:
    explicit GameWindowTest(Desktop desktop = Desktop::Bare) : desktop_(desktop) {}
    void SetUp() override;
    void TearDown() override;

    // A capture of the window now, read at the scale it is drawn at.
    Image frame() {
        Image image = x->capture(window);
        image.unit = scale;
        return image;
    }
    // Waits until the window shows `expected`; the failure lists the differences.
    ::testing::AssertionResult showsGame(const Game& expected);
    // Waits until a capture satisfies `check`.
    ::testing::AssertionResult shows(const std::function<bool(const Image&)>& check,
                                     const std::string& what);
    // Waits until the window has this size in scene units and shows a game
    // just started in it.
    ::testing::AssertionResult showsFreshGame(int width, int height);
    // Waits until the window's drawing area has this size (and, when given,
    // this place on the screen).
    ::testing::AssertionResult hasGeometry(int width, int height, const Rect* at = nullptr);
    // The window's drawing area at its start-up place, (100, 50), at this
    // size. On X with no window manager it lies there. Windows puts a
    // window's frame there, its outer corner, and the drawing area right of
    // the frame's border and below its title bar: where the window opened
    // (which opensAtStartPlace checks).
    Rect startWindow(int width, int height) const;
    // Resizes the window as a user would, from the X side. Wine 10 with no
    // window manager passes such a resize on to a Windows program no more
    // (Wine 8 does): where the program shows no sign of it (`seen`) by the
    // deadline, the Windows build's test is skipped, and says why.
    void resizeOrSkip(int width, int height, const std::function<bool()>& seen);
    // The window titled as the game's among those the window manager keeps,
    // shown or not; 0 where there is none.
    XWindow managedWindow();
    // Whether the window opened at its start-up place, at this size.
    ::testing::AssertionResult opensAtStartPlace(int width, int height) const;

    // Puts the pointer at a position in the window and waits until the barrel
    // follows (unless the end screen is up); the model takes the same aim.
    // A failure says what the window showed; the caller stops on it
    // (ASSERT_TRUE), since every later step would wait out its deadline.
    [[nodiscard]] ::testing::AssertionResult aimAt(int wx, int wy);
    // Keys go to the window with the keyboard focus: with no window manager
    // the one under the pointer, so aim inside the window first; a window
    // manager gives the focus to the new window.
    void type(char c) { x->type(c); }
    // Fires in the model and in the program, and waits until the shot has
    // come to rest in both, or the end screen is up when it lost the game.
    [[nodiscard]] ::testing::AssertionResult fire();
    // Waits for the program to end and gives its exit status; fails the test
    // when it is still running at the deadline.
    int exitStatus();

    // Writes a capture beside the test's output for a person to look at, and
    // says where.
    std::string keep(const Image& image);

    // Where on the screen the pointer waits when the program starts, for a
    // test that has it inside the window without moving it there: the window
    // opens under it, which gives the game no pointer event.
    std::optional<std::pair<int, int>> pointerAtStart;
    // What the program is started with, set before SetUp: its arguments, its
    // environment, the size of the test's screen, and the X resources on its
    // display.
    std::vector<std::string> arguments;
    std::vector<std::pair<std::string, std::string>> environment;
    int screenWidth = 1280;
    int screenHeight = 1024;
    std::string resources;
    // Whether the window is to show the game as it opens; not when it
    // starts minimised, whose test restores it first (SetUp then finds it
    // among the window manager's windows).
    bool startsShown = true;
    // The pixels a unit of the scene takes in the window: the scale the
    // program is expected to draw at, which frames and aims are read by: a
    // whole number of quarters.
    double scale = 1;

    std::unique_ptr<XvfbServer> xvfb;
    std::unique_ptr<WindowManager> windowManager;
    std::unique_ptr<Program> program;
    std::unique_ptr<XClient> x;
    XWindow window = 0;
    // What the window must show; SetUp replays start-up into it.
    Game model{400.0, 600.0};

private:
    Desktop desktop_;
    Rect opened_;
    int kept_ = 0;
};
