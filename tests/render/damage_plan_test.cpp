// The damage drawing's plan, worked out from what the window showed and what
// the next frame shows, with no GL: when the frame is drawn whole, and
// otherwise which rectangles are drawn again and presented: of whole tiles
// while the barrel is upright, else of the pixels that changed in them.
// In a 400 x 600 window the tiles are 64 pixels square counted from the top
// left: 7 columns, and 10 rows of which the lowest, y 0 to 24, is short.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "render/immediate/damage.h"

namespace {
GlView viewOf(int width, int height) {
    GlView view;
    view.viewport[2] = width;
    view.viewport[3] = height;
    return view;
}

// What was presented after a frame of `game`.
Presented presented(const Game& game) {
    FrameList list;
    listFrame(FrameRecord{game, 400, 600, false}, list);
    FrameChange change;
    Presented shown;
    compareWithPresented(shown, viewOf(400, 600), list, change);
    return shown;
}

std::string describe(const DamagePlan& plan) {
    if (plan.whole) return "whole";
    std::string s;
    for (const PixelRect& r : plan.rects)
        s += "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + " x " +
             std::to_string(r.height) + ") ";
    return s.empty() ? "nothing" : s;
}

Game startingGame(double angle) {
    Game game(400, 600);
    game.aimAid = false;
    game.cannon = Cannon{200, 0, angle};
    game.bullet = Bullet{Cell{2, 0}, true, 100, 300, 0, 0};
    return game;
}
}  // namespace

TEST(DamagePlan, WholeOrTheTilesOfWhatChanged) {
    struct Case {
        const char* name;
        // Changes the game after the frame shown, or what was shown.
        std::function<void(Game&, Presented&)> change;
        std::string plan;
        double angle = 90;  // the barrel's, unless the change turns it
        int windowWidth = 400;
        int windowHeight = 600;
        bool buffered = true;  // the back buffer holds what was presented
    };
    const std::vector<Case> cases = {
        {"nothing presented", [](Game&, Presented& s) { s = Presented{}; }, "whole"},
        {"the back buffer no longer holds what was presented", [](Game&, Presented&) {}, "whole", 90, 400, 600, false},
        {"a new view", [](Game&, Presented& s) { s.view.viewport[3] = 610; }, "whole"},
        {"the game lost since", [](Game& g, Presented&) { g.state = Lost; }, "whole"},
        {"lost and still lost",
         [](Game& g, Presented& s) {
             g.state = Lost;
             s.lost = true;
             s.pieces.clear();
         },
         "nothing"},
        {"nothing changed", [](Game&, Presented&) {}, "nothing"},
        {"the bullet a step on inside one tile", [](Game& g, Presented&) { g.bullet.x = 105; },
         "(64, 280, 64 x 64) "},
        {"the bullet into the next column of tiles", [](Game& g, Presented&) { g.bullet.x = 130; },
         "(64, 280, 128 x 64) "},
        {"the bullet across a row of tiles: one rectangle of two tiles",
         [](Game& g, Presented&) { g.bullet.y = 344; }, "(64, 280, 64 x 128) "},
        // The pieces after it move up the list: the indicator is drawn again too.
        {"the bullet switched off", [](Game& g, Presented&) { g.bullet.active = false; },
         "(64, 280, 64 x 64) (0, 0, 128 x 24) "},
        {"the bullet in the short lowest row", [](Game& g, Presented&) { g.bullet.y = 10; },
         "(64, 280, 64 x 64) (64, 0, 64 x 24) "},
        // Upright, its far end reaches into the column of tiles to the left.
        {"the barrel turned up to 90 degrees: whole tiles", [](Game& g, Presented&) { g.cannon.angle = 90; },
         "(128, 0, 128 x 88) ", 95},
        // Slanted, only what the barrel covered then or covers now, in both.
        {"the barrel turned a little", [](Game& g, Presented&) { g.cannon.angle = 95; }, "(191, 0, 14 x 53) ", 90.5},
        // With the barrel slanted, the bullet's pixels rather than its tiles.
        {"slanted: the bullet a step on inside one tile", [](Game& g, Presented&) { g.bullet.x = 105; },
         "(90, 290, 25 x 20) ", 60},
        {"slanted: the bullet into the next column of tiles", [](Game& g, Presented&) { g.bullet.x = 130; },
         "(90, 290, 50 x 20) ", 60},
        {"slanted: the bullet across a row of tiles", [](Game& g, Presented&) { g.bullet.y = 344; },
         "(90, 290, 20 x 64) ", 60},
        {"slanted: the bullet onto the corner of four tiles",
         [](Game& g, Presented&) {
             g.bullet.x = 128;
             g.bullet.y = 344;
         },
         "(90, 290, 48 x 64) ", 60},
        {"slanted: the bullet far off, two rectangles", [](Game& g, Presented&) { g.bullet.x = 300; },
         "(90, 290, 20 x 20) (290, 290, 20 x 20) ", 60},
        {"slanted: the bullet switched off", [](Game& g, Presented&) { g.bullet.active = false; },
         "(90, 290, 20 x 20) (0, 0, 120 x 18) ", 60},
        {"slanted: a bubble settled in the top left cell",
         [](Game& g, Presented&) { g.board.cells[0][0].colour = g.board.cells[0][0].colour % BUBBLE_COLOURS + 1; },
         "(0, 580, 20 x 20) ", 60},
        {"slanted: a window wider than the viewport, clipped to the viewport",
         [](Game& g, Presented&) { g.bullet.x = 395; }, "(90, 290, 20 x 20) (385, 290, 15 x 20) ", 60, 640, 720},
        {"a shot less", [](Game& g, Presented&) { g.shotsLeft = 5; }, "(0, 0, 128 x 24) "},
        {"the next colour", [](Game& g, Presented&) { g.nextBubble.colour = g.nextBubble.colour % BUBBLE_COLOURS + 1; },
         "(0, 0, 128 x 24) "},
        {"a bubble settled in the top left cell",
         [](Game& g, Presented&) { g.board.cells[0][0].colour = g.board.cells[0][0].colour % BUBBLE_COLOURS + 1; },
         "(0, 536, 64 x 64) "},
        {"a window wider than the viewport: clipped to the viewport",
         [](Game& g, Presented&) { g.bullet.x = 395; }, "(64, 272, 64 x 64) (384, 272, 16 x 64) ", 90, 640,
         720},
        {"a quarter of the board's cells and more",
         [](Game& g, Presented&) {
             for (int r = 0; r < 8; ++r)
                 for (Cell& cell : g.board.cells[r]) cell.colour = 0;
         },
         "whole"},
        {"a board of another size", [](Game&, Presented& s) { s.board.take(Game(400, 640).board); },
         "whole"},
        {"more than half the tiles",
         [](Game& g, Presented&) {
             for (int ty = 0; ty < 6; ++ty)
                 for (int tx = 0; tx < 7; ++tx)
                     g.fallingBubbles.push_back(FallingBubble{Cell{1, 0}, 32.0 + 64 * tx, 568.0 - 64 * ty, 0, 0});
         },
         "whole"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game game = startingGame(c.angle);
        Presented shown = presented(game);
        c.change(game, shown);
        FrameList list;
        listFrame(FrameRecord{game, c.windowWidth, c.windowHeight, false}, list);
        FrameChange change;
        compareWithPresented(shown, viewOf(400, 600), list, change);
        DamagePlan plan;
        planDamage(change, c.buffered, viewOf(400, 600), c.windowWidth, c.windowHeight, list, plan);
        EXPECT_EQ(describe(plan), c.plan);
    }
}

// The kept and the damage drawings turn rectangles of pixels into units to
// draw in them and back into pixels to scissor, patch and present: at every
// scale the way back gives the same rectangle, though a pixel is no whole
// number of units at 1.5 or 1.75, and a box of units takes in every pixel
// whose centre it holds.
TEST(GlViewPixels, EveryRectangleComesBackFromItsUnitsAtEveryScale) {
    for (const double scale : {1.0, 1.25, 1.5, 1.75, 2.0}) {
        SCOPED_TRACE(scale);
        GlView view = viewOf(1920, 1080);
        view.scale = scale;
        int wrong = 0;
        for (int x = 0; x < 200; ++x)
            for (int width = 1; width < 70; width += 3) {
                const PixelRect r{x, 3 * x % 97, width, 70 - width};
                const PixelRect back = view.pixelsOf(view.unitsOf(r));
                wrong += back.x != r.x || back.y != r.y || back.width != r.width || back.height != r.height;
            }
        EXPECT_EQ(wrong, 0);
        // A disc's box off the pixel grid: the pixels whose centres it holds,
        // and no column or row that only its edge reaches.
        for (const double centre : {100.0, 100.1, 100.3, 100.5, 100.7}) {
            const Box box = discBounds(centre, centre);
            const PixelRect p = view.pixelsOf(box);
            for (int i = p.x - 2; i < p.x + p.width + 2; ++i) {
                const bool inside = i >= p.x && i < p.x + p.width;
                const double c = (i + 0.5) / scale;
                if (c > box.x0 && c < box.x1) {
                    EXPECT_TRUE(inside) << "pixel " << i << " of a box from " << box.x0 << " to " << box.x1;
                }
                if (inside) {
                    EXPECT_TRUE((i + 1) / scale > box.x0 && i / scale < box.x1) << "pixel " << i;
                }
            }
        }
    }
}
