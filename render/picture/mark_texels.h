#pragma once
// The colour marks' texture as texels: a picture of each colour's marked disc
// and, below them, of each mark alone for the targeting aid. GL 1.x
// (marks.cpp) and WebGL (render/webgl/) draw from the same texels with the
// same texture coordinates.
#include <vector>

#include "game/board.h"

// A marked disc is one 12-gon, the plain disc's polygon, textured with its
// rim, its colour and its mark. Drawn as a rim, a colour and a mark each of
// its own, a marked disc took Mesa's CPU renderers two to three times what a
// plain one takes, for the triangles of each and the colour set between
// them; as one textured polygon it takes about one and a half. The texture
// holds a picture of each colour's disc, and of each mark on its own for the
// targeting aid, MARK_TEXELS texels a unit, sampled at each pixel's centre
// (GL_NEAREST). A texel's centre lies on every multiple of 1 / MARK_TEXELS units
// from the disc's centre, so that each pixel of a disc centred on a whole, a
// half or a quarter unit, as the board's are at scale 1 and 2, shows exactly
// what lies at its centre, and every other pixel what lies within
// 1 / (2 MARK_TEXELS) of it.
constexpr int MARK_TEXELS = 8;
constexpr int MARK_SIDE = static_cast<int>(2 * (BUBBLE_RADIUS + 0.5) * MARK_TEXELS);  // texels across a picture, a little more than a disc
// A picture of every colour side by side, in a power of two.
constexpr int powerOfTwoFrom(int n, int p = 1) { return p >= n ? p : powerOfTwoFrom(n, 2 * p); }
constexpr int MARK_TEXTURE_WIDTH = powerOfTwoFrom(BUBBLE_COLOURS * MARK_SIDE);
constexpr int MARK_TEXTURE_HEIGHT = 512;  // the discs, then the marks alone

// How far from a marked disc's centre its colour reaches, the black rim
// lying between there and the disc's edge: the colour is the 12-gon scaled
// to this radius (mark_texels.cpp says why it is this deep).
constexpr double RIM_INSIDE = 6.9;

struct Rgba {
    unsigned char r, g, b, a;
};

// The whole texture, MARK_TEXTURE_WIDTH x MARK_TEXTURE_HEIGHT, bottom row
// first: row 0 of pictures the discs, row 1 the marks alone, by colour from
// the left.
void markTexels(std::vector<Rgba>& texels);
// Where a point of a disc lies on the texture, as a fraction of its size:
// `fromCentre` units from the centre of the picture in column or row
// `picture`, on a texture `size` texels across.
double onMarkTexture(int picture, double fromCentre, int size);
