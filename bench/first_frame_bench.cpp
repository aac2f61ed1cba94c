// How long the first full-screen frame takes to show, from the key `f` to
// the window covering the screen with the barrel's grey at its new bottom
// centre, for the game in each drawing and for a bare GLUT program that
// only clears and draws one grey bar there (bench/bare_full_screen.cpp), in
// the same run, on a private X server of each screen size. The programs
// take turns, run after run, so that all see the same load; it prints the
// median and the spread of each. Run it under `taskset -c A,B` to measure a
// two-core machine: the X server and the programs inherit the CPUs.
// Usage: first_frame_bench [--runs N] [--size WxH]...
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/program.h"
#include "tests/support/x_client.h"
#include "tests/support/xvfb.h"

namespace {
using Clock = std::chrono::steady_clock;

struct Contender {
    const char* name;
    std::string path;
    std::string title;
    const char* drawing;  // BUBBLE_SHOOTER_DRAWING, null for the bare program
};

// The barrel's grey, 0.25, as the renderer rounds it.
bool isBarrelGrey(unsigned long pixel) {
    const int r = static_cast<int>((pixel >> 16) & 0xFF);
    const int g = static_cast<int>((pixel >> 8) & 0xFF);
    const int b = static_cast<int>(pixel & 0xFF);
    return r == g && g == b && r >= 62 && r <= 65;
}

unsigned long pixelAt(Display* dpy, int x, int y);

// The barrel's pivot, the bottom centre of a window at (x, y) of that size:
// the barrel covers the pixel there at every aim the pointer gives, the bare
// program's bar too.
bool barrelAt(Display* dpy, int x, int y, int width, int height) {
    return isBarrelGrey(pixelAt(dpy, x + width / 2, y + height - 1));
}

unsigned long pixelAt(Display* dpy, int x, int y) {
    XImage* image = XGetImage(dpy, DefaultRootWindow(dpy), x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) return 0;
    const unsigned long p = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return p;
}

template <class Done>
bool waitFor(const Done& done, std::chrono::seconds limit) {
    const auto deadline = Clock::now() + limit;
    while (!done()) {
        if (Clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

// Milliseconds from `f` to the full-screen frame; negative when it never came.
double firstFullScreenFrame(const Contender& c, XvfbServer& server, XClient& x, const Rect& screen) {
    std::vector<std::pair<std::string, std::string>> environment;
    if (c.drawing != nullptr) environment.push_back({"BUBBLE_SHOOTER_DRAWING", c.drawing});
    Program program(c.path, server.display(), {}, environment);
    XWindow window = 0;
    if (!waitFor([&] { return (window = x.findWindow(c.title)) != 0; }, std::chrono::seconds(20))) return -1;
    // Its first frame shown: the barrel's grey at the start window's bottom centre.
    const auto startFrame = [&] {
        const Rect g = x.geometry(window);
        return g.width > 0 && barrelAt(x.display(), g.x, g.y, g.width, g.height);
    };
    if (!waitFor(startFrame, std::chrono::seconds(20))) return -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // Above the barrel, so that the game aims it straight up.
    x.movePointerIn(window, 200, 10);
    x.sync();
    const auto start = Clock::now();
    x.type('f');
    x.sync();
    const auto covers = [&] {
        const Rect g = x.geometry(window);
        return g.width == screen.width && g.height == screen.height &&
               barrelAt(x.display(), 0, 0, screen.width, screen.height);
    };
    const bool shown = waitFor(covers, std::chrono::seconds(20));
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    x.type('q');
    x.sync();
    if (!program.waitForExit(std::chrono::seconds(5))) program.stop();
    return shown ? ms : -1;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n == 0 ? 0 : (n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2);
}
}  // namespace

int main(int argc, char** argv) {
    int runs = 8;
    std::vector<std::pair<int, int>> sizes;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
            runs = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc) {
            int w = 0, h = 0;
            if (std::sscanf(argv[++i], "%dx%d", &w, &h) == 2) sizes.push_back({w, h});
        } else {
            std::fprintf(stderr, "usage: %s [--runs N] [--size WxH]...\n", argv[0]);
            return 2;
        }
    }
    if (sizes.empty()) sizes = {{1920, 1080}, {3840, 2160}};
    const std::vector<Contender> contenders = {
        {"bare GLUT program", BARE_FULL_SCREEN, "bare full screen", nullptr},
        {"game, straightforward", gameProgram(), "Quorrin - Project 1", "straightforward"},
        {"game, kept", gameProgram(), "Quorrin - Project 1", "kept"},
        {"game, damage", gameProgram(), "Quorrin - Project 1", "damage"},
    };
    for (const auto& [width, height] : sizes) {
        XvfbServer server(width, height);
        XClient x(server.display());
        const Rect screen = x.screen();
        std::vector<std::vector<double>> times(contenders.size());
        int failed = 0;
        for (int run = 0; run < runs; ++run)
            for (std::size_t i = 0; i < contenders.size(); ++i) {
                const double ms = firstFullScreenFrame(contenders[i], server, x, screen);
                if (ms < 0)
                    ++failed;
                else
                    times[i].push_back(ms);
            }
        std::printf("first full-screen frame at %d x %d, %d runs each (median, min-max, ms):\n", width, height, runs);
        for (std::size_t i = 0; i < contenders.size(); ++i) {
            const std::vector<double>& t = times[i];
            if (t.empty()) {
                std::printf("  %-24s never shown\n", contenders[i].name);
                continue;
            }
            std::printf("  %-24s %7.1f  (%.1f-%.1f)\n", contenders[i].name, median(t),
                        *std::min_element(t.begin(), t.end()), *std::max_element(t.begin(), t.end()));
        }
        if (failed > 0) std::printf("  %d runs never showed the frame\n", failed);
        std::fflush(stdout);
    }
    return 0;
}
