// The real program's colour marks, looked at as a player who cannot tell
// the colours apart: every pixel of the window turned into its grey level.
// With --marks each colour's discs carry one shape, the same wherever that
// colour is drawn, and no two colours' shapes are alike; without it no disc
// has one.
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/aim.h"
#include "render/picture/palette.h"
#include "tests/e2e/game_window.h"
#include "tests/support/pixel_shape.h"
#include "tests/support/png.h"

namespace {
double grey(const Rgb& c) { return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b; }

// What stands out in the grey view, by a quarter of the range or more, from
// the grey a mark is drawn on, within 6.5 of a centre: there every pixel
// lies on the disc, whose 12 sides come within 7.7 of its centre. One flag
// a pixel of the 14 x 14 square around the centre.
using Shape = PixelShape;

Shape markAt(const Image& image, const Point& centre, double ground) {
    Shape shape(14);
    const double x0 = std::floor(centre.x) - 7;
    const double y0 = std::floor(centre.y) - 7;
    for (int dy = 0; dy < 14; ++dy)
        for (int dx = 0; dx < 14; ++dx) {
            const double x = x0 + dx + 0.5;
            const double y = y0 + dy + 0.5;
            shape.set(dx, dy, std::hypot(x - centre.x, y - centre.y) <= 6.5 &&
                                  std::fabs(grey(image.scene(x, y)) - ground) >= 64);
        }
    return shape;
}

// A disc the window shows, the colour it has in the game, and its mark.
struct Disc {
    std::string where;
    Point centre;
    int colour;
    Shape mark;
};

// The discs of a game as it starts: the board's bubbles, all in its upper
// half, far from the barrel, and the shots indicator's discs.
std::vector<Disc> discsOf(const Image& image, const Game& game) {
    std::vector<Disc> discs;
    const Board& b = game.board;
    for (int r = 0; r < b.rows; ++r)
        for (int c = 0; c < b.cols; ++c) {
            const int colour = b.cells[r][c].colour;
            if (colour == 0) continue;
            const Point centre = b.cellCentre(r, c);
            discs.push_back({"cell (" + std::to_string(r) + ", " + std::to_string(c) + ")", centre, colour,
                             markAt(image, centre, grey(rgbOf(Palette[colour])))});
        }
    const double y = b.top - (b.rows + 0.5) * CELL_SIZE - 2;
    for (int i = 0; i < game.shotsLeft; ++i) {
        const int colour = i == game.shotsLeft - 1 ? game.nextBubble.colour : 0;
        const Point centre{b.left + (i + 0.5) * CELL_SIZE, y};
        discs.push_back({"shots indicator disc " + std::to_string(i), centre, colour,
                         markAt(image, centre, grey(rgbOf(Palette[colour])))});
    }
    return discs;
}

// Why the window's discs do not read as marked ones, or nothing: every disc
// of a colour shows that colour's mark, the first of them seen sets it; the
// grey discs none; each mark fills a tenth of the disc, and any two colours'
// marks differ in 16 pixels or more. A rounding of a slanted edge may move
// a pixel or two between discs at different centres.
std::string unreadable(const Image& image, const Game& game, std::map<int, Shape>& marks) {
    std::ostringstream out;
    marks.clear();
    for (const Disc& disc : discsOf(image, game)) {
        if (disc.colour == 0) {
            if (disc.mark.count() != 0) out << disc.where << ", grey, has a mark:\n" << disc.mark.picture();
            continue;
        }
        const auto [known, first] = marks.emplace(disc.colour, disc.mark);
        if (!first && known->second.differing(disc.mark) > 2)
            out << disc.where << " shows another mark than the others of its colour:\n" << disc.mark.picture();
    }
    for (const auto& [colour, mark] : marks) {
        if (mark.count() < 20) out << "the mark of colour " << colour << " is too small:\n" << mark.picture();
        for (const auto& [other, otherMark] : marks)
            if (other > colour && mark.differing(otherMark) < 16)
                out << "colours " << colour << " and " << other << " have near alike marks\n";
    }
    if (marks.size() != static_cast<std::size_t>(BUBBLE_COLOURS))
        out << marks.size() << " colours on the board, not all " << BUBBLE_COLOURS << "\n";
    return out.str();
}

// Why the window's discs carry any mark, or nothing.
std::string marked(const Image& image, const Game& game) {
    std::ostringstream out;
    for (const Disc& disc : discsOf(image, game))
        if (disc.mark.count() != 0) out << disc.where << " has a mark:\n" << disc.mark.picture();
    return out.str();
}

struct Run {
    const char* name;
    std::vector<std::string> args;
};

void PrintTo(const Run& run, std::ostream* os) { *os << run.name; }

class ColourMarks : public ::testing::TestWithParam<Run> {
protected:
    bool marksAsked() const { return !GetParam().args.empty(); }

    // Writes what the window showed beside the test's output, and says where.
    std::string keep(const Image& image) {
        const std::string path = std::string("ColourMarks.") + GetParam().name + "." + std::to_string(++kept_) + ".png";
        writePng(image, path);
        return "\n(what it showed: " + path + ")";
    }

private:
    int kept_ = 0;
};

TEST_P(ColourMarks, EveryColourShowsItsOwnMarkInTheGreyView) {
    XvfbServer xvfb(1280, 1024);
    Program program(gameProgram(), xvfb.display(), GetParam().args);
    XClient x(xvfb.display());
    XWindow window = 0;
    ASSERT_TRUE(waitUntil([&] { return (window = x.findWindow(WINDOW_TITLE)) != 0; })) << program.err();
    Game model = startedGame();

    // The board as it starts, in colour as ever in every disc's rim.
    Image image;
    std::string why;
    std::map<int, Shape> marks;
    const auto readable = [&] {
        image = x.capture(window);
        why = marksAsked() ? unreadable(image, model, marks) : marked(image, model);
        for (const Disc& disc : discsOf(image, model))
            if (!looksLike(image.scene(disc.centre.x, disc.centre.y - 6.5), rgbOf(Palette[disc.colour])))
                why += disc.where + ": not its colour in its rim\n";
        return why.empty();
    };
    EXPECT_TRUE(waitUntil(readable)) << why << keep(image);

    // The targeting aid's ring, in an empty cell: with marks, the next
    // colour's mark in black inside it.
    x.movePointerIn(window, 330, 420);
    model.cannon.angle = *aimAngle(model.cannon, 600, 330, 420);
    const GridPos cell = ringCell(model);
    ASSERT_FALSE(cell.isNone());
    x.type('t');
    const Point centre = model.board.cellCentre(cell.row, cell.col);
    Shape ring(14);
    const auto ringMarked = [&] {
        image = x.capture(window);
        ring = markAt(image, centre, 255);
        if (!marksAsked()) return ring.count() == 0 && image.scene(centre.x + 7.5, centre.y) != WHITE;
        return marks.count(model.nextBubble.colour) != 0 && ring.differing(marks.at(model.nextBubble.colour)) <= 2;
    };
    EXPECT_TRUE(waitUntil(ringMarked)) << "in the ring:\n" << ring.picture() << keep(image);

    x.type('q');
    EXPECT_EQ(program.waitForExit(DEADLINE), 0);
    EXPECT_EQ(program.out(), banner());
    EXPECT_EQ(program.err(), "");
}

INSTANTIATE_TEST_SUITE_P(, ColourMarks,
                         ::testing::Values(Run{"WithMarks", {"--marks"}}, Run{"WithoutMarks", {}}),
                         [](const auto& info) { return std::string(info.param.name); });
}  // namespace
