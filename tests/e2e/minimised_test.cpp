// A minimised window is no window too small: started minimised (-iconic, as
// a shortcut set to run minimised starts it) the game waits and plays once
// restored, and a game minimised in play goes on where it was.
#include "tests/e2e/game_window.h"

// After the test headers, whose names the X macros would clash with.
#include <X11/Xlib.h>

namespace {

constexpr unsigned long ICONIC_STATE = 3;
constexpr unsigned long NORMAL_STATE = 1;

class Minimised : public GameWindowTest {
protected:
    Minimised() : GameWindowTest(Desktop::WindowManager) {}

    // What the window manager says of the window: ICCCM's WM_STATE.
    bool inState(unsigned long state) {
        const auto items = x->property(window, "WM_STATE");
        return !items.empty() && items[0] == state;
    }
    // As a task bar restores a window: asks the window manager to make it
    // the active one (which Wine follows), or maps it, the way back from
    // iconic that ICCCM gives a client (which openbox follows for X's).
    void restore() {
        if (gameIsForWindows()) {
            x->askWindowManager(window, "_NET_ACTIVE_WINDOW", {2, 0, 0, 0, 0});
        } else {
            XMapWindow(x->display(), window);
            x->sync();
        }
    }
};

// Under Wine a window manager shows the window minimised and takes it back
// as a task bar would. On X, openbox takes a window that starts iconic back
// now and then not at all, or off the screen: there the test has no window
// manager, which leaves the window to the X server, and it maps it at once,
// as GLUT's -iconic always gave on a bare X server.
class StartedMinimised : public GameWindowTest {
protected:
    StartedMinimised() : GameWindowTest(gameIsForWindows() ? Desktop::WindowManager : Desktop::Bare) {
        arguments = {"-iconic"};
        startsShown = !gameIsForWindows();
    }
    bool inState(unsigned long state) {
        const auto items = x->property(window, "WM_STATE");
        return !items.empty() && items[0] == state;
    }
};

TEST_F(StartedMinimised, WaitsAndPlaysTheFirstBoardOnceRestored) {
    if (gameIsForWindows()) {
        ASSERT_TRUE(waitUntil([&] { return inState(ICONIC_STATE); })) << "the window never showed minimised";
        // Alive, and nothing said: not refused as too small.
        ASSERT_TRUE(program->running()) << program->err();
        x->askWindowManager(window, "_NET_ACTIVE_WINDOW", {2, 0, 0, 0, 0});
        ASSERT_TRUE(waitUntil([&] { return inState(NORMAL_STATE); })) << "the window was never restored";
    }
    // The board every start has: the minimised window laid none out.
    ASSERT_TRUE(hasGeometry(400, 600));
    ASSERT_TRUE(showsGame(model));
    ASSERT_TRUE(aimAt(300, 350));
    ASSERT_TRUE(fire());
    type('q');
    EXPECT_EQ(exitStatus(), 0);
    EXPECT_EQ(program->out(), banner());
    EXPECT_EQ(program->err(), "");
}

TEST_F(Minimised, InPlayTheGameGoesOnWhereItWasOnceRestored) {
    ASSERT_TRUE(aimAt(300, 350));
    ASSERT_TRUE(fire());
    x->askWindowManager(window, "WM_CHANGE_STATE", {static_cast<long>(ICONIC_STATE), 0, 0, 0, 0});
    ASSERT_TRUE(waitUntil([&] { return inState(ICONIC_STATE); })) << "the window never minimised";
    restore();
    ASSERT_TRUE(waitUntil([&] { return inState(NORMAL_STATE); })) << "the window was never restored";
    // The same game, the shot in it: no new one.
    EXPECT_TRUE(showsGame(model));
    ASSERT_TRUE(aimAt(100, 300));
    EXPECT_TRUE(fire());
    EXPECT_EQ(program->err(), "");
}

}  // namespace
