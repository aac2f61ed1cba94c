// The kept board background must not change a single pixel: every game
// state here is shown with the kept drawing and with the straightforward
// one, and the window's pixels are compared one for one. The kept drawing is
// shown twice, since its first frame may draw the board afresh and only the
// second puts kept pixels back; after a change between two frames the first
// frame must already show the new board. Aims of 0 and 90 degrees are among
// them: the barrel is then a rectangle, which the software renderer is
// quickest to draw differently (see drawMovingParts).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/shell.h"
#include "render/background.h"
#include "render/render.h"
#include "tests/render/gl_window.h"

namespace {
Frame shown(FrameDrawing drawing) {
    setFrameDrawing(drawing);
    onDisplay();
    setFrameDrawing(FrameDrawing::Kept);
    return readWindow();
}

void expectSamePixels(const Frame& expected, const Frame& actual, const char* which) {
    int differing = 0;
    int firstX = -1;
    int firstY = -1;
    for (int y = 0; y < expected.height; ++y)
        for (int x = 0; x < expected.width; ++x) {
            const Rgb e = expected.at(x, y);
            const Rgb a = actual.at(x, y);
            if (e.r == a.r && e.g == a.g && e.b == a.b) continue;
            if (differing++ == 0) {
                firstX = x;
                firstY = y;
            }
        }
    EXPECT_EQ(differing, 0) << which << ": first at (" << firstX << ", " << firstY << "), "
                            << (differing > 0 ? expected.name(firstX, firstY) : "") << " drawn as "
                            << (differing > 0 ? actual.name(firstX, firstY) : "");
}

// The software renderer's very first frames can round the barrel's grey
// differently from later ones even when drawn the same way, as it settles
// on how to rasterise: a few frames of each drawing first, not compared.
void warmUp() {
    onReshape(400, 600);
    for (const double angle : {0.0, 90.0, 45.0})
        for (int i = 0; i < 2; ++i) {
            game.cannon.angle = angle;
            shown(FrameDrawing::Kept);
            shown(FrameDrawing::Straightforward);
        }
}

// Both kept frames against the straightforward one; in play, the second kept
// frame must have put the kept pixels back rather than drawn the board.
void expectSamePicture() {
    const bool playing = game.state != Lost;
    const Frame first = shown(FrameDrawing::Kept);
    const long redraws = keptBackgroundRedraws();
    const Frame second = shown(FrameDrawing::Kept);
    if (playing) {
        EXPECT_EQ(keptBackgroundRedraws(), redraws) << "the second frame drew the board";
    }
    const Frame plain = shown(FrameDrawing::Straightforward);
    expectSamePixels(plain, first, "first kept frame");
    expectSamePixels(plain, second, "second kept frame");
}

// Every playing row full, the six colours in diagonal stripes so that every
// colour meets every other.
void fillEveryColour() {
    Board& board = game.board;
    for (int r = 0; r < board.rows; ++r)
        for (int c = 0; c < board.cols; ++c) board.cells[r][c].colour = (r * 5 + c) % 6 + 1;
}

// A start-of-game board in a window of that size.
void startGame(int width, int height) {
    onReshape(width, height);
    game.aimAid = false;
    game.cannon.angle = 0;
}

struct Scene {
    const char* name;
    std::function<void()> setUp;
};

void expectEveryScene(const std::vector<Scene>& scenes) {
    warmUp();
    for (const Scene& scene : scenes) {
        SCOPED_TRACE(scene.name);
        scene.setUp();
        expectSamePicture();
    }
    startGame(400, 600);
}
}  // namespace

TEST(SamePicture, BoardsInWindowsOfEverySort) {
    expectEveryScene({
        {"every colour, 400 x 600", [] { startGame(400, 600); fillEveryColour(); }},
        {"a start-of-game board", [] { startGame(400, 600); }},
        {"the margins on half pixels, 411 x 613", [] { startGame(411, 613); fillEveryColour(); }},
        {"the window's whole size, 640 x 720", [] { startGame(640, 720); fillEveryColour(); }},
        {"one column, 39 x 73", [] { startGame(39, 73); fillEveryColour(); }},
        {"an empty board, only the floor line", [] { layOut(413, 617); }},
        {"a bubble in the overflow row, not drawn",
         [] {
             layOut(400, 600);
             setCells(game.board, {"1", "12"});
             game.board.cells[game.board.rows][3].colour = 4;
         }},
    });
}

TEST(SamePicture, MovingPartsOverTheBoard) {
    const auto start = [] {
        startGame(411, 613);
        fillEveryColour();
    };
    expectEveryScene({
        {"falling bubbles over the board and past its edges",
         [&] {
             start();
             for (int i = 0; i < 40; ++i)
                 game.fallingBubbles.push_back(
                     FallingBubble{Cell{i % 6 + 1, 0}, -5.25 + i * 10.7, 600.5 - i * 14.3, 0, 0});
         }},
        {"the bullet over the board", [&] { start(); game.bullet = Bullet{Cell{3, 0}, true, 100.3, 450.7, 0, 1}; }},
        {"the bullet beside the board", [&] { start(); game.bullet = Bullet{Cell{5, 0}, true, 2.5, 100.5, 0, 1}; }},
        {"the ring straight up", [&] { start(); game.aimAid = true; game.cannon.angle = 90; }},
        {"the barrel level to the left", [&] { start(); game.cannon.angle = 180; }},
        {"the barrel straight up in a 400 wide window",
         [] {
             startGame(400, 600);
             fillEveryColour();
             game.cannon.angle = 90;
         }},
        {"the ring after a bounce", [&] { start(); game.aimAid = true; game.cannon.angle = 21; }},
        {"the ring on a board with a gap",
         [&] {
             start();
             game.board.cells[10][9].colour = 0;
             game.board.cells[11][9].colour = 0;
             game.aimAid = true;
             game.cannon.angle = 93;
         }},
        {"the ring with a bullet in flight",
         [&] {
             start();
             game.aimAid = true;
             game.cannon.angle = 70;
             game.fire();
             game.update(0.05);
             game.cannon.angle = 115;
         }},
        {"six shots left", [&] { start(); game.shotsLeft = 6; }},
        {"three shots left", [&] { start(); game.shotsLeft = 3; }},
        {"one shot left", [&] { start(); game.shotsLeft = 1; }},
        {"no shot left", [&] { start(); game.shotsLeft = 0; }},
        {"fewer than none", [&] { start(); game.shotsLeft = -2; }},
    });
}

TEST(SamePicture, TheEndScreen) {
    expectEveryScene({
        {"lost at 400 x 600", [] { startGame(400, 600); game.state = Lost; }},
        {"lost at 411 x 613 with bubbles falling",
         [] {
             startGame(411, 613);
             game.fallingBubbles.push_back(FallingBubble{Cell{2, 0}, 50, 200, 0, 0});
             game.state = Lost;
         }},
    });
}

// The kept pixels of one frame, then a change of the board, the game or the
// window: the very next frame shows the change.
TEST(SamePicture, ABoardThatChangesBetweenTwoFrames) {
    struct Change {
        const char* name;
        std::function<void()> setUp;
        std::function<void()> change;
    };
    const auto start = [] {
        startGame(400, 600);
        game.aimAid = true;
        game.cannon.angle = 100;
    };
    const std::vector<Change> changes = {
        {"a landing", start,
         [] {
             game.fire();
             while (game.bullet.active) game.update(0.01);
         }},
        {"a landing that removes a group",
         [] {
             layOut(400, 600);
             setCells(game.board, {"11111111111111111111", "2222222222222222222", "3..3"});
             game.nextBubble.colour = 3;
             game.cannon.angle = 90;
         },
         [] {
             game.cannon.x = 30;
             game.fire();
             while (game.bullet.active) game.update(0.01);
             game.cannon.x = 200;
         }},
        {"a pushed row", start,
         [] {
             game.shotsLeft = 0;
             game.update(0.01);
         }},
        {"a reset", start, [] { game.reset(); }},
        {"a new game after the end screen",
         [&] {
             start();
             game.state = Lost;
             onDisplay();
         },
         [] { game.reset(); }},
        {"one bubble written straight into the grid", start,
         [] { game.board.cells[3][7].colour = game.board.cells[3][7].colour % 6 + 1; }},
        {"a bubble taken out of the grid", start, [] { game.board.cells[0][0].colour = 0; }},
        {"bubbles written next to the floor line, margins on half pixels",
         [] {
             startGame(411, 613);
             fillEveryColour();
             game.board.cells[game.board.rows - 1][0].colour = 0;
         },
         [] {
             Board& b = game.board;
             b.cells[b.rows - 1][0].colour = 5;
             b.cells[b.rows - 1][b.cols - 1].colour = 0;
             b.cells[b.rows - 2][7].colour = 0;
         }},
        {"a bubble in an empty lowest row", [] { layOut(411, 613); },
         [] { game.board.cells[game.board.rows - 1][10].colour = 2; }},
        {"half the board taken away", start,
         [] {
             for (int r = 0; r < game.board.rows; r += 2)
                 for (Cell& cell : game.board.cells[r]) cell.colour = 0;
         }},
        {"a resize to odd margins", start, [] { onReshape(411, 613); }},
        {"a resize back", [] { startGame(411, 613); }, [] { onReshape(400, 600); }},
        {"a resize to the same board in a taller window",
         [] {
             startGame(400, 600);
             fillEveryColour();
         },
         [] {
             const std::vector<std::vector<Cell>> cells = game.board.cells;
             onReshape(400, 610);
             game.board.cells = cells;
         }},
    };
    warmUp();
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        c.setUp();
        shown(FrameDrawing::Kept);
        shown(FrameDrawing::Kept);
        const long redraws = keptBackgroundRedraws();
        c.change();
        const Frame changed = shown(FrameDrawing::Kept);
        EXPECT_EQ(keptBackgroundRedraws(), redraws + 1) << "the change was not seen";
        expectSamePixels(shown(FrameDrawing::Straightforward), changed, "first frame after it");
        expectSamePicture();
    }
    startGame(400, 600);
}
