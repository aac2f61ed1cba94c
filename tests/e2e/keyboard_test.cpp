// Playing with the keyboard alone: Left and Right aim, Up fires, Down points
// straight up, and the pointer never moves over the window.
#include "app/aim.h"
#include "tests/e2e/game_window.h"

// After the test headers, whose names the X macros would clash with.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace {

class Keyboard : public GameWindowTest {
protected:
    // The window opens at (100, 50) with no window manager, so the pointer
    // is inside it from the start and the keys go to it; no pointer event
    // reaches the game. Under Wine the keys go to the window with Windows'
    // focus, which it is given.
    Keyboard() { pointerAtStart = {300, 350}; }

    void SetUp() override {
        GameWindowTest::SetUp();
        if (!HasFatalFailure() && gameIsForWindows()) x->focus(window);
    }

    // Presses Left or Right `times` times, with Shift for the fine turn; the
    // model turns with each press.
    void turn(unsigned long key, int times, bool fine = false) {
        const double step = (fine ? FINE_KEY_TURN : KEY_TURN) * (key == XK_Left ? 1 : -1);
        for (int i = 0; i < times; ++i) {
            x->pressKeysym(key, fine);
            model.cannon.angle = turnedAim(model.cannon, 400, 600, step);
        }
    }

    // Waits until the barrel points along the model's aim and, with the
    // targeting aid on, the ring is in the cell the model's aim gives.
    ::testing::AssertionResult showsAim() {
        const GridPos cell = ringCell(model);
        return shows(
            [&](const Image& i) {
                return barrelAlong(i, model.cannon, model.cannon.angle) &&
                       (!model.aimAid || cell.isNone() || ringShown(i, model.board, cell, model.nextBubble.colour));
            },
            "the barrel at " + std::to_string(model.cannon.angle) + " degrees" +
                (model.aimAid ? " and the ring in (" + std::to_string(cell.row) + ", " +
                                    std::to_string(cell.col) + ")"
                              : ""));
    }

    // Fires with Up in the program and in the model, and waits until the
    // shot has come to rest in both, or the end screen is up.
    void fireWithUp() {
        model.fire();
        settle(model);
        x->pressKeysym(XK_Up);
        if (model.state == Lost)
            ASSERT_TRUE(shows(endScreenShown, "the end screen"));
        else
            ASSERT_TRUE(showsGame(model));
    }
};

TEST_F(Keyboard, PlaysAWholeGameWithKeysAlone) {
    // The level aim the game starts with: no pointer event has come.
    ASSERT_TRUE(showsAim());
    ASSERT_EQ(model.cannon.angle, 0.0);
    // A level shot is refused: this Up changes nothing at all, as the next
    // bubble's colour and the ring below show.
    x->pressKeysym(XK_Up);
    type('t');
    model.aimAid = true;

    turn(XK_Left, 45);
    ASSERT_TRUE(showsAim());
    EXPECT_FALSE(barrelAlong(frame(), model.cannon, 0.0));
    ASSERT_TRUE(showsGame(model));
    ASSERT_NO_FATAL_FAILURE(fireWithUp());

    turn(XK_Left, 90);
    ASSERT_EQ(model.cannon.angle, 135.0);
    ASSERT_TRUE(showsAim());
    EXPECT_FALSE(barrelAlong(frame(), model.cannon, 45.0));
    ASSERT_NO_FATAL_FAILURE(fireWithUp());

    // Tenths of a degree with Shift: the ring stays in its cell up to the
    // press that moves it on, one cell along.
    const GridPos before = ringCell(model);
    int presses = 0;
    for (Game probe = model; ringCell(probe) == before && presses < 400; ++presses)
        probe.cannon.angle = turnedAim(probe.cannon, 400, 600, -FINE_KEY_TURN);
    ASSERT_GT(presses, 1);
    ASSERT_LT(presses, 400);
    turn(XK_Right, presses - 1, true);
    ASSERT_TRUE(showsAim());
    ASSERT_EQ(ringCell(model), before);
    turn(XK_Right, 1, true);
    ASSERT_NE(ringCell(model), before);
    ASSERT_TRUE(showsAim());
    EXPECT_TRUE(cellBlank(frame(), model.board, before));
    ASSERT_NO_FATAL_FAILURE(fireWithUp());

    // The flattest aim a pointer in the window gives to the left, and no
    // further.
    turn(XK_Left, 60);
    ASSERT_EQ(model.cannon.angle, pointerAimRange(model.cannon, 400, 600).highest);
    ASSERT_TRUE(showsAim());

    // Up the middle, a bubble lower each shot, until the game is lost.
    turn(XK_Right, 90);
    ASSERT_TRUE(showsAim());
    for (int shot = 0; shot < 100 && model.state == Playing; ++shot) ASSERT_NO_FATAL_FAILURE(fireWithUp());
    ASSERT_EQ(model.state, Lost);

    // Up fires nothing on the end screen, and r starts a new game: a shot
    // would have drawn a colour, and the new board would differ.
    x->pressKeysym(XK_Up);
    type('r');
    model.reset();
    EXPECT_TRUE(showsGame(model));
    EXPECT_TRUE(showsAim());
    EXPECT_EQ(program->err(), "");
}

TEST_F(Keyboard, APointerMoveTakesTheAimBackAndTheKeysTurnOnFromIt) {
    turn(XK_Left, 30);
    ASSERT_TRUE(showsAim());
    ASSERT_TRUE(aimAt(300, 500));
    ASSERT_DOUBLE_EQ(model.cannon.angle, 45.0);
    turn(XK_Left, 20);
    ASSERT_TRUE(showsAim());
    EXPECT_FALSE(barrelAlong(frame(), model.cannon, 45.0));
}

TEST_F(Keyboard, DownPointsStraightUpAndUpFiresThere) {
    turn(XK_Left, 30);
    ASSERT_TRUE(showsAim());
    x->pressKeysym(XK_Down);
    model.cannon.angle = 90;
    ASSERT_TRUE(showsAim());
    ASSERT_NO_FATAL_FAILURE(fireWithUp());
    // Right above the cannon, in the middle of the board's lowest dealt row.
    ASSERT_TRUE(showsGame(model));
    EXPECT_EQ(program->err(), "");
}

// freeglut says Shift for Caps Lock too; the fine turn is for a Shift key
// held, and with Caps Lock on the letters are capitals, which do nothing.
TEST_F(Keyboard, WithCapsLockOnLeftAndRightTurnADegreeAndShiftATenth) {
    Display* const d = x->display();
    ASSERT_TRUE(XkbLockModifiers(d, XkbUseCoreKbd, LockMask, LockMask));
    XSync(d, False);
    XkbStateRec state;
    ASSERT_EQ(XkbGetState(d, XkbUseCoreKbd, &state), Success);
    ASSERT_TRUE(state.locked_mods & LockMask) << "Caps Lock is off";
    x->pressKeysym(XK_Down);
    model.cannon.angle = 90;
    // A T, with the targeting aid off: no ring comes.
    type('t');
    // Each step is told from the other kind of turn by the barrel's place,
    // several pixels away.
    const auto showsTurn = [&](double otherwise) {
        if (!showsAim()) return false;
        const Image image = frame();
        EXPECT_FALSE(barrelAlong(image, model.cannon, otherwise)) << keep(image);
        return true;
    };
    turn(XK_Right, 20);
    ASSERT_DOUBLE_EQ(model.cannon.angle, 70.0);
    ASSERT_TRUE(showsTurn(88.0));
    EXPECT_TRUE(cellBlank(frame(), model.board, ringCell(model))) << "the T showed the ring";
    // Either Shift key, held, turns a tenth.
    turn(XK_Right, 10, true);
    ASSERT_TRUE(showsTurn(60.0));
    x->holdKeysym(XK_Shift_R);
    for (int i = 0; i < 10; ++i) {
        x->pressKeysym(XK_Left);
        model.cannon.angle = turnedAim(model.cannon, 400, 600, FINE_KEY_TURN);
    }
    x->releaseKeysym(XK_Shift_R);
    ASSERT_NEAR(model.cannon.angle, 70.0, 1e-9);
    ASSERT_TRUE(showsTurn(79.0));
    // Released, a degree again.
    turn(XK_Left, 10);
    ASSERT_NEAR(model.cannon.angle, 80.0, 1e-9);
    EXPECT_TRUE(showsTurn(71.0));
    EXPECT_EQ(program->err(), "");
}

// A held Up fires one shot however often the X server repeats it, under a
// window manager as with none. The server repeats it fast here, and the test
// sees the repeats itself, as presses of Up sent to the game's window.
class HeldUp : public GameWindowTest, public ::testing::WithParamInterface<Desktop> {
protected:
    HeldUp() : GameWindowTest(GetParam()) {
        if (GetParam() == Desktop::Bare) pointerAtStart = {300, 350};
    }
};

TEST_P(HeldUp, FiresOnceHoweverLongItIsHeld) {
    Display* const d = x->display();
    XAutoRepeatOn(d);
    ASSERT_TRUE(XkbSetAutoRepeatRate(d, XkbUseCoreKbd, 100, 20));
    XSelectInput(d, window, KeyPressMask);
    x->pressKeysym(XK_Down);
    model.cannon.angle = 90;
    ASSERT_TRUE(shows([&](const Image& i) { return barrelAlong(i, model.cannon, 90); }, "the barrel straight up"));
    // The presses of Up seen so far, the real one first.
    const KeyCode up = XKeysymToKeycode(d, XK_Up);
    int presses = 0;
    const auto count = [&] {
        while (XPending(d) > 0) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type == KeyPress && e.xkey.keycode == up) ++presses;
        }
        return presses;
    };
    x->holdKeysym(XK_Up);
    const bool repeated = waitUntil([&] { return count() >= 20; });
    x->releaseKeysym(XK_Up);
    ASSERT_TRUE(repeated) << "the server repeated Up " << presses - 1 << " times, not 19";
    model.fire();
    settle(model);
    ASSERT_TRUE(showsGame(model));
    // One more press fires one more shot: a shot more from the hold would
    // have drawn another colour and put another bubble on the board.
    x->pressKeysym(XK_Up);
    model.fire();
    settle(model);
    EXPECT_TRUE(showsGame(model));
    EXPECT_EQ(program->err(), "");
}

INSTANTIATE_TEST_SUITE_P(, HeldUp, ::testing::Values(Desktop::Bare, Desktop::WindowManager),
                         [](const auto& info) {
                             return std::string(info.param == Desktop::Bare ? "Bare" : "UnderAWindowManager");
                         });

TEST_F(Keyboard, AHeldKeyTurnsOnAsTheServerRepeatsIt) {
    // One press turns by a degree, which leaves the barrel over its level
    // start; held, the key repeats, and the barrel turns clear of it.
    const auto turnedClear = [&](const Image& i) {
        if (i.empty() || barrelAlong(i, model.cannon, 0.0)) return false;
        for (double angle = 10; angle <= 180; angle += 1)
            if (barrelAlong(i, model.cannon, angle)) return true;
        return false;
    };
    x->holdKeysym(XK_Left);
    Image last;
    const bool turned = waitUntil([&] { return turnedClear(last = frame()); });
    x->releaseKeysym(XK_Left);
    EXPECT_TRUE(turned) << "the barrel never turned past 10 degrees" << keep(last);
}

}  // namespace
