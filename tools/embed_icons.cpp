// Turns the game's icon PNGs into the C++ table the program gives its window
// as _NET_WM_ICON, so the window shows the installed icon's very pixels and
// the program reads no file for it. Run by the build.
//
// Usage: embed_icons OUT.cpp PNG...
#include <cstdio>
#include <exception>
#include <fstream>

#include "tools/png_pixels.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUT.cpp PNG...\n", argv[0]);
        return 2;
    }
    try {
        std::ofstream out(argv[1]);
        out << "// Made by the build (tools/embed_icons.cpp) from the icons in data/icons/.\n"
               "#include \"desktop/x11/window_icon.h\"\n\n"
               "const std::uint32_t WINDOW_ICON[] = {\n";
        for (int i = 2; i < argc; ++i) {
            const PngPixels icon = readPng(argv[i]);
            out << "    " << icon.width << ", " << icon.height << ",\n";
            char hex[16];
            for (size_t p = 0; p < icon.argb.size(); ++p) {
                std::snprintf(hex, sizeof hex, "0x%08x,", static_cast<unsigned>(icon.argb[p]));
                out << (p % 8 == 0 ? "    " : " ") << hex << (p % 8 == 7 ? "\n" : "");
            }
            if (icon.argb.size() % 8 != 0) out << "\n";
        }
        out << "};\n\nconst std::size_t WINDOW_ICON_LENGTH = sizeof WINDOW_ICON / sizeof WINDOW_ICON[0];\n";
        out.close();
        if (!out) {
            std::fprintf(stderr, "embed_icons: writing %s failed\n", argv[1]);
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "embed_icons: %s\n", e.what());
        return 1;
    }
    return 0;
}
