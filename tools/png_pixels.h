#pragma once
// Reads the kind of PNG that scripts/make-icons writes (8-bit RGB or RGBA,
// not interlaced) into 32-bit ARGB pixels: the form X wants for a window's
// icon. The build embeds the icons with it and the tests compare with it.
#include <cstdint>
#include <string>
#include <vector>

struct PngPixels {
    int width = 0;
    int height = 0;
    // 0xAARRGGBB, not premultiplied, row 0 at the top.
    std::vector<std::uint32_t> argb;
};

// Throws std::runtime_error, naming the file, when it cannot be read or is
// not a PNG of that kind.
PngPixels readPng(const std::string& path);
