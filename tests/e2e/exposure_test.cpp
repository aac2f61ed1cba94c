// Another window over the game's, then gone: what it hid must be shown
// again at once, though nothing in the game moves that would draw it anyway.
// Before the X headers, whose macros clash with the test framework's names.
#include "tests/e2e/game_window.h"

#include <X11/Xlib.h>

namespace {

using Exposure = GameWindowTest;

TEST_F(Exposure, WhatAnotherWindowHidIsShownAgainWhenItGoes) {
    struct Cover {
        const char* name;
        int x, y, width, height;  // in the game window
    };
    const Cover covers[] = {
        {"over the board's middle", 120, 60, 150, 200},
        {"over all of it and past its edges", -30, -30, 460, 660},
    };
    Display* const d = x->display();
    const Rect g = x->geometry(window);
    for (const Cover& c : covers) {
        SCOPED_TRACE(c.name);
        // Placed by no window manager, and black, unlike anything in play.
        XSetWindowAttributes attributes{};
        attributes.override_redirect = True;
        attributes.background_pixel = BlackPixel(d, DefaultScreen(d));
        const Window cover = XCreateWindow(d, DefaultRootWindow(d), g.x + c.x, g.y + c.y,
                                           static_cast<unsigned>(c.width), static_cast<unsigned>(c.height), 0,
                                           CopyFromParent, InputOutput, CopyFromParent,
                                           CWOverrideRedirect | CWBackPixel, &attributes);
        XMapRaised(d, cover);
        XSync(d, False);
        ASSERT_TRUE(shows([&](const Image& i) { return i.at(c.x + c.width / 2, c.y + c.height / 2) == BLACK; },
                          "the other window over it"));
        XDestroyWindow(d, cover);
        XSync(d, False);
        EXPECT_TRUE(showsGame(model));
    }
    EXPECT_EQ(program->err(), "");
}

}  // namespace
