// The marks' texture: a shape for each colour, told apart by its outline
// alone, each in the ink, black or white, that stands out on its colour, and
// a black rim that sets every marked disc off the window's white; texels
// only, for any GL to take.
#include "render/picture/mark_texels.h"

#include <cmath>
#include <iterator>

#include "render/picture/palette.h"
#include "render/picture/twelve_gon.h"

namespace {
// A point of a disc, in units from its centre.
struct At {
    double x, y;
};

// Inside the regular polygon of that many sides and that radius whose first
// corner points straight across, as UnitCorners gives them, its sides
// included: a point on a side, as a pixel's centre on a corner that points
// straight across or up may be, counts alike on either side of the centre,
// whatever the sines and cosines round to.
template <int Sides>
bool insidePolygon(const UnitCorners<Sides>& unit, double radius, At p) {
    for (int j = 0; j < Sides; ++j) {
        const double ex = radius * (unit.x[j + 1] - unit.x[j]);
        const double ey = radius * (unit.y[j + 1] - unit.y[j]);
        if (ex * (p.y - radius * unit.y[j]) - ey * (p.x - radius * unit.x[j]) < -1e-9) return false;
    }
    return true;
}

bool insideRectangle(double halfWidth, double halfHeight, At p) {
    return std::fabs(p.x) < halfWidth && std::fabs(p.y) < halfHeight;
}

// The corners of a regular 16-gon, round enough at these sizes.
const UnitCorners<16> circle;

// Every mark keeps at least 1.6 units inside the sides of the colour's
// 12-gon (RIM_INSIDE), so that a pixel of the colour lies between the mark
// and the rim all round at scale 1, wherever the disc's centre falls: two
// pixels that touch at a corner have centres up to 1.41 units apart across
// a side, and each pixel shows what lies within a sixteenth of a unit of its
// centre (see MARK_TEXELS, mark_texels.h). Each mark is as large as that leaves it. The
// marks are still told apart in every colour vision; red's halo is the
// smallest that shows enough of its white (see HALO).

// A round dot in the middle, small enough that in its halo (below) it is
// still smaller than the square and the triangle.
bool dot(At p) { return insidePolygon(circle, 1.75, p); }

// A level bar across the middle.
bool bar(At p) { return insideRectangle(4.75, 1.75, p); }

// An upright cross: the bar and the same bar standing.
bool cross(At p) { return insideRectangle(4.75, 1.75, p) || insideRectangle(1.75, 4.75, p); }

// A ring with the disc's colour in its hole.
bool ring(At p) { return insidePolygon(circle, 4.75, p) && !insidePolygon(circle, 2.25, p); }

// A triangle pointing up, its base level.
bool triangle(At p) {
    const auto left = [&](At a, At b) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) >= 0; };
    const At a{-4.65, -2.5};
    const At b{4.65, -2.5};
    const At c{0, 5.4};
    return left(a, b) && left(b, c) && left(c, a);
}

// A large filled square.
bool square(At p) { return insideRectangle(3.55, 3.55, p); }

bool (*const shapes[])(At) = {nullptr, dot, bar, cross, ring, triangle, square};
static_assert(std::size(shapes) == BUBBLE_COLOURS + 1, "a mark for every bubble colour");

// Red is the one colour no single ink serves in every colour vision: black
// stands 5.3 : 1 on it in normal sight but 3.3 : 1 for a protanope, who
// sees red dark; white is 4.0 and 6.4. So red's dot is black in a white
// halo, each ink reading where the other is weak, and the halo only widens
// the dot, keeping its round outline. The halo shows at least eight pixels
// of white round the dot at scale 1, which a protanope reads it by.
constexpr double HALO = 2.75;
bool halo(int colour, At p) { return colour == 1 && insidePolygon(circle, HALO, p); }

// Black where it contrasts more with the colour than white does, by the
// ratio of relative luminances (each plus 0.05) that legibility guidelines
// use: white on blue, black on the five others. The colour-blind views
// (protanopia, deuteranopia) agree but for red, which a protanope sees dark
// and a deuteranope light: red's mark is black, the better for normal
// sight, with a halo of white.
bool blackOn(int colour) {
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const float* rgb = Palette[colour];
    const double luminance = 0.2126 * linear(rgb[0]) + 0.7152 * linear(rgb[1]) + 0.0722 * linear(rgb[2]);
    return (luminance + 0.05) / 0.05 >= 1.05 / (luminance + 0.05);
}

Rgba opaque(const float* rgb) {
    const auto level = [](float c) { return static_cast<unsigned char>(std::lround(c * 255)); };
    return {level(rgb[0]), level(rgb[1]), level(rgb[2]), 255};
}

// Yellow, cyan and green are about as light as the window's white, in grey
// and in every colour vision, and a light disc's edge fades into it: a
// marked disc has a black rim from its own edge in to RIM_INSIDE (mark_texels.h).
// A texel is the colour or the mark only where all of it lies inside
// RIM_INSIDE, so that the rim is as deep as the geometry makes it wherever
// a pixel's centre falls in its texel: at least one pixel deep wherever the
// disc meets the window, inside the 12-gon's sides at 7.73 from the centre.
// The disc's extent, and so every bound worked out from its radius, is the
// polygon's.
Rgba discTexel(int colour, At centre) {
    const Rgba black{0, 0, 0, 255};
    const Rgba white{255, 255, 255, 255};
    const double h = 0.5 / MARK_TEXELS;
    for (const At corner : {At{-h, -h}, At{h, -h}, At{h, h}, At{-h, h}})
        if (!insidePolygon(twelveGon(), RIM_INSIDE, {centre.x + corner.x, centre.y + corner.y})) return black;
    if (shapes[colour](centre)) return blackOn(colour) ? black : white;
    if (halo(colour, centre)) return white;
    return opaque(Palette[colour]);
}

// The targeting aid's mark: black where the mark is, nothing elsewhere.
Rgba markTexel(int colour, At centre) {
    return shapes[colour](centre) ? Rgba{0, 0, 0, 255} : Rgba{255, 255, 255, 0};
}

// Where a picture's texel lies from the disc's centre, in units.
double markTexelFromCentre(int texel) { return static_cast<double>(texel - MARK_SIDE / 2) / MARK_TEXELS; }
}  // namespace

double onMarkTexture(int picture, double fromCentre, int size) {
    return (picture * MARK_SIDE + MARK_SIDE / 2 + fromCentre * MARK_TEXELS + 0.5) / size;
}

void markTexels(std::vector<Rgba>& texels) {
    texels.assign(static_cast<std::size_t>(MARK_TEXTURE_WIDTH) * MARK_TEXTURE_HEIGHT, Rgba{0, 0, 0, 0});
    for (int colour = 1; colour <= BUBBLE_COLOURS; ++colour)
        for (int row = 0; row < 2; ++row)
            for (int j = 0; j < MARK_SIDE; ++j)
                for (int i = 0; i < MARK_SIDE; ++i) {
                    const At centre{markTexelFromCentre(i), markTexelFromCentre(j)};
                    const std::size_t at = static_cast<std::size_t>(row * MARK_SIDE + j) * MARK_TEXTURE_WIDTH +
                                           static_cast<std::size_t>((colour - 1) * MARK_SIDE + i);
                    texels[at] = row == 0 ? discTexel(colour, centre) : markTexel(colour, centre);
                }
}
