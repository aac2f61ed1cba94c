// The full-screen key: in and out again, each change of size a new game.
#include "tests/e2e/game_window.h"

namespace {

using FullScreen = GameWindowTest;

TEST_F(FullScreen, FCoversTheScreenWithABoardForItAndBringsBackTheStartWindow) {
    ASSERT_TRUE(aimAt(300, 350));
    ASSERT_TRUE(fire());
    // All of the screen from its top-left corner, not moved off it.
    const Rect screen = x->screen();
    type('f');
    ASSERT_TRUE(hasGeometry(screen.width, screen.height, &screen));
    model.fitWindow(screen.width, screen.height);
    ASSERT_EQ(model.board.cols, screen.width / CELL_SIZE);
    EXPECT_TRUE(showsGame(model));
    // The pointer did not move, but the window did: the keys still reach it.
    type('f');
    const Rect start = startWindow(400, 600);
    ASSERT_TRUE(hasGeometry(400, 600, &start));
    model.fitWindow(400, 600);
    EXPECT_TRUE(showsGame(model));
    EXPECT_EQ(program->err(), "");
}

TEST_F(FullScreen, LeavingItBringsBackTheStartWindowWhateverTheSizeBefore) {
    model.fitWindow(600, 800);
    resizeOrSkip(600, 800, [&] { return differences(frame(), model).empty(); });
    if (IsSkipped()) return;
    ASSERT_TRUE(showsGame(model));
    ASSERT_TRUE(aimAt(300, 400));
    type('f');
    const Rect screen = x->screen();
    ASSERT_TRUE(hasGeometry(screen.width, screen.height, &screen));
    model.fitWindow(screen.width, screen.height);
    EXPECT_TRUE(showsGame(model));
    type('f');
    const Rect start = startWindow(400, 600);
    ASSERT_TRUE(hasGeometry(400, 600, &start));
    // Without a window manager freeglut first gives back the size from before
    // full screen, and the program answers that change of size like any other
    // before its window comes back to the start-up size. On Windows it gives
    // the start-up size at once.
    if (!gameIsForWindows()) model.fitWindow(600, 800);
    model.fitWindow(400, 600);
    EXPECT_TRUE(showsGame(model));
    EXPECT_EQ(program->err(), "");
}

}  // namespace
