// The colour marks as players of every colour vision see them, measured on
// the drawn pixels: each pixel is turned into what a player with normal
// sight, a protanope, a deuteranope, a tritanope (the simulations of Machado,
// Oliveira and Fernandes 2009 at full severity, which work on linear RGB),
// and a grey-level screen shows, and compared by the contrast ratio of
// relative luminances that legibility guidelines use: (L1 + 0.05) / (L2 +
// 0.05). A mark's ink should stand 4.5 : 1 against its disc, as text does,
// and a disc's edge 3 : 1 against the window's white, as a shape must.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "render/immediate/disc.h"
#include "render/immediate/marks.h"
#include "tests/render/gl_window.h"

namespace {
using Linear = std::array<double, 3>;
using Matrix = std::array<Linear, 3>;

struct View {
    const char* name;
    bool grey;        // a grey of the colour's own relative luminance
    Matrix simulate;  // applied to linear RGB; the identity for normal sight
};

constexpr Matrix IDENTITY{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
const View VIEWS[] = {
    {"normal", false, IDENTITY},
    {"protanopia", false,
     {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia", false,
     {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia", false,
     {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
    {"grey", true, IDENTITY},
};

double toLinear(int c) {
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}
double luminanceOf(const Linear& l) { return 0.2126 * l[0] + 0.7152 * l[1] + 0.0722 * l[2]; }

// The pixel as the view shows it, in linear RGB.
Linear seenIn(const View& view, const Rgb& p) {
    const Linear l{toLinear(p.r), toLinear(p.g), toLinear(p.b)};
    if (view.grey) {
        const double y = luminanceOf(l);
        return {y, y, y};
    }
    Linear out{};
    for (int i = 0; i < 3; ++i)
        out[i] = std::clamp(view.simulate[i][0] * l[0] + view.simulate[i][1] * l[1] + view.simulate[i][2] * l[2],
                            0.0, 1.0);
    return out;
}

double contrast(const View& view, const Rgb& a, const Rgb& b) {
    const double la = luminanceOf(seenIn(view, a));
    const double lb = luminanceOf(seenIn(view, b));
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// How far apart two pixels look in the view, in the 0 to 255 levels of a
// screen: the largest difference of the three channels.
int levelsApart(const View& view, const Rgb& a, const Rgb& b) {
    const auto encode = [](double v) {
        return static_cast<int>(std::lround(255 * (v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055)));
    };
    const Linear la = seenIn(view, a);
    const Linear lb = seenIn(view, b);
    int most = 0;
    for (int i = 0; i < 3; ++i) most = std::max(most, std::abs(encode(la[i]) - encode(lb[i])));
    return most;
}

// The square around a centre: its radius 8, and 2 more.
constexpr int REACH = 10;
constexpr int SIDE = 2 * REACH;
const Rgb WHITE{255, 255, 255};

bool same(const Rgb& a, const Rgb& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

struct Square {
    std::vector<Rgb> pixels;  // SIDE x SIDE, the lowest row first
    double cx = 0;
    double cy = 0;
    const Rgb& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * SIDE + x]; }
    // From the square's pixel (x, y) to the centre.
    double distance(int x, int y) const {
        return std::hypot(std::floor(cx) - REACH + x + 0.5 - cx, std::floor(cy) - REACH + y + 0.5 - cy);
    }
};

Square squareAround(const Pixels& frame, double cx, double cy) {
    Square s;
    s.cx = cx;
    s.cy = cy;
    const int x0 = static_cast<int>(std::floor(cx)) - REACH;
    const int y0 = static_cast<int>(std::floor(cy)) - REACH;
    for (int y = 0; y < SIDE; ++y)
        for (int x = 0; x < SIDE; ++x) s.pixels.push_back(frame.at(x0 + x, y0 + y));
    return s;
}

// One disc of the colour alone on white, as the board draws a bubble.
Square bubble(int colour, double cx, double cy) {
    clearWhite();
    drawDiscAt(Cell{colour, 0}, cx, cy, true);
    return squareAround(readBack(), cx, cy);
}

// The targeting aid's ring for a shot of the colour, alone on white, drawn
// by the board's own operation for a shot straight up under a full top row,
// moved to have its centre at (cx, cy).
Square aidRing(int colour, double cx, double cy) {
    clearWhite();
    Game game = laidOut(400, 600);
    setCells(game.board, {std::string(static_cast<std::size_t>(game.board.cols), '1')});
    game.cannon.angle = 90;
    game.nextBubble = Cell{colour, 0};
    const Bullet shot = game.nextShot();
    const GridPos landing = game.board.landingOf(shot);
    EXPECT_FALSE(landing.isNone());
    const Point centre = game.board.cellCentre(landing.row, landing.col);
    glPushMatrix();
    glTranslated(cx - centre.x, cy - centre.y, 0);
    game.board.drawAimMarker(shot, true);
    glPopMatrix();
    return squareAround(readBack(), cx, cy);
}

// The window's pixels: the white ones reached from the square's border.
std::vector<bool> window(const Square& s) {
    std::vector<bool> out(SIDE * SIDE);
    std::vector<std::pair<int, int>> todo;
    for (int i = 0; i < SIDE; ++i) todo.insert(todo.end(), {{i, 0}, {i, SIDE - 1}, {0, i}, {SIDE - 1, i}});
    while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        if (x < 0 || y < 0 || x >= SIDE || y >= SIDE || out[y * SIDE + x] || !same(s.at(x, y), WHITE)) continue;
        out[y * SIDE + x] = true;
        todo.insert(todo.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
    }
    return out;
}

// The disc's pixels that meet the window's, side by side.
std::vector<Rgb> edge(const Square& s) {
    const std::vector<bool> outside = window(s);
    std::vector<Rgb> out;
    for (int y = 1; y < SIDE - 1; ++y)
        for (int x = 1; x < SIDE - 1; ++x)
            if (!outside[y * SIDE + x] && (outside[y * SIDE + x - 1] || outside[y * SIDE + x + 1] ||
                                           outside[(y - 1) * SIDE + x] || outside[(y + 1) * SIDE + x]))
                out.push_back(s.at(x, y));
    return out;
}

// A mark's inks: every colour but the disc's own within 6.5 of the centre,
// where every pixel lies on the disc, with how many pixels it covers.
std::vector<std::pair<Rgb, int>> inks(const Square& s, const Rgb& disc) {
    std::vector<std::pair<Rgb, int>> out;
    for (int y = 0; y < SIDE; ++y)
        for (int x = 0; x < SIDE; ++x) {
            const Rgb& p = s.at(x, y);
            if (s.distance(x, y) > 6.5 || same(p, disc)) continue;
            const auto known =
                std::find_if(out.begin(), out.end(), [&](const auto& ink) { return same(ink.first, p); });
            if (known == out.end())
                out.push_back({p, 1});
            else
                ++known->second;
        }
    return out;
}

// In how many pixels within `reach` of the centre two squares look more than
// an eighth of the range apart.
int differing(const View& view, const Square& a, const Square& b, double reach) {
    int n = 0;
    for (int y = 0; y < SIDE; ++y)
        for (int x = 0; x < SIDE; ++x)
            n += a.distance(x, y) <= reach && levelsApart(view, a.at(x, y), b.at(x, y)) > 32;
    return n;
}
// Where the marks are, inside every disc's rim; and the whole square.
constexpr double MARK_REACH = 6.5;
constexpr double ALL = 2 * SIDE;

Rgb paletteRgb(int colour) {
    const float* c = Palette[colour];
    return Rgb{static_cast<int>(std::lround(c[0] * 255)), static_cast<int>(std::lround(c[1] * 255)),
               static_cast<int>(std::lround(c[2] * 255))};
}

// The worst of a measure over the five views, and where.
struct Worst {
    double value = 1e9;
    std::string view;
    void take(double v, const View& in) {
        if (v < value) {
            value = v;
            view = in.name;
        }
    }
};

// A stroke of ink small enough to be a stray pixel of a rounded edge does
// not make a mark.
constexpr int INK_PIXELS = 8;
// A sixth of a disc's 200 pixels: a ring that differs from the bubble of its
// colour in so many, by an eighth of the range or more, is not taken for one.
constexpr int RING_APART = 34;

class ColourVision : public testing::Test {
protected:
    // The projection of a 400 x 600 window.
    void SetUp() override { laidOut(400, 600); }
};
}  // namespace

// On whole units, as in a 400 wide window, and on half units, as in a 411
// wide one.
TEST_F(ColourVision, EveryMarkAndEveryEdgeStandsOutInEveryView) {
    for (const auto& [cx, cy] : {std::pair{100.0, 100.0}, std::pair{140.5, 100.5}}) {
        SCOPED_TRACE("centred at (" + std::to_string(cx) + ", " + std::to_string(cy) + ")");
        for (int colour = 0; colour <= BUBBLE_COLOURS; ++colour) {
            SCOPED_TRACE(colourName(colour));
            const Square s = bubble(colour, cx, cy);
            const Rgb disc = paletteRgb(colour);
            const std::vector<Rgb> rim = edge(s);
            ASSERT_GE(rim.size(), 30u) << "no disc drawn";
            Worst edgeWorst;
            Worst markWorst;
            for (const View& view : VIEWS) {
                double least = 1e9;
                for (const Rgb& p : rim) least = std::min(least, contrast(view, p, WHITE));
                edgeWorst.take(least, view);
                // The best of the mark's inks in this view: a mark in two
                // inks reads by whichever stands out.
                double best = 0;
                for (const auto& [ink, pixels] : inks(s, disc))
                    if (pixels >= INK_PIXELS) best = std::max(best, contrast(view, ink, disc));
                markWorst.take(best, view);
            }
            std::printf("%-7s at (%5.1f, %5.1f): edge on white %5.2f (%s), mark on disc %5.2f (%s)\n",
                        colourName(colour).c_str(), cx, cy, edgeWorst.value, edgeWorst.view.c_str(),
                        colour == 0 ? 0.0 : markWorst.value, colour == 0 ? "no mark" : markWorst.view.c_str());
            EXPECT_GE(edgeWorst.value, 3.0) << "the edge in " << edgeWorst.view;
            if (colour != 0) {
                EXPECT_GE(markWorst.value, 4.5) << "the mark in " << markWorst.view;
            }
        }
    }
}

// No two marks come closer than the closest two, red's dot and magenta's
// triangle, were in the view that shows them worst (grey) when red's dot was
// plain black, as measured so at each centre.
TEST_F(ColourVision, MarksStayApartAndTheRingIsNoBubbleInEveryView) {
    struct Centre {
        double cx, cy;
        int marksApart;
    };
    for (const auto& [cx, cy, marksApart] : {Centre{100.0, 100.0, 28}, Centre{140.5, 100.5, 26}}) {
        SCOPED_TRACE("centred at (" + std::to_string(cx) + ", " + std::to_string(cy) + ")");
        std::vector<Square> bubbles;
        for (int colour = 1; colour <= BUBBLE_COLOURS; ++colour) bubbles.push_back(bubble(colour, cx, cy));
        for (int a = 1; a <= BUBBLE_COLOURS; ++a)
            for (int b = a + 1; b <= BUBBLE_COLOURS; ++b) {
                Worst apart;
                for (const View& view : VIEWS)
                    apart.take(differing(view, bubbles[a - 1], bubbles[b - 1], MARK_REACH), view);
                std::printf("%-7s and %-7s at (%5.1f, %5.1f): %3.0f pixels apart (%s)\n", colourName(a).c_str(),
                            colourName(b).c_str(), cx, cy, apart.value, apart.view.c_str());
                EXPECT_GE(apart.value, marksApart)
                    << colourName(a) << " and " << colourName(b) << " in " << apart.view;
            }
        for (int colour = 1; colour <= BUBBLE_COLOURS; ++colour) {
            const Square ring = aidRing(colour, cx, cy);
            Worst apart;
            for (const View& view : VIEWS) apart.take(differing(view, ring, bubbles[colour - 1], ALL), view);
            std::printf("%-7s ring at (%5.1f, %5.1f): %3.0f pixels from its bubble (%s)\n",
                        colourName(colour).c_str(), cx, cy, apart.value, apart.view.c_str());
            EXPECT_GE(apart.value, RING_APART) << colourName(colour) << "'s ring in " << apart.view;
        }
    }
}
