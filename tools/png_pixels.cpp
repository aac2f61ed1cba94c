/*
 * Decodes a PNG held wholly in memory into 32-bit ARGB pixels. The chunk loop takes the size and
 * channel count from the header and gathers the compressed data until the end chunk. That data is
 * then unpacked into rows, each led by a filter byte, the filters are undone in place, and the
 * bytes are packed into pixels. Whatever does not fit this path throws an error that names the
 * file.
 */
#include "tools/png_pixels.h"

#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {
std::uint32_t get32(const std::vector<unsigned char>& bytes, size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) << 24 | static_cast<std::uint32_t>(bytes[at + 1]) << 16 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 8 | bytes[at + 3];
}

// Picks whichever of left, up and up-left lies nearest to a + b - c, with ties going to a, then b.
// For a = 10, b = 20, c = 12 the estimate is 18, the distances are 8, 2 and 6, and the result is
// 20.
int paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

// Undoes the filter in front of each row, in place; `channels` bytes a pixel.
void unfilter(std::vector<unsigned char>& rows, int width, int height, int channels, const std::string& path) {
    const size_t stride = static_cast<size_t>(width) * channels;
    for (int y = 0; y < height; ++y) {
        // A row takes stride + 1 bytes, the first being its filter type.
        unsigned char* row = &rows[y * (stride + 1)];
        const unsigned char type = row[0];
        unsigned char* cur = row + 1;
        const unsigned char* up = y > 0 ? cur - (stride + 1) : nullptr;
        for (size_t i = 0; i < stride; ++i) {
            // The neighbours a (left), b (up) and c (up-left) must already be unfiltered, which is
            // why rows run top down and bytes left to right. Outside the image they count as 0.
            const int a = i >= static_cast<size_t>(channels) ? cur[i - channels] : 0;
            const int b = up ? up[i] : 0;
            const int c = up && i >= static_cast<size_t>(channels) ? up[i - channels] : 0;
            switch (type) {
                case 0: break;
                case 1: cur[i] = static_cast<unsigned char>(cur[i] + a); break;
                case 2: cur[i] = static_cast<unsigned char>(cur[i] + b); break;
                // The sum is taken as int, so 200 and 100 average to 150; only the final cast
                // wraps modulo 256.
                case 3: cur[i] = static_cast<unsigned char>(cur[i] + (a + b) / 2); break;
                case 4: cur[i] = static_cast<unsigned char>(cur[i] + paeth(a, b, c)); break;
                default: throw std::runtime_error(path + ": unknown row filter " + std::to_string(type));
            }
        }
    }
}
}  // namespace

PngPixels readPng(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() < 8 || !std::equal(signature, signature + 8, bytes.begin()))
        throw std::runtime_error(path + " is not a PNG");

    PngPixels image;
    int channels = 0;
    std::vector<unsigned char> packed;
    bool ended = false;
    for (size_t at = 8; !ended;) {
        if (at + 12 > bytes.size()) throw std::runtime_error(path + " ends in the middle of a chunk");
        const std::uint32_t length = get32(bytes, at);
        const std::string type(bytes.begin() + at + 4, bytes.begin() + at + 8);
        // The check above keeps this subtraction from wrapping below zero. The 12 bytes are the
        // length, type and CRC around the data.
        if (length > bytes.size() - at - 12) throw std::runtime_error(path + ": chunk " + type + " runs past the end");
        const size_t data = at + 8;
        if (type == "IHDR") {
            if (length != 13) throw std::runtime_error(path + ": bad IHDR");
            image.width = static_cast<int>(get32(bytes, data));
            image.height = static_cast<int>(get32(bytes, data + 4));
            const int depth = bytes[data + 8], colourType = bytes[data + 9], interlace = bytes[data + 12];
            channels = colourType == 6 ? 4 : colourType == 2 ? 3 : 0;
            if (depth != 8 || channels == 0 || interlace != 0)
                throw std::runtime_error(path + ": only 8-bit RGB or RGBA without interlacing is read");
            // A stored size of 2^31 or more comes out negative from the cast to int and is refused
            // here too. The upper bound also limits the buffers allocated below.
            if (image.width <= 0 || image.height <= 0 || image.width > 4096 || image.height > 4096)
                throw std::runtime_error(path + ": unlikely size for an icon");
        } else if (type == "IDAT") {
            // The chunks are pieces of one zlib stream, so they are joined in file order before
            // unpacking.
            packed.insert(packed.end(), bytes.begin() + data, bytes.begin() + data + length);
        } else if (type == "IEND") {
            ended = true;
        }
        // The chunk CRCs are not checked: zlib checks its own sum over the pixels.
        at = data + length + 4;
    }
    if (channels == 0) throw std::runtime_error(path + " has no IHDR");

    const size_t stride = static_cast<size_t>(image.width) * channels;
    std::vector<unsigned char> rows((stride + 1) * image.height);
    uLongf size = static_cast<uLongf>(rows.size());
    // On entry size is the room in the buffer, on return the bytes written, so data that unpacks
    // to too little is refused as well as too much. A 16 x 16 RGBA image needs (64 + 1) * 16 =
    // 1040 bytes.
    if (uncompress(rows.data(), &size, packed.data(), static_cast<uLong>(packed.size())) != Z_OK ||
        size != rows.size())
        throw std::runtime_error(path + ": the pixel data does not unpack to the image's size");
    unfilter(rows, image.width, image.height, channels, path);

    image.argb.reserve(static_cast<size_t>(image.width) * image.height);
    for (int y = 0; y < image.height; ++y) {
        const unsigned char* p = &rows[y * (stride + 1) + 1];
        for (int x = 0; x < image.width; ++x, p += channels) {
            // RGB images have no alpha byte and become fully opaque.
            const std::uint32_t alpha = channels == 4 ? p[3] : 0xFF;
            image.argb.push_back(alpha << 24 | static_cast<std::uint32_t>(p[0]) << 16 |
                                 static_cast<std::uint32_t>(p[1]) << 8 | p[2]);
        }
    }
    return image;
}
