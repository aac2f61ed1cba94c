// Start-up, the window and its size, and the ways the program ends.
#include <X11/keysym.h>

#include "tests/e2e/game_window.h"

namespace {

using StartUp = GameWindowTest;

TEST_F(StartUp, PrintsExactlyTheBannerAndOpensTheWindowAtItsPlace) {
    EXPECT_TRUE(opensAtStartPlace(400, 600));
    // The floor line runs across the board at `bottom`, 20 in a 400 x 600 window.
    const Image image = frame();
    for (const double wx : {1.0, 200.0, 398.0}) EXPECT_EQ(image.scene(wx, 20), BLACK) << wx;
    EXPECT_EQ(program->out(), banner());
    EXPECT_EQ(program->err(), "");
}

struct Ending {
    const char* name;
    unsigned long keysym;
};

void PrintTo(const Ending& e, std::ostream* os) { *os << e.name; }

class Quitting : public GameWindowTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(Quitting, EndsWithStatusZeroAndPrintsNothingMore) {
    ASSERT_TRUE(aimAt(200, 300));
    x->pressKeysym(GetParam().keysym);
    EXPECT_EQ(exitStatus(), 0);
    EXPECT_EQ(program->out(), banner());
    EXPECT_EQ(program->err(), "");
}

INSTANTIATE_TEST_SUITE_P(Keys, Quitting,
                         ::testing::Values(Ending{"q", XK_q}, Ending{"Escape", XK_Escape}),
                         [](const auto& info) { return std::string(info.param.name); });

struct TooSmall {
    int width;
    int height;
};

void PrintTo(const TooSmall& t, std::ostream* os) { *os << t.width << " x " << t.height; }

class TooSmallWindow : public GameWindowTest, public ::testing::WithParamInterface<TooSmall> {};

TEST_P(TooSmallWindow, EndsTheProgramWithStatusOne) {
    resizeOrSkip(GetParam().width, GetParam().height, [&] { return !program->running(); });
    if (IsSkipped()) return;
    EXPECT_EQ(exitStatus(), 1);
    EXPECT_EQ(program->err(), "Error: Window is too small\n");
    EXPECT_EQ(program->out(), banner());
}

INSTANTIATE_TEST_SUITE_P(Sizes, TooSmallWindow,
                         ::testing::Values(TooSmall{400, 39}, TooSmall{19, 600}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

TEST_F(StartUp, TheSmallestWindowGetsABoardOfOneCellAndPlaysOn) {
    x->resize(window, 20, 40);
    model.fitWindow(20, 40);
    ASSERT_EQ(model.board.rows, 1);
    ASSERT_EQ(model.board.cols, 1);
    // One empty cell above the floor line, and the first disc of the shots
    // indicator below it.
    ASSERT_TRUE(shows([](const Image& i) { return i.width == 20 && i.height == 40; }, "20 x 40"));
    EXPECT_TRUE(showsGame(model));
    EXPECT_EQ(frame().scene(10, 20), BLACK);
    // Still alive: it answers a key.
    ASSERT_TRUE(aimAt(10, 10));
    type('q');
    EXPECT_EQ(exitStatus(), 0);
    EXPECT_EQ(program->err(), "");
}

}  // namespace

namespace {

// A window that opens under a pointer that does not move is told of no
// motion, on Windows as on X: the barrel starts level wherever the pointer
// waits, and the first move takes the aim.
class StillPointer : public GameWindowTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    StillPointer() { pointerAtStart = GetParam(); }
};

TEST_P(StillPointer, LeavesTheFirstFrameLevelUntilThePointerMoves) {
    ASSERT_EQ(model.cannon.angle, 0.0);
    EXPECT_TRUE(shows([&](const Image& i) { return barrelAlong(i, model.cannon, 0.0); }, "the barrel level"));
    EXPECT_TRUE(showsGame(model));
    // One pixel to the left, in the window's own coordinates.
    const Rect at = x->geometry(window);
    EXPECT_TRUE(aimAt(GetParam().first - at.x - 1, GetParam().second - at.y));
    EXPECT_EQ(program->err(), "");
}

// Screen positions inside the window where it opens, with or without a
// frame around it.
INSTANTIATE_TEST_SUITE_P(Pointers, StillPointer,
                         ::testing::Values(std::pair{250, 400}, std::pair{300, 300}, std::pair{150, 600}),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "_" + std::to_string(info.param.second);
                         });

}  // namespace
