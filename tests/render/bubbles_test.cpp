// The pieces of a frame made of bubbles, each drawn alone on white into the
// back buffer and read back: the board with its floor line, the shots
// indicator and the bubble in flight. Drawn alone, they are the same in every
// drawing, so each test runs once.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cstdint>
#include <string>
#include <vector>

#include "render/picture/disc.h"
#include "render/picture/marks.h"
#include "render/picture/pieces.h"
#include "tests/render/gl_window.h"

namespace {
Pixels drawnBoard(const Board& board) {
    clearWhite();
    board.drawBoard();
    return readBack();
}
}  // namespace

// In a 400 x 600 window cell (r, c) is centred at (20c + 10, 590 - 20r).
TEST(BoardDrawing, EachBubbleInItsColourAtItsCellCentreAndWhiteBetween) {
    Game game = laidOut(400, 600);
    const std::vector<std::string> picture = {
        "123456",
        ".1.2.3",
        "4.5.6.",
    };
    setCells(game.board, picture);
    const Pixels frame = drawnBoard(game.board);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 6; ++c) {
            const int x = 20 * c + 10;
            const int y = 590 - 20 * r;
            const char digit = picture[r][c];
            const std::string expected = digit == '.' ? "white" : colourName(digit - '0');
            EXPECT_EQ(frame.name(x, y), expected) << "cell (" << r << ", " << c << ")";
            // The two pixels on each side of the line to the next cell.
            for (const int gap : {20 * c + 19, 20 * c + 20})
                EXPECT_EQ(frame.name(gap, y), "white") << "right of cell (" << r << ", " << c << ")";
            for (const int gap : {y - 10, y - 11})
                EXPECT_EQ(frame.name(x, gap), "white") << "below cell (" << r << ", " << c << ")";
        }
}

TEST(BoardDrawing, ADiscReachesEightFromItsCentreAndNoFurther) {
    Game game = laidOut(400, 600);
    setCells(game.board, {"", "", "....4"});
    const Pixels frame = drawnBoard(game.board);
    // Cell (2, 4) is centred at (90, 550); pixel x covers x to x + 1.
    expectSeen(frame, {
                          {82, 550, "cyan"},  {97, 550, "cyan"},  {90, 542, "cyan"},  {90, 557, "cyan"},
                          {81, 550, "white"}, {98, 550, "white"}, {90, 541, "white"}, {90, 558, "white"},
                      });
}

// An empty board draws the floor line and nothing else: 2 pixels thick on
// `bottom`, from `left` to `right`.
TEST(BoardDrawing, AnEmptyBoardDrawsOnlyTheFloorLineAcrossTheBoard) {
    struct Case {
        int width, height;
        int left, right, bottom;
    };
    for (const Case& c : {Case{400, 600, 0, 400, 20}, Case{410, 610, 5, 405, 25}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        const Game game = laidOut(c.width, c.height);
        ASSERT_EQ(game.board.left, c.left);
        ASSERT_EQ(game.board.bottom, c.bottom);
        const Pixels frame = drawnBoard(game.board);
        int wrong = 0;
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                const bool onLine = (y == c.bottom - 1 || y == c.bottom) && x >= c.left && x < c.right;
                const std::string expected = onLine ? "black" : "white";
                if (frame.name(x, y) != expected && ++wrong <= 5)
                    ADD_FAILURE() << "(" << x << ", " << y << ") is " << frame.name(x, y) << ", not " << expected;
            }
        EXPECT_EQ(wrong, 0);
    }
}

// The overflow row, just below the floor line, holds a bubble only in the
// frame that loses the game and is never drawn.
TEST(BoardDrawing, TheOverflowRowIsNotDrawn) {
    struct Case {
        int row;
        std::string seen;
    };
    Game game = laidOut(400, 600);
    for (const Case& c : {Case{28, "red"}, Case{29, "white"}}) {
        SCOPED_TRACE("bubbles in row " + std::to_string(c.row));
        setCells(game.board, {});
        for (Cell& cell : game.board.cells[c.row]) cell.colour = 1;
        const Pixels frame = drawnBoard(game.board);
        const int y = 590 - 20 * c.row;
        for (int x = 10; x < 400; x += 20) EXPECT_EQ(frame.name(x, y), c.seen) << "at x " << x;
    }
}

// One disc per shot left on the overflow row's centre line lowered by 2,
// aligned with the columns from the left, the last in the next colour.
TEST(ShotsIndicatorDrawing, ADiscPerShotLeftTheLastInTheNextColour) {
    struct Case {
        const char* name;
        int width;
        int shotsLeft;
        std::vector<Seen> seen;
    };
    const std::vector<Case> cases = {
        {"after a reset", 400, 6,
         {{10, 8, "grey"}, {30, 8, "grey"}, {50, 8, "grey"}, {70, 8, "grey"}, {90, 8, "grey"},
          {110, 8, "magenta"}, {130, 8, "white"}, {110, 16, "white"}}},
        {"the last shot", 400, 1, {{10, 8, "magenta"}, {30, 8, "white"}}},
        // Until the next update pushes a row in, the count stands at 0 and
        // the next colour sits one column left of the board: in a 459 wide
        // window the board starts at 9.5 and the disc, centred at -0.5,
        // shows its right half.
        {"none left", 459, 0, {{3, 8, "magenta"}, {19, 8, "white"}, {39, 8, "white"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game game = laidOut(c.width, 600);
        game.shotsLeft = c.shotsLeft;
        game.nextBubble.colour = 5;
        clearWhite();
        shotsIndicatorOf(game).draw(false, 1);
        expectSeen(readBack(), c.seen);
    }
}

TEST(BulletDrawing, OnlyABubbleInFlightIsDrawn) {
    struct Case {
        bool active;
        std::string seen;
    };
    Game game = laidOut(400, 600);
    for (const Case& c : {Case{true, "cyan"}, Case{false, "white"}}) {
        SCOPED_TRACE(c.active ? "in flight" : "not in flight");
        game.bullet.active = c.active;
        game.bullet.cell.colour = 4;
        game.bullet.x = 123;
        game.bullet.y = 321;
        clearWhite();
        game.bullet.drawBullet();
        const Pixels frame = readBack();
        EXPECT_EQ(frame.name(123, 321), c.seen);
        const int cyan = frame.count("cyan", 0, 0, 400, 600);
        if (c.active) {
            EXPECT_GT(cyan, 150);
        } else {
            EXPECT_EQ(frame.count("white", 0, 0, 400, 600), 400 * 600);
        }
    }
}

// However a filled 12-gon is handed to the GL, it covers the pixels of the
// 12-gon drawn as one polygon: at the disc's radius and at the smaller one
// of a marked disc's colour, at 1 and 2 pixels a unit, with centres on
// whole units, on half units (the centre then on a pixel centre at 1 pixel
// a unit) and at fractions of every sort. Each is drawn apart from the
// others on white, so that one covering a pixel too few or too many shows.
TEST(DiscDrawing, CoversThePixelsOfTheTwelveGonAsOnePolygon) {
    std::uint32_t state = 777;
    const auto next = [&state] {
        state = state * 1103515245u + 12345u;
        return (state >> 8) / 16777216.0;
    };
    for (const int scale : {1, 2})
        for (const double radius : {static_cast<double>(BUBBLE_RADIUS), RIM_INSIDE}) {
            laidOut(400, 600, scale);
            // A disc in each cell of 20 units, its centre off the cell's
            // centre by a whole unit in the first row, a half in the
            // second, and by any fraction in the others.
            std::vector<Point> centres;
            for (int row = 0; row < 30 / scale; ++row)
                for (int col = 0; col < 20 / scale; ++col) {
                    const double off = row == 0 ? 1 : row == 1 ? 0.5 : 0;
                    centres.push_back({20.0 * col + 10 + (row < 2 ? off : next() * 2 - 1),
                                       20.0 * row + 10 + (row < 2 ? off : next() * 2 - 1)});
                }
            const auto draw = [&](bool asPolygon) {
                clearWhite();
                for (std::size_t i = 0; i < centres.size(); ++i) {
                    const float* rgb = Palette[i % 7];
                    glPushMatrix();
                    glTranslated(centres[i].x, centres[i].y, 0);
                    glScaled(radius / BUBBLE_RADIUS, radius / BUBBLE_RADIUS, 1);
                    if (asPolygon) {
                        glColor3fv(rgb);
                        drawTwelveGon(GL_POLYGON);
                    } else {
                        fillTwelveGon(rgb);
                    }
                    glPopMatrix();
                }
                return readBack();
            };
            const std::string which = "radius " + std::to_string(radius) + " at scale " + std::to_string(scale);
            expectSamePixels(draw(true), draw(false), which.c_str());
        }
}
