// The drawings that keep pixels between frames must not change a single
// pixel of what the window shows: every game state here is shown with the
// kept drawing, with the damage drawing and with the straightforward one,
// and the window's pixels are compared one for one. The kept and the damage
// drawing are shown twice, since their first frame may draw everything
// afresh and only the second puts kept pixels back or leaves the window as
// it was; after a change between two frames the first frame must already
// show the change. Every test runs at scale 1 and 2 and at the quarter steps
// between, where disc centres fall on thirds, fifths and sevenths of a
// pixel that the whole scales never give. Aims of 0 and
// 90 degrees are among them: the barrel is then a rectangle, which the
// software renderer is quickest to draw differently (see Pacing
// in render/immediate/renderer.h).
#include <gtest/gtest.h>

#include <GL/glut.h>
#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "desktop/desktop_scale.h"
#include "render/immediate/renderer.h"
#include "tests/render/gl_window.h"

namespace {
long damageWholeFrames() { return testDrawings().counts.damageWhole; }
long damagePartFrames() { return testDrawings().counts.damageInPart; }
// How many frames the damage drawing has drawn, whole or in part.
long damageFrames() { return damageWholeFrames() + damagePartFrames(); }
long keptBackgroundRedraws() { return testDrawings().counts.keptRedraws; }
// How many frames were drawn afresh and swapped as the first two of a new
// view, by whichever drawing was asked for.
long newViews() { return testDrawings().counts.newViews; }

// Every playing row full, every colour in diagonal stripes so that each
// colour meets every other.
void fillEveryColour(Game& game) {
    Board& board = game.board;
    for (int r = 0; r < board.rows; ++r)
        for (int c = 0; c < board.cols; ++c) board.cells[r][c].colour = (r * 5 + c) % BUBBLE_COLOURS + 1;
}

// Forty falling bubbles of every colour over a 411 x 613 board and past
// its edges, at centres with fractions of every sort.
void addFallingBubbles(Game& game) {
    for (int i = 0; i < 40; ++i)
        game.fallingBubbles.push_back(FallingBubble{Cell{i % BUBBLE_COLOURS + 1, 0}, -5.25 + i * 10.7, 600.5 - i * 14.3, 0, 0});
}

struct Scene {
    const char* name;
    std::function<void(Game&)> setUp;
};

// A game set up, shown, then changed before the next frame.
struct Change {
    const char* name;
    std::function<void(Game&)> setUp;
    std::function<void(Game&)> change;
};
}  // namespace

// Each test runs at scale 1, 1.25, 1.5, 1.75 and 2, the fixture's
// parameter: the pixels a scene unit takes in every frame of it, where its
// windows have the same pixels and the game 1 / scale as many units.
class SamePicture : public testing::TestWithParam<double> {
protected:
    double scale() const { return GetParam(); }
    // The whole pixels of so many units, rounded down.
    int pixels(double units) const { return static_cast<int>(units * scale()); }

    // Each frame fills the test's whole GL window, as the game's window,
    // with the game laid out for the lower-left part of it that the
    // projection maps its units onto: the damage drawing's tiles then fall
    // where the renderer's own do, counted from the window's top.
    void show(const Game& game, FrameDrawing drawing, bool marks = false) const {
        ::show(game, drawing, GL_WINDOW_WIDTH, GL_WINDOW_HEIGHT, marks, scale());
    }
    Pixels windowAfter(const Game& game, FrameDrawing drawing, bool marks = false) const {
        return ::windowAfter(game, drawing, GL_WINDOW_WIDTH, GL_WINDOW_HEIGHT, marks, scale());
    }
    // The game's view taken in by the damage drawing: the two frames of a new
    // view drawn afresh, then one it presents, whose back buffer it keeps.
    void takeInView(const Game& game, bool marks = false) const {
        for (int i = 0; i < 3; ++i) show(game, FrameDrawing::Damage, marks);
    }

    // A start-of-game board in a window of that size.
    void startGame(Game& game, int width, int height) const { game = startedIn(width, height, scale()); }
    // Empties the game's board; the projection for its size.
    void layOut(Game& game, int width, int height) const { game = laidOut(width, height, scale()); }

    // Four kept frames and four damage frames against the straightforward
    // one. The first two may be those of a new view, drawn afresh, and the
    // third may draw the board and keep it; in play, the fourth must have
    // put the kept pixels back rather than drawn the board, and the fourth
    // damage frame drawn nothing at all.
    void expectSamePicture(const Game& game, bool marks = false) const {
        const bool playing = game.state != Lost;
        const Pixels plain = windowAfter(game, FrameDrawing::Straightforward, marks);
        for (const FrameDrawing drawing : {FrameDrawing::Kept, FrameDrawing::Damage}) {
            SCOPED_TRACE(drawingName(drawing));
            for (int frame = 1; frame <= 4; ++frame) {
                const long redraws = keptBackgroundRedraws();
                const long drawn = damageFrames();
                expectSamePixels(plain, windowAfter(game, drawing, marks),
                                 ("frame " + std::to_string(frame)).c_str());
                if (frame < 4) continue;
                if (drawing == FrameDrawing::Kept && playing) {
                    EXPECT_EQ(keptBackgroundRedraws(), redraws) << "the fourth frame drew the board";
                }
                if (drawing == FrameDrawing::Damage) {
                    EXPECT_EQ(damageFrames(), drawn) << "the fourth frame drew again what had not changed";
                }
            }
        }
    }

    // Each scene set up on the game the one before it left.
    void expectEveryScene(const std::vector<Scene>& scenes, bool marks = false) const {
        Game game = startedIn(400, 600, scale());
        for (const Scene& scene : scenes) {
            SCOPED_TRACE(scene.name);
            scene.setUp(game);
            expectSamePicture(game, marks);
        }
    }
};

INSTANTIATE_TEST_SUITE_P(, SamePicture, testing::Values(1.0, 1.25, 1.5, 1.75, 2.0),
                         [](const testing::TestParamInfo<double>& info) {
                             std::string name = "AtScale" + scaleText(info.param);
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });

TEST_P(SamePicture, BoardsInWindowsOfEverySort) {
    expectEveryScene({
        {"every colour, 400 x 600", [this](Game& game) { startGame(game, 400, 600); fillEveryColour(game); }},
        {"a start-of-game board", [this](Game& game) { startGame(game, 400, 600); }},
        {"the margins on half pixels, 411 x 613", [this](Game& game) { startGame(game, 411, 613); fillEveryColour(game); }},
        {"the window's whole size, 640 x 720", [this](Game& game) { startGame(game, 640, 720); fillEveryColour(game); }},
        {"one column, 39 x 73", [this](Game& game) { startGame(game, pixels(39), pixels(73)); fillEveryColour(game); }},
        {"an empty board, only the floor line", [this](Game& game) { layOut(game, 413, 617); }},
        {"a bubble in the overflow row, not drawn",
         [this](Game& game) {
             layOut(game, 400, 600);
             setCells(game.board, {"1", "12"});
             game.board.cells[game.board.rows][3].colour = 4;
         }},
    });
}

// A sweep of window sizes, each a board of its own with every moving part
// over it: at a quarter step each size puts the board's margins, and with
// them every disc centre, on another fraction of a pixel.
TEST_P(SamePicture, ASweepOfWindowSizesWithEveryMovingPart) {
    const int widths[] = {301, 322, 343, 364, 385, 406, 427};
    const int heights[] = {517, 562, 609, 655};
    std::vector<Scene> scenes;
    std::vector<std::string> names;
    // Reserved, so that no name moves while a scene points at it.
    names.reserve(std::size(widths) * std::size(heights));
    for (const int width : widths)
        for (const int height : heights) {
            names.push_back(std::to_string(width) + " x " + std::to_string(height));
            scenes.push_back({names.back().c_str(), [this, width, height](Game& game) {
                                  startGame(game, width, height);
                                  fillEveryColour(game);
                                  for (int r = game.board.rows / 2; r < game.board.rows; ++r)
                                      for (Cell& cell : game.board.cells[r]) cell.colour = 0;
                                  setInMotion(game, 50 + width % 80);
                                  game.bullet.x = width / 3.0 / scale() + 0.37;
                                  game.bullet.y = height / 4.0 / scale() + 0.61;
                                  addFallingBubbles(game);
                              }});
        }
    expectEveryScene(scenes);
}

TEST_P(SamePicture, MovingPartsOverTheBoard) {
    const auto start = [this](Game& game) {
        startGame(game, 411, 613);
        fillEveryColour(game);
    };
    expectEveryScene({
        {"falling bubbles over the board and past its edges", [&](Game& game) { start(game); addFallingBubbles(game); }},
        {"the bullet over the board", [&](Game& game) { start(game); game.bullet = Bullet{Cell{3, 0}, true, 100.3, 450.7 / scale(), 0, 1}; }},
        {"the bullet beside the board", [&](Game& game) { start(game); game.bullet = Bullet{Cell{5, 0}, true, 2.5, 100.5, 0, 1}; }},
        {"the ring straight up", [&](Game& game) { start(game); game.aimAid = true; game.cannon.angle = 90; }},
        {"the barrel level to the left", [&](Game& game) { start(game); game.cannon.angle = 180; }},
        {"the barrel straight up in a 400 wide window",
         [this](Game& game) {
             startGame(game, 400, 600);
             fillEveryColour(game);
             game.cannon.angle = 90;
         }},
        {"the ring after a bounce", [&](Game& game) { start(game); game.aimAid = true; game.cannon.angle = 21; }},
        {"the ring on a board with a gap",
         [&](Game& game) {
             start(game);
             game.board.cells[10][9].colour = 0;
             game.board.cells[11][9].colour = 0;
             game.aimAid = true;
             game.cannon.angle = 93;
         }},
        {"the ring with a bullet in flight",
         [&](Game& game) {
             start(game);
             game.aimAid = true;
             game.cannon.angle = 70;
             game.fire();
             game.update(0.05);
             game.cannon.angle = 115;
         }},
        {"six shots left", [&](Game& game) { start(game); game.shotsLeft = 6; }},
        {"three shots left", [&](Game& game) { start(game); game.shotsLeft = 3; }},
        {"one shot left", [&](Game& game) { start(game); game.shotsLeft = 1; }},
        {"no shot left", [&](Game& game) { start(game); game.shotsLeft = 0; }},
        {"fewer than none", [&](Game& game) { start(game); game.shotsLeft = -2; }},
    });
}

// With colour marks, each scene following the one before it: the bubble
// taken out and the one written into the grid are drawn again in part, and
// so are the tiles that the moving parts then reach into.
TEST_P(SamePicture, WithColourMarks) {
    const auto start = [this](Game& game) {
        startGame(game, 411, 613);
        fillEveryColour(game);
    };
    expectEveryScene(
        {
        {"every colour, 400 x 600", [this](Game& game) { startGame(game, 400, 600); fillEveryColour(game); }},
        {"the margins on half pixels, 411 x 613", start},
        {"a bubble taken out", [&](Game& game) { start(game); game.board.cells[3][7].colour = 0; }},
        {"a bubble written", [&](Game& game) { start(game); game.board.cells[3][7].colour = 5; }},
        {"falling bubbles over the board and past its edges", [&](Game& game) { start(game); addFallingBubbles(game); }},
        {"the bullet over the board", [&](Game& game) { start(game); game.bullet = Bullet{Cell{3, 0}, true, 100.3, 450.7 / scale(), 0, 1}; }},
        {"the ring straight up", [&](Game& game) { start(game); game.aimAid = true; game.cannon.angle = 90; }},
        {"three shots left", [&](Game& game) { start(game); game.shotsLeft = 3; }},
        {"one column, 39 x 73", [this](Game& game) { startGame(game, pixels(39), pixels(73)); fillEveryColour(game); }},
        },
        true);
}

// Thousands of falling bubbles, at centres with fractions of every sort,
// over and past the board, in windows whose projections differ: a disc's
// edge pixels over kept pixels or over tiles drawn again.
TEST_P(SamePicture, FallingBubblesInWindowsOfEverySize) {
    const auto fallingEverywhere = [this](int width, int height) {
        return [this, width, height](Game& game) {
            startGame(game, width, height);
            fillEveryColour(game);
            std::uint32_t state = 12345;
            const auto next = [&state] {
                state = state * 1103515245u + 12345u;
                return (state >> 8) / 16777216.0;
            };
            for (int i = 0; i < 3000; ++i) {
                const double x = -12 + next() * (static_cast<double>(width) / scale() + 24);
                const double y = -12 + next() * (static_cast<double>(height) / scale() + 24);
                game.fallingBubbles.push_back(FallingBubble{Cell{i % BUBBLE_COLOURS + 1, 0}, x, y, 0, 0});
            }
        };
    };
    expectEveryScene({
        {"400 x 600", fallingEverywhere(400, 600)},
        {"411 x 613", fallingEverywhere(411, 613)},
        {"640 x 720", fallingEverywhere(640, 720)},
        {"333 x 517", fallingEverywhere(333, 517)},
        {"39 x 73", fallingEverywhere(pixels(39), pixels(73))},
    });
}

// A window being resized brings a new view every few frames, each drawn
// whole: none may leave memory behind in the drawing or the GL.
TEST_P(SamePicture, ANewViewEveryFrameKeepsNoMemory) {
    Game game = startedIn(400, 600, scale());
    const auto framesInNewViews = [&] {
        for (int i = 0; i < 60; ++i) {
            startGame(game, 300 + i, 500 + 2 * i);
            for (int j = 0; j < 20; ++j)
                game.fallingBubbles.push_back(FallingBubble{Cell{j % BUBBLE_COLOURS + 1, 0}, 20.0 + 13 * j, 300.0 + j, 0, 0});
            windowAfter(game, FrameDrawing::Damage);
        }
    };
    const auto inUse = [] {
        const struct mallinfo2 m = mallinfo2();
        return static_cast<long>(m.uordblks + m.hblkhd);
    };
    framesInNewViews();  // the GL has compiled what these frames need
    // When its threads fall behind, the GL may grow a pool of its own by a
    // block, once, in any round; a leak shows in every round.
    long last = inUse();
    long least = 0;
    for (int round = 0; round < 2; ++round) {
        framesInNewViews();
        const long now = inUse();
        least = round == 0 ? now - last : std::min(least, now - last);
        last = now;
    }
    EXPECT_LT(least, 1L << 20) << "bytes kept by each 60 frames in new views";
}

TEST_P(SamePicture, TheEndScreen) {
    expectEveryScene({
        {"lost at 400 x 600", [this](Game& game) { startGame(game, 400, 600); game.state = Lost; }},
        {"lost at 411 x 613 with bubbles falling",
         [this](Game& game) {
             startGame(game, 411, 613);
             game.fallingBubbles.push_back(FallingBubble{Cell{2, 0}, 50, 200, 0, 0});
             game.state = Lost;
         }},
    });
}

// The kept pixels of one frame, then a change of the board, the game or the
// window: the very next frame shows the change.
TEST_P(SamePicture, ABoardThatChangesBetweenTwoFrames) {
    const auto start = [this](Game& game) {
        startGame(game, 400, 600);
        game.aimAid = true;
        game.cannon.angle = 100;
    };
    const std::vector<Change> changes = {
        {"a landing", start,
         [](Game& game) {
             game.fire();
             while (game.bullet.active) game.update(0.01);
         }},
        {"a landing that removes a group",
         [this](Game& game) {
             layOut(game, 400, 600);
             const int cols = game.board.cols;
             setCells(game.board, {std::string(cols, '1'), std::string(cols - 1, '2'), "3..3"});
             game.nextBubble.colour = 3;
             game.cannon.angle = 90;
         },
         [](Game& game) {
             const double middle = game.cannon.x;
             game.cannon.x = 30;
             game.fire();
             while (game.bullet.active) game.update(0.01);
             game.cannon.x = middle;
         }},
        {"a pushed row", start,
         [](Game& game) {
             game.shotsLeft = 0;
             game.update(0.01);
         }},
        {"a reset", start, [](Game& game) { game.reset(); }},
        {"a new game after the end screen",
         [&](Game& game) {
             start(game);
             game.state = Lost;
             show(game, FrameDrawing::Damage, false);
         },
         [](Game& game) { game.reset(); }},
        {"one bubble written straight into the grid", start,
         [](Game& game) { game.board.cells[3][7].colour = game.board.cells[3][7].colour % BUBBLE_COLOURS + 1; }},
        {"a bubble taken out of the grid", start, [](Game& game) { game.board.cells[0][0].colour = 0; }},
        {"bubbles written next to the floor line, margins on half pixels",
         [this](Game& game) {
             startGame(game, 411, 613);
             fillEveryColour(game);
             game.board.cells[game.board.rows - 1][0].colour = 0;
         },
         [](Game& game) {
             Board& b = game.board;
             b.cells[b.rows - 1][0].colour = 5;
             b.cells[b.rows - 1][b.cols - 1].colour = 0;
             b.cells[b.rows - 2][7].colour = 0;
         }},
        {"a bubble in an empty lowest row", [this](Game& game) { layOut(game, 411, 613); },
         [](Game& game) { game.board.cells[game.board.rows - 1][game.board.cols / 2].colour = 2; }},
        {"half the board taken away", start,
         [](Game& game) {
             for (int r = 0; r < game.board.rows; r += 2)
                 for (Cell& cell : game.board.cells[r]) cell.colour = 0;
         }},
        {"a resize to odd margins", start, [this](Game& game) { startGame(game, 411, 613); }},
        {"a resize back", [this](Game& game) { startGame(game, 411, 613); }, [this](Game& game) { startGame(game, 400, 600); }},
        {"a resize to the same board in a taller window",
         [this](Game& game) {
             startGame(game, 400, 600);
             fillEveryColour(game);
         },
         [this](Game& game) {
             const std::vector<std::vector<Cell>> cells = game.board.cells;
             startGame(game, 400, 610);
             game.board.cells = cells;
         }},
    };
    Game game = startedIn(400, 600, scale());
    for (const FrameDrawing drawing : {FrameDrawing::Kept, FrameDrawing::Damage})
        for (const Change& c : changes) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(drawingName(drawing));
            c.setUp(game);
            windowAfter(game, drawing);
            windowAfter(game, drawing);
            const long redraws = keptBackgroundRedraws();
            const long drawn = damageFrames();
            const long views = newViews();
            c.change(game);
            const Pixels changed = windowAfter(game, drawing);
            // Drawn again by the drawing, or afresh as the first frame of a
            // new view, which a resize brings.
            if (drawing == FrameDrawing::Kept)
                EXPECT_EQ(keptBackgroundRedraws() + newViews(), redraws + views + 1) << "the change was not seen";
            else
                EXPECT_EQ(damageFrames() + newViews(), drawn + views + 1) << "the change was not seen";
            expectSamePixels(windowAfter(game, FrameDrawing::Straightforward), changed, "first frame after it");
            expectSamePicture(game);
        }
}

// The damage drawing's frame after a change of what moves over the board:
// only the tiles that changed are drawn again and presented, and the window
// must show what the straightforward drawing shows, pixel for pixel; the
// pieces each change moves pass over bubbles, the floor line and each other.
TEST_P(SamePicture, MovingPartsThatChangeBetweenTwoFrames) {
    const auto start = [this](double angle) {
        return [this, angle](Game& game) {
            startGame(game, 411, 613);
            fillEveryColour(game);
            // The lower rows empty, where the ring and the bullet go.
            for (int r = static_cast<int>(18 / scale()); r < game.board.rows; ++r)
                for (Cell& cell : game.board.cells[r]) cell.colour = 0;
            game.aimAid = true;
            game.cannon.angle = angle;
        };
    };
    const auto fall = [](Game& game) {
        for (int i = 0; i < 30; ++i)
            game.fallingBubbles.push_back(
                FallingBubble{Cell{i % BUBBLE_COLOURS + 1, 0}, 3.5 + i * 13.7, 380.5 - i * 11.3, 40.0 - i * 3, 150});
    };
    const std::vector<Change> changes = {
        {"the barrel turned a little", start(60), [](Game& game) { game.cannon.angle = 61.5; }},
        {"the barrel turned up to 90 degrees", start(75), [](Game& game) { game.cannon.angle = 90; }},
        {"the barrel turned away from 90 degrees", start(90), [](Game& game) { game.cannon.angle = 97; }},
        {"the barrel level", start(30), [](Game& game) { game.cannon.angle = 0; }},
        {"the barrel level to the left", start(150), [](Game& game) { game.cannon.angle = 180; }},
        {"the ring to another cell", start(70), [](Game& game) { game.cannon.angle = 112; }},
        {"the ring turned on", [s = start(70)](Game& game) { s(game); game.aimAid = false; }, [](Game& game) { game.aimAid = true; }},
        {"the ring turned off", start(70), [](Game& game) { game.aimAid = false; }},
        {"the ring in the next colour", start(70), [](Game& game) { game.nextBubble.colour = game.nextBubble.colour % BUBBLE_COLOURS + 1; }},
        {"a shot fired", start(80), [](Game& game) { game.fire(); }},
        {"the bullet a step on",
         [s = start(80)](Game& game) { s(game); game.fire(); game.update(0.02); },
         [](Game& game) { game.update(0.004); }},
        {"the bullet across tiles over the bubbles",
         [this, s = start(80)](Game& game) { s(game); game.fire(); game.update(0.1 / scale()); },
         [](Game& game) { game.bullet.x += 45; game.bullet.y += 70; }},
        {"the bullet over the barrel",
         [s = start(90)](Game& game) { s(game); game.bullet = Bullet{Cell{2, 0}, true, game.cannon.x - 55.5, 60, 0, 1}; },
         [](Game& game) { game.bullet.x = game.cannon.x; game.bullet.y = 30.25; }},
        {"the bullet switched off",
         [this, s = start(80)](Game& game) { s(game); game.fire(); game.update(0.1 / scale()); },
         [](Game& game) { game.bullet.active = false; }},
        {"falling bubbles a step on", [s = start(60), fall](Game& game) { s(game); fall(game); }, [](Game& game) { game.stepFalling(0.03); }},
        {"falling bubbles over the barrel and the indicator",
         [s = start(90), fall](Game& game) { s(game); fall(game); },
         [](Game& game) {
             for (FallingBubble& b : game.fallingBubbles) b.y = 10 + (b.y - 10) * 0.1;
         }},
        {"a falling bubble gone", [s = start(60), fall](Game& game) { s(game); fall(game); }, [](Game& game) { game.fallingBubbles.pop_front(); }},
        // More pieces than the drawing hands over between two flushes, in
        // the tiles drawn first, then bubbles over the upright barrel.
        {"more falling bubbles than a flush waits for, then some over the upright barrel",
         [this, s = start(90)](Game& game) {
             s(game);
             const double top = 613.0 / scale();
             for (int i = 0; i < 2 * pacingOf(GL_WINDOW_WIDTH, GL_WINDOW_HEIGHT, 90).piecesPerFlush; ++i)
                 game.fallingBubbles.push_back(
                     FallingBubble{Cell{i % BUBBLE_COLOURS + 1, 0}, 12.5 + (i * 37) % 90, top - 92.75 + (i * 53) % 80, 20, -30});
             for (int i = 0; i < 12; ++i)
                 game.fallingBubbles.push_back(FallingBubble{Cell{i % BUBBLE_COLOURS + 1, 0}, game.cannon.x - 14.5 + (i * 7) % 30,
                                                             8.25 + i * 4.5, 10, -20});
         },
         [](Game& game) { game.stepFalling(0.05); }},
        {"a shot less", start(60), [](Game& game) { game.shotsLeft = 4; }},
        {"the last shot used", [s = start(60)](Game& game) { s(game); game.shotsLeft = 1; }, [](Game& game) { game.shotsLeft = 0; }},
        {"fewer than none", [s = start(60)](Game& game) { s(game); game.shotsLeft = 0; }, [](Game& game) { game.shotsLeft = -1; }},
        {"a small window with the barrel upright",
         [this](Game& game) {
             startGame(game, pixels(39), pixels(73));
             fillEveryColour(game);
             game.cannon.angle = 80;
         },
         [](Game& game) { game.cannon.angle = 90; }},
    };
    Game game = startedIn(400, 600, scale());
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        c.setUp(game);
        takeInView(game);
        const long whole = damageWholeFrames();
        const long part = damagePartFrames();
        c.change(game);
        const Pixels changed = windowAfter(game, FrameDrawing::Damage);
        EXPECT_EQ(damageWholeFrames(), whole) << "the frame was drawn whole";
        EXPECT_EQ(damagePartFrames(), part + 1) << "the change was not drawn";
        expectSamePixels(windowAfter(game, FrameDrawing::Straightforward), changed, "the frame after it");
    }
}

// The damage drawing lets the renderer start on the pieces handed over so
// far whenever a flush's worth of them waits, which may fall between any two
// pieces, the barrel and the bubbles over it among them. With a flush every
// few pieces, one more bubble in the tiles drawn first, frame after frame,
// for a flush's worth of frames: in one of them the flush comes right after
// the barrel, which must not change its grey while it is upright, nor
// anything else at any aim, with the colour marks' bars and squares or
// without.
TEST_P(SamePicture, AFlushAfterEveryCountOfPiecesBeforeTheBarrel) {
    struct Case {
        const char* name;
        double angle;
        bool marks;
    };
    for (const Case& c : {Case{"the barrel upright", 90, false}, Case{"the barrel slanted", 63, false},
                          Case{"the barrel slanted, with colour marks", 63, true}}) {
        SCOPED_TRACE(c.name);
        Game game = laidOut(411, 613, scale());
        game.cannon.angle = c.angle;
        const double top = 613.0 / scale();
        const auto addOneOnTop = [&game, top] {
            const int i = static_cast<int>(game.fallingBubbles.size());
            game.fallingBubbles.push_front(
                FallingBubble{Cell{i % BUBBLE_COLOURS + 1, 0}, 12.5 + (i * 37) % 90, top - 92.75 + (i * 53) % 80, 0, 0});
        };
        const int perStart = 8;
        testDrawings().limits.piecesPerFlush = perStart;
        for (int i = 0; i < perStart; ++i) addOneOnTop();
        // Over the barrel wherever it points, the indicator's row below.
        for (int i = 0; i < 12; ++i)
            game.fallingBubbles.push_back(FallingBubble{Cell{i % BUBBLE_COLOURS + 1, 0},
                                                        game.cannon.x - 40.5 + (i * 23) % 80, 12.25 + i * 3.5, 0, 0});
        takeInView(game, c.marks);
        for (int frame = 0; frame <= perStart; ++frame) {
            show(game, FrameDrawing::Damage, c.marks);
            addOneOnTop();
            // Every bubble a little further, so that all their tiles are
            // drawn again.
            for (FallingBubble& b : game.fallingBubbles) b.y -= 0.375;
            const long part = damagePartFrames();
            const Pixels changed = windowAfter(game, FrameDrawing::Damage, c.marks);
            ASSERT_EQ(damagePartFrames(), part + 1) << "frame " << frame << " was not drawn in part";
            const Pixels plain = windowAfter(game, FrameDrawing::Straightforward, c.marks);
            if (changed.bytes != plain.bytes) {
                expectSamePixels(plain, changed, ("frame " + std::to_string(frame)).c_str());
                break;
            }
        }
    }
    testDrawings().limits.piecesPerFlush = 0;
}

// A window that was covered or hidden may have lost what it showed: the
// next frame draws and presents it whole, whatever changed.
TEST_P(SamePicture, AWindowThatMayHaveLostItsPixels) {
    Game game = startedIn(400, 600, scale());
    game.aimAid = true;
    for (const int status : {GLUT_FULLY_RETAINED, GLUT_PARTIALLY_RETAINED, GLUT_FULLY_COVERED, GLUT_HIDDEN}) {
        SCOPED_TRACE(status);
        takeInView(game);
        const long whole = damageWholeFrames();
        testDrawings().damage.windowStatus(status);
        const Pixels frame = windowAfter(game, FrameDrawing::Damage);
        EXPECT_EQ(damageWholeFrames(), whole + 1);
        expectSamePixels(windowAfter(game, FrameDrawing::Straightforward), frame, "the frame after it");
    }
    testDrawings().damage.windowStatus(GLUT_FULLY_RETAINED);
}

// A minimised window may come back with a back buffer of another size
// before its first swap, though the view is the same (Windows gives it no
// drawing area meanwhile): nothing is kept while it is hidden, and the first
// two frames once it is shown again are drawn afresh, in every drawing, the
// same picture all along.
TEST_P(SamePicture, AWindowHiddenAndShownAgain) {
    Game game = startedIn(400, 600, scale());
    const Pixels plain = windowAfter(game, FrameDrawing::Straightforward);
    for (const FrameDrawing drawing : {FrameDrawing::Kept, FrameDrawing::Damage}) {
        SCOPED_TRACE(drawingName(drawing));
        for (int i = 0; i < 3; ++i) show(game, drawing);
        windowStatusChanged(testDrawings(), GLUT_HIDDEN);
        Cell& cell = game.board.cells[0][0];
        const int colour = cell.colour;
        cell.colour = colour % BUBBLE_COLOURS + 1;
        const Pixels changed = windowAfter(game, FrameDrawing::Straightforward);
        const long redraws = keptBackgroundRedraws();
        const long views = newViews();
        expectSamePixels(changed, windowAfter(game, drawing), "the frame while hidden");
        EXPECT_EQ(newViews(), views + 1) << "the frame while hidden was not drawn afresh";
        EXPECT_EQ(keptBackgroundRedraws(), redraws) << "the frame while hidden was kept";
        windowStatusChanged(testDrawings(), GLUT_FULLY_RETAINED);
        for (int frame = 1; frame <= 3; ++frame) {
            SCOPED_TRACE(frame);
            const long before = newViews();
            expectSamePixels(changed, windowAfter(game, drawing), "a frame once shown again");
            EXPECT_EQ(newViews(), before + (frame <= 2 ? 1 : 0));
        }
        // Kept again from the frames shown at the window's size.
        cell.colour = colour;
        expectSamePixels(plain, windowAfter(game, drawing), "the frame after");
    }
}

// The kept pixels serve a frame that the damage drawing draws whole only
// while they hold the board last presented: after a bubble settled in a
// frame drawn in part, a frame drawn whole (the window was covered) with one
// more change draws the board afresh.
TEST_P(SamePicture, AFrameDrawnWholeAfterTheBoardChangedInPart) {
    Game game = startedIn(400, 600, scale());
    takeInView(game);
    Cell& settled = game.board.cells[3][7];
    settled.colour = settled.colour % BUBBLE_COLOURS + 1;
    const long part = damagePartFrames();
    windowAfter(game, FrameDrawing::Damage);
    EXPECT_EQ(damagePartFrames(), part + 1);
    testDrawings().damage.windowStatus(GLUT_FULLY_COVERED);
    game.board.cells[0][0].colour = 0;
    const Pixels frame = windowAfter(game, FrameDrawing::Damage);
    testDrawings().damage.windowStatus(GLUT_FULLY_RETAINED);
    expectSamePixels(windowAfter(game, FrameDrawing::Straightforward), frame, "the frame drawn whole");
}

// Where the GL cannot present a part of a window, the damage drawing draws
// as the kept one, and where it cannot keep pixels in a texture, the kept
// drawing draws as the straightforward one: frame after frame, as the game
// changes, the window shows the same pixels.
TEST_P(SamePicture, TheFallbacksWhereTheGlLacksWhatADrawingNeeds) {
    struct Lack {
        const char* name;
        bool partialPresents;
        bool textures;
    };
    const auto busy = [this](Game& game) {
        startGame(game, 411, 613);
        fillEveryColour(game);
        for (int r = 18; r < game.board.rows; ++r)
            for (Cell& cell : game.board.cells[r]) cell.colour = 0;
        game.aimAid = true;
        game.cannon.angle = 80;
        game.fire();
        game.update(0.05);
        for (int i = 0; i < 20; ++i)
            game.fallingBubbles.push_back(FallingBubble{Cell{i % BUBBLE_COLOURS + 1, 0}, 15.5 + 19 * i, 300.25 + i, 0, 0});
    };
    const std::vector<Scene> scenes = {
        {"a busy game", busy},
        {"a frame later", [](Game& game) { game.update(0.02); game.cannon.angle = 90; }},
        {"a landing", [](Game& game) {
             for (int i = 0; i < 100 && game.bullet.active; ++i) game.update(0.01);
         }},
        {"the end screen", [](Game& game) { game.state = Lost; }},
    };
    for (const Lack& lack : {Lack{"no partial presents", true, false}, Lack{"no textures", false, true},
                             Lack{"neither", true, true}}) {
        SCOPED_TRACE(lack.name);
        testDrawings().limits.partialPresents = !lack.partialPresents;
        testDrawings().limits.textures = !lack.textures;
        Game game = startedIn(400, 600, scale());
        for (const Scene& scene : scenes) {
            SCOPED_TRACE(scene.name);
            scene.setUp(game);
            const long damageDrawn = damageFrames();
            const long redraws = keptBackgroundRedraws();
            const Pixels damage = windowAfter(game, FrameDrawing::Damage);
            const Pixels kept = windowAfter(game, FrameDrawing::Kept);
            if (lack.partialPresents) {
                EXPECT_EQ(damageFrames(), damageDrawn) << "a part was presented";
            }
            if (lack.textures) {
                EXPECT_EQ(keptBackgroundRedraws(), redraws) << "pixels were kept";
            }
            const Pixels plain = windowAfter(game, FrameDrawing::Straightforward);
            expectSamePixels(plain, damage, "damage drawing");
            expectSamePixels(plain, kept, "kept drawing");
        }
    }
    testDrawings().limits = DrawingLimits{};
}
