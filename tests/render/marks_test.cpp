// The colour marks, seen as a player who cannot tell the colours apart sees
// them: every pixel turned into its grey level, where two bubble colours may
// well look alike. What must tell them apart then is the shape that stands
// out from each disc's own grey.
#include <gtest/gtest.h>

#include <GL/freeglut.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "desktop/desktop_scale.h"
#include "render/immediate/disc.h"
#include "tests/render/gl_window.h"
#include "tests/support/pixel_shape.h"

namespace {
// The square of pixels around a disc: its radius 8, and 2 more.
constexpr int REACH = 10;
constexpr int SIDE = 2 * REACH;

// Grey levels 0 to 255 as luma weighs the channels, in a square of SIDE x
// SIDE pixels whose lower left is pixel (floor(cx) - REACH, floor(cy) - REACH).
using Grey = std::vector<double>;

Grey greyAround(const Pixels& frame, double cx, double cy) {
    const int x0 = static_cast<int>(std::floor(cx)) - REACH;
    const int y0 = static_cast<int>(std::floor(cy)) - REACH;
    Grey grey;
    for (int y = y0; y < y0 + SIDE; ++y)
        for (int x = x0; x < x0 + SIDE; ++x) {
            const Rgb p = frame.at(x, y);
            grey.push_back(0.299 * p.r + 0.587 * p.g + 0.114 * p.b);
        }
    return grey;
}

// The pixels that stand out from the plain disc in the grey view: a quarter
// of the range or more brighter or darker than the same pixel without a mark.
using Shape = PixelShape;
constexpr double STANDS_OUT = 64;

Shape standingOut(const Grey& marked, const Grey& plain) {
    Shape shape(SIDE);
    for (std::size_t i = 0; i < marked.size(); ++i) shape.on[i] = std::fabs(marked[i] - plain[i]) >= STANDS_OUT;
    return shape;
}

// One disc of the colour at the centre, drawn alone on white, as a bubble is.
Pixels lone(int colour, double cx, double cy, bool marks) {
    clearWhite();
    glPushMatrix();
    glTranslated(cx, cy, 0);
    Cell{colour, 0}.drawDisc(marks);
    glPopMatrix();
    return readBack();
}

struct Marked {
    Pixels plain;
    Pixels marked;
};

Marked bothWays(int colour, double cx, double cy) {
    Pixels plain = lone(colour, cx, cy, false);
    Pixels marked = lone(colour, cx, cy, true);
    return {plain, marked};
}

// The pixels, in the square around a centre, that are not the ground a mark
// is drawn on, as far as every pixel inside them lies on the disc (6.5 of
// its radius 8, since a 12-gon's sides come within 7.7 of its centre).
Shape drawnOn(const Pixels& frame, double cx, double cy, const Rgb& ground) {
    const int x0 = static_cast<int>(std::floor(cx)) - REACH;
    const int y0 = static_cast<int>(std::floor(cy)) - REACH;
    Shape shape(SIDE);
    for (int y = 0; y < SIDE; ++y)
        for (int x = 0; x < SIDE; ++x) {
            if (std::hypot(x0 + x + 0.5 - cx, y0 + y + 0.5 - cy) > 6.5) continue;
            const Rgb p = frame.at(x0 + x, y0 + y);
            shape.set(x, y,
                      std::abs(p.r - ground.r) > 2 || std::abs(p.g - ground.g) > 2 || std::abs(p.b - ground.b) > 2);
        }
    return shape;
}

Rgb disc(int colour) {
    const float* c = Palette[colour];
    return Rgb{static_cast<int>(c[0] * 255), static_cast<int>(c[1] * 255), static_cast<int>(c[2] * 255)};
}

class ColourMarks : public testing::Test {
protected:
    void SetUp() override { laidOut(400, 600); }
};
}  // namespace

// At a centre on whole units, as in a 400 wide window, and on half units,
// as in a 411 wide one: each colour's mark stands out of its disc in black
// or white, and no two marks are alike.
TEST_F(ColourMarks, EachColourHasItsOwnMarkInTheGreyView) {
    for (const auto& [cx, cy] : {std::pair{100.0, 100.0}, std::pair{140.5, 100.5}}) {
        SCOPED_TRACE("centred at (" + std::to_string(cx) + ", " + std::to_string(cy) + ")");
        std::vector<Shape> shapes(BUBBLE_COLOURS + 1, Shape(SIDE));
        for (int colour = 0; colour <= BUBBLE_COLOURS; ++colour) {
            SCOPED_TRACE(colourName(colour));
            const Marked m = bothWays(colour, cx, cy);
            shapes[colour] = standingOut(greyAround(m.marked, cx, cy), greyAround(m.plain, cx, cy));
            // Drawn in black or white and nothing else: every pixel of the
            // marked square is as without a mark, or one of the two inks.
            const int x0 = static_cast<int>(std::floor(cx)) - REACH;
            const int y0 = static_cast<int>(std::floor(cy)) - REACH;
            int other = 0;
            for (int y = y0; y < y0 + SIDE; ++y)
                for (int x = x0; x < x0 + SIDE; ++x) {
                    const std::string seen = m.marked.name(x, y);
                    if (seen != m.plain.name(x, y) && seen != "black" && seen != "white") ++other;
                }
            EXPECT_EQ(other, 0) << "pixels neither the disc's, black nor white";
            if (colour == 0) {
                EXPECT_EQ(shapes[0].count(), 0) << "the grey disc has a mark:\n" << shapes[0].picture();
                continue;
            }
            // A tenth of the disc's 200 pixels or more, to read at a glance;
            // an ink of about the disc's own grey, as white on yellow, would
            // leave next to nothing standing out.
            EXPECT_GE(shapes[colour].count(), 20) << shapes[colour].picture();
        }
        for (int a = 1; a <= BUBBLE_COLOURS; ++a)
            for (int b = a + 1; b <= BUBBLE_COLOURS; ++b)
                EXPECT_GE(shapes[a].differing(shapes[b]), 16)
                    << colourName(a) << ":\n" << shapes[a].picture() << colourName(b) << ":\n" << shapes[b].picture();
    }
}

// Every disc of a frame of play carries its colour's mark, drawn as a lone
// disc of that colour carries it: the board's bubbles, the bubble in
// flight, a falling one, the next colour in the shots indicator, and, in
// black on the window's white, the targeting aid's ring; the grey discs of
// the indicator none. Without marks, none anywhere.
DRAWING_TEST_SUITE(ColourMarksInPlay);

TEST_P(ColourMarksInPlay, EveryDiscOfAFrameCarriesItsColoursMark) {
    struct Place {
        const char* what;
        double x, y;
        int colour;  // whose mark, 0 for none
        Rgb ground;  // what the mark is drawn on
    };
    Game game = laidOut(400, 600);
    // A bubble of every colour along the top row, from the left.
    std::string top;
    for (int colour = 1; colour <= BUBBLE_COLOURS; ++colour) top += static_cast<char>('0' + colour);
    setCells(game.board, {top});
    game.bullet = Bullet{Cell{3, 0}, true, 250, 300, 0, 1};
    game.fallingBubbles.push_back(FallingBubble{Cell{5, 0}, 330, 250, 0, 0});
    game.shotsLeft = 3;
    game.nextBubble.colour = 2;
    // Straight up column 10, out through the empty top: the ring in (0, 10).
    game.aimAid = true;
    game.cannon.angle = 90;
    std::vector<Place> places;
    for (int c = 0; c < BUBBLE_COLOURS; ++c)
        places.push_back({"a bubble of the board", 10.0 + 20 * c, 590, c + 1, disc(c + 1)});
    places.push_back({"the bubble in flight", 250, 300, 3, disc(3)});
    places.push_back({"a falling bubble", 330, 250, 5, disc(5)});
    places.push_back({"a grey disc of the indicator", 10, 8, 0, disc(0)});
    places.push_back({"the other grey disc", 30, 8, 0, disc(0)});
    places.push_back({"the next colour", 50, 8, 2, disc(2)});
    places.push_back({"the ring", 210, 590, 2, Rgb{255, 255, 255}});

    // Each colour's mark as a lone disc shows it, centred on whole units as
    // every place above is.
    std::vector<Shape> expected(BUBBLE_COLOURS + 1, Shape(SIDE));
    for (int colour = 1; colour <= BUBBLE_COLOURS; ++colour)
        expected[colour] = drawnOn(lone(colour, 100, 100, true), 100, 100, disc(colour));
    for (const bool marks : {false, true}) {
        SCOPED_TRACE(marks ? "marks on" : "marks off");
        const Pixels frame = windowAfter(game, GetParam(), 400, 600, marks);
        for (const Place& place : places) {
            SCOPED_TRACE(place.what);
            const Shape seen = drawnOn(frame, place.x, place.y, place.ground);
            if (!marks || place.colour == 0) {
                EXPECT_EQ(seen.count(), 0) << "a mark where none belongs:\n" << seen.picture();
                continue;
            }
            // Allowing a stray pixel or two where the GL rounds a slanted
            // edge at another centre differently; a mark of another colour
            // differs in 16 or more.
            EXPECT_LE(seen.differing(expected[place.colour]), 2)
                << "seen:\n" << seen.picture() << "the mark of " << colourName(place.colour) << ":\n"
                << expected[place.colour].picture();
        }
    }
}

namespace {
// How many pixels of a disc's colour lie, at the fewest, between its mark
// and its rim: the rim is every pixel not of the colour that the window's
// white reaches through pixels not of the colour, side by side or corner to
// corner, the mark every other pixel not of the colour; the gap is one less
// than the fewest steps, in any of the eight directions, from one to the
// other. -1 where the two meet, as where no pixel of the colour is left
// between them.
int markToRim(const Pixels& frame, double cx, double cy, double pixelsPerUnit, int colour) {
    const Rgb c = disc(colour);
    const int reach = static_cast<int>(std::ceil((BUBBLE_RADIUS + 2) * pixelsPerUnit));
    const int side = 2 * reach;
    const int x0 = static_cast<int>(std::floor(cx * pixelsPerUnit)) - reach;
    const int y0 = static_cast<int>(std::floor(cy * pixelsPerUnit)) - reach;
    const auto ofColour = [&](int x, int y) {
        const Rgb p = frame.at(x0 + x, y0 + y);
        return std::abs(p.r - c.r) <= 2 && std::abs(p.g - c.g) <= 2 && std::abs(p.b - c.b) <= 2;
    };
    std::vector<int> rim(static_cast<std::size_t>(side) * side, 0);
    std::vector<std::pair<int, int>> todo = {{0, 0}};
    while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        if (x < 0 || y < 0 || x >= side || y >= side || rim[y * side + x] || ofColour(x, y)) continue;
        rim[y * side + x] = 1;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) todo.push_back({x + dx, y + dy});
    }
    int fewest = 1 << 20;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            if (rim[y * side + x] || ofColour(x, y)) continue;
            // A pixel of the mark.
            for (int v = 0; v < side; ++v)
                for (int u = 0; u < side; ++u)
                    if (rim[v * side + u]) fewest = std::min(fewest, std::max(std::abs(u - x), std::abs(v - y)));
        }
    // A mark that meets the rim is part of it: nothing of it is left inside,
    // where the colour's pixels lie around the centre.
    const double inner = 4.5 * pixelsPerUnit;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (rim[y * side + x] &&
                std::hypot(x0 + x + 0.5 - cx * pixelsPerUnit, y0 + y + 0.5 - cy * pixelsPerUnit) < inner)
                return -1;
    return fewest - 1;
}
}  // namespace

// The marks' texture belongs to the GL context it was made in, as every
// texture does: in a second window, with a context of its own, each marked
// disc shows what it shows in the first, and in the first again after it.
TEST_F(ColourMarks, EachContextDrawsThemWithATextureOfItsOwn) {
    std::vector<Pixels> inFirst;
    for (int colour = 1; colour <= BUBBLE_COLOURS; ++colour) inFirst.push_back(lone(colour, 100.25, 100.5, true));
    const int first = glutGetWindow();
    // Beside the first, so that it covers none of the window later tests read.
    glutInitWindowPosition(GL_WINDOW_WIDTH, 0);
    const int second = glutCreateWindow("a second context");
    glutInitWindowPosition(0, 0);
    laidOut(400, 600);
    for (int colour = 1; colour <= BUBBLE_COLOURS; ++colour) {
        SCOPED_TRACE(colourName(colour));
        expectSamePixels(inFirst[colour - 1], lone(colour, 100.25, 100.5, true), "in the second context");
    }
    // GLUT destroys a window at its next event.
    glutDestroyWindow(second);
    glutMainLoopEvent();
    glutSetWindow(first);
    laidOut(400, 600);
    for (int colour = 1; colour <= BUBBLE_COLOURS; ++colour) {
        SCOPED_TRACE(colourName(colour));
        expectSamePixels(inFirst[colour - 1], lone(colour, 100.25, 100.5, true), "back in the first");
    }
}

// Every mark stands clear of its disc's black rim, with at least a pixel of
// the colour between them all round, so that the mark keeps its outline:
// at scale 1, 1.5 and 2, for centres on whole units (the board of an even
// window), half units (an odd one) and every sixteenth of a pixel between
// (a bubble in flight or falling).
TEST(ColourMarksRim, EveryMarkStandsClearOfTheRim) {
    struct Centres {
        const char* kind;
        std::vector<std::pair<double, double>> offsets;  // in units, off a whole unit
    };
    std::vector<std::pair<double, double>> fractions;
    for (int i = 0; i < 16; ++i)
        for (int j = 0; j < 16; ++j) fractions.push_back({i / 16.0, j / 16.0});
    for (const double scale : {1.0, 1.5, 2.0}) {
        std::vector<std::pair<double, double>> scaled;
        for (const auto& [x, y] : fractions) scaled.push_back({x / scale, y / scale});
        const Centres kinds[] = {
            {"whole units", {{0, 0}}},
            {"half units", {{0.5, 0}, {0, 0.5}, {0.5, 0.5}}},
            {"fractions of a pixel", scaled},
        };
        laidOut(GL_WINDOW_WIDTH, GL_WINDOW_HEIGHT, scale);
        for (const Centres& kind : kinds)
            for (int colour = 1; colour <= BUBBLE_COLOURS; ++colour) {
                int least = 1 << 20;
                std::string where;
                // Many discs a frame, each in a cell of its own.
                const int perRow = static_cast<int>(GL_WINDOW_WIDTH / (20 * scale));
                const int perFrame = perRow * static_cast<int>(GL_WINDOW_HEIGHT / (20 * scale));
                for (std::size_t first = 0; first < kind.offsets.size(); first += perFrame) {
                    clearWhite();
                    std::vector<std::pair<double, double>> centres;
                    for (std::size_t k = first; k < std::min(kind.offsets.size(), first + perFrame); ++k) {
                        const int cell = static_cast<int>(k - first);
                        const double cx = 20.0 * (cell % perRow) + 10 + kind.offsets[k].first;
                        const double cy = 20.0 * (cell / perRow) + 10 + kind.offsets[k].second;
                        drawDiscAt(Cell{colour, 0}, cx, cy, true);
                        centres.push_back({cx, cy});
                    }
                    const Pixels frame = readBack();
                    for (const auto& [cx, cy] : centres) {
                        const int gap = markToRim(frame, cx, cy, scale, colour);
                        if (gap < least) {
                            least = gap;
                            where = "(" + std::to_string(cx) + ", " + std::to_string(cy) + ")";
                        }
                    }
                }
                std::printf("scale %-4s, %-20s %-7s: at least %d pixels of the colour between mark and rim, at %s\n",
                            scaleText(scale).c_str(), kind.kind, colourName(colour).c_str(), least, where.c_str());
                EXPECT_GE(least, 1) << colourName(colour) << " at scale " << scale << ", " << kind.kind << ", at "
                                    << where;
            }
    }
}
