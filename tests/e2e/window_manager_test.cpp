// The program under a real window manager, as on a player's desktop: the
// window in its frame, full screen and back, a resize by dragging the frame,
// and the close button.
#include <gmock/gmock.h>

#include <chrono>

#include "tests/e2e/game_window.h"

namespace {

class UnderWindowManager : public GameWindowTest {
protected:
    UnderWindowManager() : GameWindowTest(Desktop::WindowManager) {}

    // The frame the window manager put around the window, on the screen.
    Rect frameOf() {
        const auto extents = x->property(window, "_NET_FRAME_EXTENTS");  // left, right, top, bottom
        const Rect g = x->geometry(window);
        if (extents.size() != 4) return g;
        return {g.x - static_cast<int>(extents[0]), g.y - static_cast<int>(extents[2]),
                g.width + static_cast<int>(extents[0] + extents[1]),
                g.height + static_cast<int>(extents[2] + extents[3])};
    }
};

TEST_F(UnderWindowManager, ItManagesTheWindowWithItsTitleAndTheStartSize) {
    // SetUp found the window by its title, inside the frame, and saw the
    // start-up game in it.
    EXPECT_THAT(x->property(x->root(), "_NET_CLIENT_LIST"), ::testing::Contains(window));
    const Rect g = x->geometry(window);
    EXPECT_EQ(g.width, 400);
    EXPECT_EQ(g.height, 600);
    EXPECT_FALSE(frameOf() == g) << "no frame around the window";
    EXPECT_EQ(program->out(), banner());
    EXPECT_EQ(program->err(), "");
}

TEST_F(UnderWindowManager, FCoversTheWholeScreenAndFAgainGivesTheStartSizeBack) {
    ASSERT_TRUE(aimAt(300, 350));
    ASSERT_TRUE(fire());
    const Rect screen = x->screen();
    type('f');
    ASSERT_TRUE(hasGeometry(screen.width, screen.height, &screen));
    EXPECT_TRUE(showsFreshGame(screen.width, screen.height));
    // Where the window goes back to is the window manager's to decide.
    type('f');
    ASSERT_TRUE(hasGeometry(400, 600));
    EXPECT_TRUE(showsFreshGame(400, 600));
    EXPECT_EQ(program->err(), "");
}

TEST_F(UnderWindowManager, DraggingTheFramesCornerLaysOutANewBoard) {
    ASSERT_TRUE(aimAt(300, 350));
    ASSERT_TRUE(fire());
    // The grip at the bottom right of the frame, just under the window.
    const Rect g = x->geometry(window), frame = frameOf();
    const int fromX = g.x + g.width - 2, fromY = (g.y + g.height + frame.y + frame.height) / 2;
    const int toX = fromX + 200, toY = fromY + 100;
    x->movePointer(fromX, fromY);
    x->pressButton(1);
    // The window manager starts the resize on a motion it sees after the
    // press, which under load may be the last one sent; so the pointer keeps
    // moving, ending each time where the drag ends, until the frame follows.
    const bool followed = waitUntil([&] {
        x->movePointer(toX - 1, toY - 1);
        x->movePointer(toX, toY);
        const Rect now = x->geometry(window);
        return now.width == 600 && now.height == 700;
    });
    x->releaseButton(1);
    ASSERT_TRUE(followed) << "the frame did not follow the pointer";
    ASSERT_TRUE(hasGeometry(600, 700));
    EXPECT_TRUE(showsFreshGame(600, 700));
    EXPECT_EQ(program->err(), "");
}

struct Closing {
    const char* name;
    void (*close)(XClient& x, XWindow window, const Rect& frame, const Rect& inside);
};

void PrintTo(const Closing& c, std::ostream* os) { *os << c.name; }

class ClosingTheWindow : public UnderWindowManager, public ::testing::WithParamInterface<Closing> {};

// Either way the window manager sends the program WM_DELETE_WINDOW; freeglut
// ends the process with exit(0), so the game's destructor runs as after "q".
TEST_P(ClosingTheWindow, EndsTheProgramWithStatusZeroWithinASecond) {
    const Rect frame = frameOf(), inside = x->geometry(window);
    const auto asked = std::chrono::steady_clock::now();
    GetParam().close(*x, window, frame, inside);
    EXPECT_EQ(exitStatus(), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(1));
    EXPECT_EQ(program->out(), banner());
    EXPECT_EQ(program->err(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ClosingTheWindow,
    ::testing::Values(
        // The rightmost button of the title bar, as a player clicks it.
        Closing{"TheCloseButton",
                [](XClient& x, XWindow, const Rect& frame, const Rect& inside) {
                    const int title = inside.y - frame.y;
                    x.movePointer(frame.x + frame.width - title / 2, frame.y + title / 2);
                    x.click(1);
                }},
        // What a taskbar's "close" asks of the window manager.
        Closing{"TheWindowManagersCloseAction",
                [](XClient& x, XWindow window, const Rect&, const Rect&) {
                    x.askWindowManager(window, "_NET_CLOSE_WINDOW", {0, 2, 0, 0, 0});
                }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// A window manager that crashed, or was killed, left the root window naming
// its own window, which is gone; freeglut asks that window about itself as
// the program starts. The program starts all the same, and, with no window
// manager to do it, takes the window to full screen itself.
class AfterTheWindowManagerCrashed : public GameWindowTest {
protected:
    AfterTheWindowManagerCrashed() : GameWindowTest(Desktop::CrashedWindowManager) {}
};

TEST_F(AfterTheWindowManagerCrashed, TheGameStartsFCoversTheScreenAndQEndsIt) {
    // SetUp saw the start-up game in the window.
    ASSERT_TRUE(aimAt(300, 350));
    const Rect screen = x->screen();
    type('f');
    ASSERT_TRUE(hasGeometry(screen.width, screen.height, &screen));
    model.fitWindow(screen.width, screen.height);
    EXPECT_TRUE(showsGame(model));
    type('q');
    EXPECT_EQ(exitStatus(), 0);
    EXPECT_EQ(program->out(), banner());
    EXPECT_EQ(program->err(), "");
}

}  // namespace
