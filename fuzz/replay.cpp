// Plays the inputs of the corpus without libFuzzer, so the ordinary build
// (any compiler) checks every kept input, the regressions among them.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz/game_ops.h"

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    OpCounts counts;
    std::size_t inputs = 0;
    for (int i = 1; i < argc; ++i) {
        std::vector<fs::path> files;
        if (fs::is_directory(argv[i])) {
            for (const auto& entry : fs::directory_iterator(argv[i]))
                if (entry.is_regular_file()) files.push_back(entry.path());
        } else {
            files.push_back(argv[i]);
        }
        for (const fs::path& file : files) {
            std::ifstream in(file, std::ios::binary);
            const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
            playOps(bytes.data(), bytes.size(), counts);
            ++inputs;
        }
    }
    std::printf("%zu inputs, %llu model operations\n", inputs,
                static_cast<unsigned long long>(counts.total()));
    return inputs > 0 ? 0 : 1;
}
