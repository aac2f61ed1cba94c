/*
 * Counts, compares and draws shapes by walking the flat vector of flags.
 */
#include "tests/support/pixel_shape.h"

int PixelShape::count() const {
    int n = 0;
    for (const bool pixel : on) n += pixel;
    return n;
}

int PixelShape::differing(const PixelShape& other) const {
    int n = 0;
    // Indexes both shapes by this one's size, so the other must be at least as large.
    for (std::size_t i = 0; i < on.size(); ++i) n += on[i] != other.on[i];
    return n;
}

std::string PixelShape::picture() const {
    std::string out;
    // Row 0 is the lowest, so y counts down.
    for (int y = side - 1; y >= 0; --y) {
        for (int x = 0; x < side; ++x) out += on[static_cast<std::size_t>(y) * side + x] ? '#' : '.';
        out += '\n';
    }
    return out;
}
