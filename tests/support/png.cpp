#include "tests/support/png.h"

#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace {
void put32(std::vector<unsigned char>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(v >> shift));
}

void write32(std::ofstream& file, std::uint32_t v) {
    const char bytes[4] = {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                           static_cast<char>(v)};
    file.write(bytes, sizeof bytes);
}

// Written piece by piece, the CRC summed over the pieces: copying them into
// one buffer first made GCC 14 see a write past the end of an empty vector
// in its inlined insert (-Wstringop-overflow, -Warray-bounds) that is not there.
void chunk(std::ofstream& file, const char type[4], const std::vector<unsigned char>& data) {
    write32(file, static_cast<std::uint32_t>(data.size()));
    file.write(type, 4);
    file.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    // The CRC covers the type and the data, not the length. zlib takes a null
    // buffer, which an empty vector may hold (IEND's), as asking for the
    // initial value and returns 0, so an empty chunk adds nothing.
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type), 4);
    if (!data.empty()) crc = crc32(crc, data.data(), static_cast<uInt>(data.size()));
    write32(file, static_cast<std::uint32_t>(crc));
}
}  // namespace

void writePng(const Image& image, const std::string& path) {
    if (image.empty()) throw std::runtime_error("no image to write to " + path);
    // Each row: filter type 0, then RGB bytes.
    std::vector<unsigned char> raw;
    raw.reserve(static_cast<size_t>(image.height) * (1 + 3 * image.width));
    for (int y = 0; y < image.height; ++y) {
        raw.push_back(0);
        for (int x = 0; x < image.width; ++x) {
            const Rgb c = image.at(x, y);
            raw.push_back(static_cast<unsigned char>(c.r));
            raw.push_back(static_cast<unsigned char>(c.g));
            raw.push_back(static_cast<unsigned char>(c.b));
        }
    }
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::vector<unsigned char> packed(size);
    if (compress2(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size()), 9) != Z_OK)
        throw std::runtime_error("compressing " + path + " failed");
    packed.resize(size);

    std::ofstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot write " + path);
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    file.write(reinterpret_cast<const char*>(signature), sizeof signature);
    std::vector<unsigned char> header;
    put32(header, static_cast<std::uint32_t>(image.width));
    put32(header, static_cast<std::uint32_t>(image.height));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB, no interlace
    chunk(file, "IHDR", header);
    chunk(file, "IDAT", packed);
    chunk(file, "IEND", {});
    if (!file) throw std::runtime_error("writing " + path + " failed");
}
