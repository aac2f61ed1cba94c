#pragma once
// A double's bits and back, for arithmetic that works on the representation
// itself (the trigonometry's argument reduction) and for comparing numbers
// to the last bit.
#include <cstdint>
#include <cstring>

inline std::uint64_t bitsOf(double x) {
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}

inline double fromBits(std::uint64_t bits) {
    double x;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}
