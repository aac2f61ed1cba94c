// The pieces of a frame made of bubbles, each drawn alone on white into the
// back buffer and read back: the board with its floor line, the shots
// indicator and the bubble in flight. Drawn alone, they are the same in every
// drawing, so each test runs once.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "desktop/desktop_scale.h"
#include "render/immediate/disc.h"
#include "render/immediate/marks.h"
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
        shotsIndicatorOf(game).draw(false);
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

namespace {
// The 12-gon as drawn by definition: one GL_POLYGON of the unit circle's
// corners, scaled by the matrix to the radius (8 for a disc), its 13th
// vertex repeating the first; or the same corners in another mode, as the
// targeting aid's line loop. Written out here, apart from the game's own corners.
void referenceTwelveGon(double x, double y, double radius, const float* rgb, GLenum mode = GL_POLYGON) {
    glColor3fv(rgb);
    glPushMatrix();
    glTranslated(x, y, 0);
    glScaled(radius, radius, 1);
    glBegin(mode);
    for (int j = 0; j <= 12; ++j) {
        const double a = j * 6.283185307179586 / 12;
        glVertex3d(std::cos(a), std::sin(a), 0);
    }
    glEnd();
    glPopMatrix();
}

// A ground that no disc and no mark is drawn in, so that a mark's white
// inside a disc is not taken for a hole in it.
constexpr std::uint8_t GROUND[3] = {64, 128, 192};

void clearToGround() {
    clearWhite();
    glClearColor(GROUND[0] / 255.0f, GROUND[1] / 255.0f, GROUND[2] / 255.0f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Where a frame drawn on the ground is not the ground: black, and white
// where the ground shows.
Pixels coverage(const Pixels& frame) {
    Pixels out = frame;
    for (std::size_t i = 0; i < out.bytes.size(); i += 3) {
        const bool ground =
            frame.bytes[i] == GROUND[0] && frame.bytes[i + 1] == GROUND[1] && frame.bytes[i + 2] == GROUND[2];
        for (int k = 0; k < 3; ++k) out.bytes[i + k] = ground ? 255 : 0;
    }
    return out;
}

// Centres of discs that do not touch: every cell of a board laid out for a
// window of that size at that scale, on whole or half units as the window's
// size makes them, and the shots indicator's row below it.
std::vector<Point> boardCentres(int width, int height, double scale) {
    const Game game = laidOut(width, height, scale);
    const Board& b = game.board;
    std::vector<Point> centres;
    for (int r = 0; r <= b.rows; ++r)
        for (int c = 0; c < b.cols; ++c) centres.push_back(b.cellCentre(r, c));
    return centres;
}

// A disc on every cell of 20 units across the test window, each off its
// cell's whole-unit centre by an offset of a 16 x 16 grid within a pixel,
// the grid repeated from cell to cell: every sub-pixel position a bubble in
// flight or falling can take, as far as the renderer tells them apart, each
// at several places in the window. At 1.25 and 1.75 the whole-unit centres
// themselves lie on half pixels, and the grid runs from there.
std::vector<Point> subPixelCentres(double scale) {
    laidOut(GL_WINDOW_WIDTH, GL_WINDOW_HEIGHT, scale);
    std::vector<Point> centres;
    for (int i = 0; i < static_cast<int>(GL_WINDOW_WIDTH / (20 * scale)); ++i)
        for (int j = 0; j < static_cast<int>(GL_WINDOW_HEIGHT / (20 * scale)); ++j)
            centres.push_back({20.0 * i + 10 + (i % 16) / (16.0 * scale), 20.0 * j + 10 + (j % 16) / (16.0 * scale)});
    return centres;
}
}  // namespace

// Every disc covers the pixels of the 12-gon as one polygon, on any renderer:
// the plain disc, a marked one, which covers the same pixels in its rim,
// its colour and its mark, and the targeting aid's outline; at 1 and 2 pixels a unit
// and at the quarter steps between, wherever a game puts a centre. Each disc is drawn apart from the others on
// white, so that one covering a pixel too few or too many shows.
TEST(DiscDrawing, EveryDiscCoversTheTwelveGonsPixelsWhereverItsCentre) {
    struct Layout {
        int width, height;  // in pixels, for a board; 0 for the sub-pixel grid
        double scale;
    };
    // The grid at every scale, then boards on whole and half units: the
    // window sizes that once showed softpipe's holes among them, each width
    // with each height, at scale 2 as large as the test window holds, and
    // at the quarter steps boards whose centres fall on quarters, thirds,
    // fifths and sevenths of a pixel.
    std::vector<Layout> layouts = {{0, 0, 1},        {0, 0, 1.25},     {0, 0, 1.5},      {0, 0, 1.75},
                                   {0, 0, 2},        {400, 600, 1},    {638, 718, 2},    {602, 714, 2},
                                   {640, 720, 2},    {600, 720, 1.5},  {601, 719, 1.5},  {637, 713, 1.25},
                                   {500, 700, 1.25}, {631, 717, 1.75}, {630, 700, 1.75}, {613, 707, 1.5}};
    for (const int width : {401, 405, 409, 415, 421, 433})
        for (const int height : {601, 607, 615, 641}) layouts.push_back({width, height, 1});
    struct Fill {
        const char* name;
        std::function<void(Point, int colour)> drawn;
        std::function<void(Point, int colour)> reference;
        bool extentOnly;  // compare only where the ground shows
    };
    const std::vector<Fill> fills = {
        {"the plain disc", [](Point p, int colour) { drawDiscAt(Cell{colour, 0}, p.x, p.y, false); },
         [](Point p, int colour) { referenceTwelveGon(p.x, p.y, BUBBLE_RADIUS, Palette[colour]); }, false},
        {"the marked disc's extent", [](Point p, int colour) { drawDiscAt(Cell{colour, 0}, p.x, p.y, true); },
         [](Point p, int colour) { referenceTwelveGon(p.x, p.y, BUBBLE_RADIUS, Palette[colour]); }, true},
        {"the aid's outline",
         [](Point p, int colour) {
             glColor3fv(Palette[colour]);
             glPushMatrix();
             glTranslated(p.x, p.y, 0);
             drawTwelveGon(GL_LINE_LOOP);
             glPopMatrix();
         },
         [](Point p, int colour) { referenceTwelveGon(p.x, p.y, BUBBLE_RADIUS, Palette[colour], GL_LINE_LOOP); },
         false},
    };
    for (const Layout& layout : layouts) {
        const std::vector<Point> centres = layout.width == 0 ? subPixelCentres(layout.scale)
                                                             : boardCentres(layout.width, layout.height, layout.scale);
        glLineWidth(LINE_WIDTH * static_cast<float>(layout.scale));
        for (const Fill& fill : fills) {
            const auto draw = [&](const std::function<void(Point, int)>& one) {
                if (fill.extentOnly)
                    clearToGround();
                else
                    clearWhite();
                for (std::size_t i = 0; i < centres.size(); ++i) one(centres[i], 1 + static_cast<int>(i % BUBBLE_COLOURS));
                const Pixels frame = readBack();
                return fill.extentOnly ? coverage(frame) : frame;
            };
            const std::string where = layout.width == 0 ? std::string("every sub-pixel offset")
                                                        : "the board of " + std::to_string(layout.width) + " x " +
                                                              std::to_string(layout.height);
            const std::string which = std::string(fill.name) + ", " + where + " at scale " +
                                      scaleText(layout.scale) + " on " +
                                      reinterpret_cast<const char*>(glGetString(GL_RENDERER));
            expectSamePixels(draw(fill.reference), draw(fill.drawn), which.c_str());
        }
    }
}
