// The cost of a frame of play against the cost of an empty frame, at the
// window sizes a player meets, in a real window on a private X server: the
// real display callback draws the start-of-game board with the targeting aid
// on and a bubble in flight, once with the kept board and once drawn
// straightforwardly, and an empty frame only clears and swaps; the landing
// frame is a kept one in which a cell has changed since the last. The four are
// measured in turn, block after block, so all see the same load on the
// machine; the medians of the blocks and their ratios to the empty frame are
// printed, and whether the two drawings left the same pixels in the window.
#include <GL/freeglut.h>
#include <GL/glx.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/shell.h"
#include "render/render.h"
#include "tests/support/xvfb.h"

namespace {
using Clock = std::chrono::steady_clock;

struct Size {
    int width;
    int height;
};
constexpr Size SIZES[] = {{400, 600}, {1920, 1080}, {3840, 2160}};

void ignoreDisplay() {}

// Waits, with a deadline, for the window manager-less server to give the
// window its new size and for the game to have answered the reshape.
void resizeWindow(int width, int height) {
    glutReshapeWindow(width, height);
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (windowWidth != width || windowHeight != height) {
        if (Clock::now() > deadline)
            throw std::runtime_error("the window did not reach " + std::to_string(width) + "x" +
                                     std::to_string(height));
        glutMainLoopEvent();
    }
}

// What a player sees a moment after the first shot of a game: the aid on,
// the pointer up and to the right, and the bubble a little way out.
void startOfGame() {
    game.reset();
    game.aimAid = true;
    game.cannon.angle = 70;
    game.fire();
    game.update(0.05);
    game.cannon.angle = 60;
}

void keptFrame() {
    setFrameDrawing(FrameDrawing::Kept);
    onDisplay();
}

// A frame in which a bubble lands: one cell of the board changes colour
// before every frame, so the kept background is brought up to date each time.
void landingFrame() {
    Cell& cell = game.board.cells[0][0];
    cell.colour = cell.colour % 6 + 1;
    keptFrame();
}

void straightforwardFrame() {
    setFrameDrawing(FrameDrawing::Straightforward);
    onDisplay();
}

void emptyFrame() {
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glutSwapBuffers();
}

// Frames per second over one block of at least `seconds`, counted only once
// the renderer and the X server have finished every frame of it.
double measure(void (*frame)(), double seconds) {
    const auto start = Clock::now();
    long frames = 0;
    double elapsed = 0;
    do {
        frame();
        ++frames;
        if (frames % 8 == 0 || std::chrono::duration<double>(Clock::now() - start).count() >= seconds) {
            glFinish();
            XSync(glXGetCurrentDisplay(), False);
        }
        elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    } while (elapsed < seconds || frames < 3);
    return static_cast<double>(frames) / elapsed;
}

// What the window shows after one frame of the given drawing, as 0xRRGGBB.
std::vector<unsigned long> windowPixels(void (*frame)(), int width, int height) {
    frame();
    glFinish();
    Display* const display = glXGetCurrentDisplay();
    XSync(display, False);
    XImage* const image =
        XGetImage(display, glXGetCurrentDrawable(), 0, 0, static_cast<unsigned>(width),
                  static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (image == nullptr) throw std::runtime_error("XGetImage failed");
    std::vector<unsigned long> pixels;
    pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    const unsigned long mask = image->red_mask | image->green_mask | image->blue_mask;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixels.push_back(XGetPixel(image, x, y) & mask);
    XDestroyImage(image);
    return pixels;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Options {
    double seconds = 0.4;
    int rounds = 5;
};

Options parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--seconds" && i + 1 < argc) {
            options.seconds = std::atof(argv[++i]);
        } else if (arg == "--rounds" && i + 1 < argc) {
            options.rounds = std::atoi(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: %s [--seconds PER_BLOCK] [--rounds N]\n", argv[0]);
            std::exit(2);
        }
    }
    if (options.seconds <= 0 || options.rounds < 1) {
        std::fprintf(stderr, "--seconds must be positive and --rounds at least 1\n");
        std::exit(2);
    }
    return options;
}
}  // namespace

int main(int argc, char** argv) {
    const Options options = parse(argc, argv);
    // Big enough for the largest window, placed at the screen's corner.
    XvfbServer server(3840, 2160);
    setenv("DISPLAY", server.display().c_str(), 1);
    int glutArgc = 1;
    char* glutArgv[] = {argv[0], nullptr};
    glutInit(&glutArgc, glutArgv);
    glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGB);
    glutInitWindowPosition(0, 0);
    glutInitWindowSize(400, 600);
    const int window = glutCreateWindow("Frame benchmark");
    glutDisplayFunc(ignoreDisplay);
    glutReshapeFunc(onReshape);

    std::printf("renderer: %s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    std::printf("%d rounds of %.2f s blocks per measure; medians of the frames per second\n",
                options.rounds, options.seconds);
    std::printf("%-11s %10s %10s %10s %12s %12s %14s %14s\n", "window", "empty fps", "kept fps",
                "plain fps", "kept ratio", "plain ratio", "landing ratio", "same picture");
    for (const Size& size : SIZES) {
        resizeWindow(size.width, size.height);
        startOfGame();
        for (int i = 0; i < 5; ++i) {
            emptyFrame();
            keptFrame();
            straightforwardFrame();
        }
        const std::vector<unsigned long> a = windowPixels(keptFrame, size.width, size.height);
        const std::vector<unsigned long> b = windowPixels(straightforwardFrame, size.width, size.height);
        long differ = 0;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i] != b[i]) {
                if (differ++ < 5)
                    std::fprintf(stderr, "differ at (%zu, %zu): %06lx %06lx\n", i % size.width,
                                 i / size.width, a[i], b[i]);
            }
        const bool same = differ == 0;
        std::vector<double> empty;
        std::vector<double> kept;
        std::vector<double> plain;
        std::vector<double> landing;
        for (int round = 0; round < options.rounds; ++round) {
            empty.push_back(measure(emptyFrame, options.seconds));
            kept.push_back(measure(keptFrame, options.seconds));
            plain.push_back(measure(straightforwardFrame, options.seconds));
            landing.push_back(measure(landingFrame, options.seconds));
            glutMainLoopEvent();
        }
        const double e = median(empty);
        const double k = median(kept);
        const double p = median(plain);
        const double l = median(landing);
        const std::string name = std::to_string(size.width) + "x" + std::to_string(size.height);
        std::printf("%-11s %10.1f %10.1f %10.1f %12.2f %12.2f %14.2f %14s\n", name.c_str(), e, k, p,
                    k / e, p / e, l / e, same ? "yes" : "NO");
        std::fflush(stdout);
    }
    // Closed while the server still runs: it is stopped when `server` goes.
    glutDestroyWindow(window);
    glutExit();
    return 0;
}
