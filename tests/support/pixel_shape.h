#pragma once
// A shape read out of a square of pixels, one flag a pixel: how the tests
// of the colour marks compare marks by their outline alone.
#include <string>
#include <vector>

struct PixelShape {
    int side = 0;
    std::vector<bool> on;  // row after row, the lowest first

    explicit PixelShape(int side) : side(side), on(static_cast<std::size_t>(side) * side) {}
    void set(int x, int y, bool value) { on[static_cast<std::size_t>(y) * side + x] = value; }
    int count() const;
    // In how many pixels two shapes of one side differ.
    int differing(const PixelShape& other) const;
    // '#' for each pixel on, '.' for each off, the top row first.
    std::string picture() const;
};
