// Packs the game's icon PNGs into one Windows icon file, for the program's
// icon resource: each size as a 32-bit bitmap with its alpha, the form every
// Windows reads, but 256 x 256, which is kept as the PNG itself, as Windows'
// own icons keep it. Run by the build.
//
// Usage: icon_file OUT.ico PNG...
#include <cstdint>
#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/png_pixels.h"

namespace {
void put16(std::vector<unsigned char>& out, unsigned value) {
    out.push_back(static_cast<unsigned char>(value));
    out.push_back(static_cast<unsigned char>(value >> 8));
}

void put32(std::vector<unsigned char>& out, std::uint32_t value) {
    put16(out, value & 0xffff);
    put16(out, value >> 16);
}

// A bitmap as an icon holds it: the header, with the height of the colour
// rows and the mask rows together, the colours in BGRA from the bottom row
// up, and the mask of the pixels that show nothing, one bit each.
std::vector<unsigned char> bitmapOf(const PngPixels& icon) {
    const int w = icon.width, h = icon.height;
    const int maskStride = (w + 31) / 32 * 4;
    std::vector<unsigned char> bmp;
    put32(bmp, 40);
    put32(bmp, static_cast<std::uint32_t>(w));
    put32(bmp, static_cast<std::uint32_t>(2 * h));
    put16(bmp, 1);   // planes
    put16(bmp, 32);  // bits a pixel
    put32(bmp, 0);   // not compressed
    put32(bmp, static_cast<std::uint32_t>(w * h * 4 + maskStride * h));
    for (int i = 0; i < 4; ++i) put32(bmp, 0);
    for (int y = h - 1; y >= 0; --y)
        for (int x = 0; x < w; ++x) put32(bmp, icon.argb[static_cast<size_t>(y) * w + x]);
    for (int y = h - 1; y >= 0; --y) {
        std::vector<unsigned char> row(static_cast<size_t>(maskStride), 0);
        for (int x = 0; x < w; ++x)
            if ((icon.argb[static_cast<size_t>(y) * w + x] >> 24) == 0) row[x / 8] |= 0x80 >> (x % 8);
        bmp.insert(bmp.end(), row.begin(), row.end());
    }
    return bmp;
}

std::vector<unsigned char> fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUT.ico PNG...\n", argv[0]);
        return 2;
    }
    try {
        struct Image {
            int size;
            std::vector<unsigned char> bytes;
        };
        std::vector<Image> images;
        for (int i = 2; i < argc; ++i) {
            const PngPixels icon = readPng(argv[i]);
            if (icon.width != icon.height || icon.width < 1 || icon.width > 256)
                throw std::runtime_error(std::string(argv[i]) + ": an icon is square, 1 to 256 pixels");
            images.push_back({icon.width, icon.width == 256 ? fileBytes(argv[i]) : bitmapOf(icon)});
        }
        std::vector<unsigned char> out;
        put16(out, 0);
        put16(out, 1);  // an icon, not a cursor
        put16(out, static_cast<unsigned>(images.size()));
        std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * images.size());
        for (const Image& image : images) {
            // 0 stands for 256.
            out.push_back(static_cast<unsigned char>(image.size % 256));
            out.push_back(static_cast<unsigned char>(image.size % 256));
            out.push_back(0);  // colours in a palette: none
            out.push_back(0);
            put16(out, 1);
            put16(out, 32);
            put32(out, static_cast<std::uint32_t>(image.bytes.size()));
            put32(out, offset);
            offset += static_cast<std::uint32_t>(image.bytes.size());
        }
        for (const Image& image : images) out.insert(out.end(), image.bytes.begin(), image.bytes.end());
        std::ofstream file(argv[1], std::ios::binary);
        file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
        file.close();
        if (!file) {
            std::fprintf(stderr, "icon_file: writing %s failed\n", argv[1]);
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "icon_file: %s\n", e.what());
        return 1;
    }
    return 0;
}
