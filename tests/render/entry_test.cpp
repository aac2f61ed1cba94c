// The way in: the display callback and the free functions over the global
// game and the window's size, the one part of the drawing that reads the
// shell's globals. Every other drawing test draws a game of its own.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <functional>
#include <string>
#include <vector>

#include "app/shell.h"
#include "render/render.h"
#include "render/immediate/drawing.h"
#include "tests/render/gl_window.h"

namespace {
// The global game as a reshape to 411 x 613 leaves it, with every moving
// part in it and the colour marks on.
void setUpBusyGame(GameState state) {
    onReshape(411, 613);
    colourMarks = true;
    setInMotion(game, 80);
    game.state = state;
}

void putBack() {
    colourMarks = false;
    onReshape(400, 600);
    setFrameDrawing(FrameDrawing::Damage);
}

// How many pixels of the window's 411 x 613 differ between the two.
int differing(const Pixels& a, const Pixels& b) {
    int n = 0;
    for (int y = 0; y < 613; ++y)
        for (int x = 0; x < 411; ++x) {
            const Rgb p = a.at(x, y);
            const Rgb q = b.at(x, y);
            n += p.r != q.r || p.g != q.g || p.b != q.b;
        }
    return n;
}

Pixels drawnAlone(const std::function<void()>& draw) {
    clearWhite();
    draw();
    return readBack();
}
}  // namespace

DRAWING_TEST_SUITE(DisplayCallback);

// What the display callback shows is the frame of the global game, in the
// window's size and with the shell's options: the same pixels as that frame
// handed to the drawing.
TEST_P(DisplayCallback, ShowsTheGlobalGameInTheWindowsSize) {
    for (const GameState state : {Playing, Lost}) {
        SCOPED_TRACE(state == Lost ? "lost" : "playing");
        setUpBusyGame(state);
        setFrameDrawing(GetParam());
        onDisplay();
        const Pixels seen = readWindow();
        const Game copy = game;
        const Pixels expected = windowAfter(copy, FrameDrawing::Straightforward, 411, 613, true);
        EXPECT_EQ(differing(seen, expected), 0) << "the display callback drew another frame";
    }
    putBack();
}

// A frame raises no GL error of its own; one raised while drawing is
// reported after the frame with its label.
TEST_P(DisplayCallback, OnlyErrorsRaisedWhileDrawingAreReported) {
    struct Case {
        const char* name;
        GameState state;
        bool raise;
        std::string reported;
    };
    const std::vector<Case> cases = {
        {"a frame in play", Playing, false, ""},
        {"the end screen", Lost, false, ""},
        {"an error raised before the swap", Playing, true,
         "OpenGL Error at after drawing: invalid enumerant\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setUpBusyGame(c.state);
        setFrameDrawing(GetParam());
        if (c.raise) glEnable(0x7FFF);
        testing::internal::CaptureStderr();
        onDisplay();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.reported);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
    putBack();
}

// The free functions over the global game draw what the drawing operations
// draw when handed the global game and the window's size.
TEST(EntryFunctions, DrawTheGlobalGameAsHandedDown) {
    setUpBusyGame(Playing);
    const Game copy = game;
    FrameList list;
    listFrame(FrameRecord{copy, 411, 613, true}, list);
    std::vector<TextLine> lines;
    listEndScreen(411, 613, lines);
    struct Case {
        const char* name;
        void (*entry)();
        std::function<void()> handedDown;
    };
    const std::vector<Case> cases = {
        {"drawScene", drawScene, [&] { drawPlay(list); }},
        {"drawShotsIndicator", drawShotsIndicator, [&] { shotsIndicatorOf(copy).draw(true); }},
        {"drawEndScreen", drawEndScreen, [&] { drawEndLines(lines); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Pixels entry = drawnAlone(c.entry);
        EXPECT_EQ(differing(entry, drawnAlone(c.handedDown)), 0);
        EXPECT_GT(entry.count("white", 0, 0, 411, 613), 0);
        EXPECT_LT(entry.count("white", 0, 0, 411, 613), 411 * 613) << "nothing drawn";
    }
    putBack();
}
