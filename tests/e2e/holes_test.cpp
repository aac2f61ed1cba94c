// The real program's discs whole at every window size: softpipe once left a
// pixel of the window's white in the middle of a disc whose centre fell on a
// pixel's, in many windows of odd sizes. The window is resized through the
// sizes that showed it, each a new board of whole and half units, without
// and with the colour marks, at scale 1, 1.5, 1.75 and 2; scripts/test runs it on
// llvmpipe and on softpipe.
#include <string>
#include <vector>

#include "tests/e2e/game_window.h"
#include "tests/support/png.h"

namespace {
bool same(const Rgb& a, const Rgb& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// A hole: a pixel of the window's white whose eight neighbours all show one
// colour that is not white, as the inside of a disc does.
int holes(const Image& image) {
    int n = 0;
    for (int y = 1; y + 1 < image.height; ++y)
        for (int x = 1; x + 1 < image.width; ++x) {
            if (!same(image.at(x, y), WHITE)) continue;
            const Rgb around = image.at(x - 1, y - 1);
            if (same(around, WHITE) || around.r < 0) continue;
            bool all = true;
            for (int dy = -1; dy <= 1 && all; ++dy)
                for (int dx = -1; dx <= 1 && all; ++dx)
                    if ((dx != 0 || dy != 0) && !same(image.at(x + dx, y + dy), around)) all = false;
            n += all;
        }
    return n;
}

struct Setting {
    const char* name;
    std::vector<std::string> arguments;
    double scale;
};

void PrintTo(const Setting& s, std::ostream* os) { *os << s.name; }

class Holes : public ::testing::TestWithParam<Setting> {};
}  // namespace

TEST_P(Holes, NoDiscShowsTheWindowsWhiteInsideItAtAnySize) {
    const double scale = GetParam().scale;
    // Room for the largest window at scale 2, at its start-up place.
    XvfbServer xvfb(1920, 1440);
    Program program(gameProgram(), xvfb.display(), GetParam().arguments);
    XClient x(xvfb.display());
    XWindow window = 0;
    ASSERT_TRUE(waitUntil([&] { return (window = x.findWindow(WINDOW_TITLE)) != 0; })) << program.err();
    std::vector<std::pair<int, int>> sizes = {{400, 600}};
    for (const int width : {401, 405, 409, 415, 421, 433})
        for (const int height : {601, 607, 615, 641}) sizes.push_back({width, height});
    int total = 0;
    for (const auto& [width, height] : sizes) {
        // In whole pixels; at 1.5 and 1.75 the board's units then fall on
        // fractions of a unit.
        const int pixelsWide = static_cast<int>(width * scale);
        const int pixelsHigh = static_cast<int>(height * scale);
        x.resize(window, pixelsWide, pixelsHigh);
        // A frame of the board laid out for the new size: its floor line
        // black, and the first cell of its top row dealt (seen inside its
        // lower edge, where a marked disc has its rim).
        Game model(pixelsWide / scale, pixelsHigh / scale);
        model.fitWindow(pixelsWide / scale, pixelsHigh / scale);
        const Board& b = model.board;
        const Point first = b.cellCentre(0, 0);
        Image image;
        ASSERT_TRUE(waitUntil([&] {
            image = x.capture(window);
            image.unit = scale;
            return image.width == pixelsWide && image.height == pixelsHigh &&
                   same(image.scene(b.left + 5, b.bottom), BLACK) && !same(image.scene(first.x, first.y - 7.2), WHITE);
        })) << width << " x " << height << " never showed its board";
        const int found = holes(image);
        if (found > 0) {
            const std::string path = std::string("Holes.") + GetParam().name + "." + std::to_string(width) + "x" +
                                     std::to_string(height) + ".png";
            writePng(image, path);
            ADD_FAILURE() << found << " holes at " << width << " x " << height << " (what it showed: " << path << ")";
        }
        total += found;
    }
    EXPECT_EQ(total, 0);
    EXPECT_EQ(program.err(), "");
}

INSTANTIATE_TEST_SUITE_P(Settings, Holes,
                         ::testing::Values(Setting{"Plain", {}, 1}, Setting{"Marks", {"--marks"}, 1},
                                           Setting{"PlainAtScale2", {"--scale", "2"}, 2},
                                           Setting{"MarksAtScale2", {"--marks", "--scale", "2"}, 2},
                                           Setting{"PlainAtScale1_5", {"--scale", "1.5"}, 1.5},
                                           Setting{"MarksAtScale1_75", {"--marks", "--scale", "1.75"}, 1.75}),
                         [](const auto& info) { return std::string(info.param.name); });
