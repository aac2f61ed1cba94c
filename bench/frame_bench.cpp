// The cost of a frame of play against a bare frame (clear and swap), at the
// window sizes a player meets, in real windows on a private X server. The
// display callback's own way from the game to the window (showFrame) draws
// four kinds of frame of a game, each with every way of drawing a frame: the start-of-game board with the targeting aid on
// and the pointer sweeping, a bubble in flight, a bubble landing in every
// frame, and the frames while a large group falls. The bare frame has a
// window of its own beside the game's, of the same size, so that its swaps
// never touch the game window's buffers. Every frame is timed on its own,
// up to the moment the renderer and the X server have finished it; the
// kinds of frame and the drawings take turns, block after block, so all see
// the same load on the machine. It prints the median and the 99th
// percentile frame time of each, the share of the bare frame's rate that
// the median gives, and whether every drawing left the window showing what
// the straightforward drawing shows. With --marks, all of it with the colour
// marks on; with --scale N, at N pixels a scene unit in the same windows (N
// as the game's --scale takes it: 1, 1.25, 1.5, ...), and --scale given more
// than once measures each scale in turn at every size.
#include <GL/freeglut.h>
#include <GL/glx.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/shell.h"
#include "bench/frame_kinds.h"
#include "desktop/desktop_scale.h"
#include "render/immediate/drawing.h"
#include "render/render.h"
#include "tests/support/xvfb.h"

namespace {
using Clock = std::chrono::steady_clock;

struct Size {
    int width;
    int height;
};
constexpr Size SIZES[] = {{400, 600}, {1920, 1080}, {3840, 2160}};
constexpr Size LARGEST = {3840, 2160};

// Timed against the bare frame; the straightforward drawing is the picture
// the others must show, and is too slow on a large board to be worth timing.
const FrameDrawing TIMED[] = {FrameDrawing::Kept, FrameDrawing::Damage};

int gameWindow = 0;
int bareWindow = 0;

void ignoreDisplay() {}
void ignoreReshape(int, int) {}

// The size the game's reshape callback was last called with. The shell's
// window size starts at the size of the first window, so it tells nothing
// of whether the projection has been set for it.
Size reshapedTo = {0, 0};
void reshapeGame(int width, int height) {
    reshapedTo = {width, height};
    onReshape(width, height);
}

// Waits, with a deadline, for the window manager-less server to give both
// windows their new size and for the game to have answered the reshape.
void resizeWindows(int width, int height) {
    glutSetWindow(bareWindow);
    glutReshapeWindow(width, height);
    glutSetWindow(gameWindow);
    glutReshapeWindow(width, height);
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (reshapedTo.width != width || reshapedTo.height != height ||
           glutGet(GLUT_WINDOW_WIDTH) != width || glutGet(GLUT_WINDOW_HEIGHT) != height) {
        if (Clock::now() > deadline)
            throw std::runtime_error("the window did not reach " + std::to_string(width) + "x" +
                                     std::to_string(height));
        glutMainLoopEvent();
        glutSetWindow(gameWindow);
    }
    glutSetWindow(bareWindow);
    while (glutGet(GLUT_WINDOW_WIDTH) != width || glutGet(GLUT_WINDOW_HEIGHT) != height) {
        if (Clock::now() > deadline) throw std::runtime_error("the bare window did not follow");
        glutMainLoopEvent();
        glutSetWindow(bareWindow);
    }
    glViewport(0, 0, width, height);
    glutSetWindow(gameWindow);
}

// The game at `scale` pixels a unit in the window as it is: laid out for its
// size in units, as at start-up with --scale.
void useScale(double scale, const Size& size) {
    pixelsPerUnit = scale;
    onReshape(size.width, size.height);
}

// The state of every drawing, as the display callback keeps its own: the
// damage drawing's tells how many frames it drew in part.
DrawingState drawings;

void gameFrame(FrameDrawing drawing) {
    showFrame({game, windowWidth, windowHeight, colourMarks, pixelsPerUnit}, drawing, drawings);
}

void bareFrame() {
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glutSwapBuffers();
}

// The time of one frame, up to the moment the renderer and the X server have
// finished it.
double timed(const std::function<void()>& frame) {
    const auto start = Clock::now();
    frame();
    glFinish();
    XSync(glXGetCurrentDisplay(), False);
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// One block of frames of a kind, appended to `times`. The first frames are
// drawn untimed, so that a drawing that keeps pixels has kept them.
void block(const FrameKind& kind, const std::function<void()>& frame, double seconds,
           std::vector<double>& times) {
    kind.start();
    for (int i = 0; i < 2; ++i) frame();
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    while (kind.step()) {
        times.push_back(timed(frame));
        if (!kind.wholeRun && Clock::now() >= end) break;
    }
    glutMainLoopEvent();
    glutSetWindow(gameWindow);
}

// What the window shows, as 0xRRGGBB.
std::vector<unsigned long> windowPixels(int width, int height) {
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

// Whether a drawing leaves the window showing what the straightforward one
// does, frame after frame of each kind; for the damage drawing, only where it
// drew frames in part rather than falling back to another drawing.
bool samePicture(FrameDrawing drawing, const Size& size) {
    bool same = true;
    const long partFramesBefore = drawings.counts.damageInPart;
    for (const FrameKind& kind : FRAME_KINDS) {
        kind.start();
        for (int frame = 0; frame < 6 && kind.step(); ++frame) {
            gameFrame(drawing);
            const std::vector<unsigned long> seen = windowPixels(size.width, size.height);
            gameFrame(FrameDrawing::Straightforward);
            const std::vector<unsigned long> plain = windowPixels(size.width, size.height);
            gameFrame(drawing);
            for (std::size_t i = 0; i < seen.size(); ++i)
                if (seen[i] != plain[i]) {
                    std::fprintf(stderr, "%s, frame %d: differs at (%zu, %zu): %06lx for %06lx\n",
                                 kind.name, frame, i % size.width, i / size.width, seen[i], plain[i]);
                    same = false;
                    break;
                }
        }
    }
    if (drawing == FrameDrawing::Damage && drawings.counts.damageInPart == partFramesBefore) {
        std::fprintf(stderr, "the damage drawing drew no frame in part\n");
        same = false;
    }
    return same;
}

double percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const double at = p * static_cast<double>(values.size() - 1);
    const std::size_t low = static_cast<std::size_t>(std::floor(at));
    const std::size_t high = std::min(low + 1, values.size() - 1);
    return values[low] + (values[high] - values[low]) * (at - static_cast<double>(low));
}

struct Options {
    double seconds = 0.25;
    int rounds = 5;
    bool marks = false;
    std::vector<double> scales;  // 1 when none is given
};

Options parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--seconds" && i + 1 < argc) {
            options.seconds = std::atof(argv[++i]);
        } else if (arg == "--rounds" && i + 1 < argc) {
            options.rounds = std::atoi(argv[++i]);
        } else if (arg == "--marks") {
            options.marks = true;
        } else if (arg == "--scale" && i + 1 < argc) {
            const auto scale = readScale(argv[++i]);
            if (!scale) {
                std::fprintf(stderr, "--scale takes 1, 1.25, 1.5, 1.75, 2, ... not '%s'\n", argv[i]);
                std::exit(2);
            }
            options.scales.push_back(*scale);
        } else {
            std::fprintf(stderr, "usage: %s [--seconds PER_BLOCK] [--rounds N] [--marks] [--scale N]...\n",
                         argv[0]);
            std::exit(2);
        }
    }
    if (options.scales.empty()) options.scales.push_back(1);
    if (options.seconds <= 0 || options.rounds < 1) {
        std::fprintf(stderr, "--seconds must be positive, --rounds at least 1\n");
        std::exit(2);
    }
    return options;
}

void printRow(const char* size, const char* kind, const char* drawing, const std::vector<double>& times,
              double bareMedian) {
    const double median = percentile(times, 0.5);
    std::printf("%-13s %-17s %-9s %10.3f %10.3f", size, kind, drawing, median, percentile(times, 0.99));
    if (bareMedian > 0)
        std::printf(" %9.2f\n", bareMedian / median);
    else
        std::printf(" %9s\n", "");
}
}  // namespace

int main(int argc, char** argv) {
    const Options options = parse(argc, argv);
    colourMarks = options.marks;
    // The two largest windows side by side, placed at the screen's top.
    XvfbServer server(2 * LARGEST.width, LARGEST.height);
    setenv("DISPLAY", server.display().c_str(), 1);
    int glutArgc = 1;
    char* glutArgv[] = {argv[0], nullptr};
    glutInit(&glutArgc, glutArgv);
    glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGB);
    // Smaller than every size timed, so that each is reached by a reshape.
    glutInitWindowSize(200, 300);
    glutInitWindowPosition(LARGEST.width, 0);
    bareWindow = glutCreateWindow("Bare frame");
    glutDisplayFunc(ignoreDisplay);
    glutReshapeFunc(ignoreReshape);
    glutInitWindowPosition(0, 0);
    gameWindow = glutCreateWindow("Frame benchmark");
    glutDisplayFunc(ignoreDisplay);
    glutReshapeFunc(reshapeGame);

    std::printf("renderer: %s%s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
                options.marks ? "; colour marks on" : "");
    std::printf("%d rounds of %.2f s blocks (a whole fall for a falling group); frame times in ms;\n"
                "share: the bare frame's median time over the drawing's, 1 or more is as fast\n",
                options.rounds, options.seconds);
    std::printf("%-13s %-17s %-9s %10s %10s %9s\n", "window", "frame", "drawing", "median", "99th pct",
                "share");
    bool allSame = true;
    const std::vector<double>& scales = options.scales;
    for (const Size& size : SIZES) {
        resizeWindows(size.width, size.height);
        std::vector<std::string> names;
        for (const double scale : scales)
            names.push_back(std::to_string(size.width) + "x" + std::to_string(size.height) +
                            (scales.size() > 1 || scale != 1 ? " @" + scaleText(scale) : ""));
        for (std::size_t s = 0; s < scales.size(); ++s) {
            useScale(scales[s], size);
            // The GL takes the new size of a window's buffers from the first
            // frames drawn after the change, not all from the very first.
            FRAME_KINDS[0].start();  // the start-of-game board
            for (int i = 0; i < 3; ++i) gameFrame(FrameDrawing::Straightforward);
            for (const FrameDrawing d : TIMED) {
                if (!samePicture(d, size)) {
                    std::printf("%-13s the %s drawing does NOT show the straightforward picture\n",
                                names[s].c_str(), drawingName(d));
                    allSame = false;
                }
            }
        }
        for (const FrameKind& kind : FRAME_KINDS) {
            std::vector<double> bare;
            // By scale, then drawing.
            std::vector<std::vector<std::vector<double>>> drawn(
                scales.size(), std::vector<std::vector<double>>(std::size(TIMED)));
            for (int round = 0; round < options.rounds; ++round) {
                glutSetWindow(bareWindow);
                block(kind, bareFrame, options.seconds, bare);
                for (std::size_t s = 0; s < scales.size(); ++s) {
                    if (scales.size() > 1) useScale(scales[s], size);
                    for (std::size_t d = 0; d < std::size(TIMED); ++d)
                        block(kind, [&] { gameFrame(TIMED[d]); }, options.seconds, drawn[s][d]);
                }
            }
            const double bareMedian = percentile(bare, 0.5);
            printRow(names[0].substr(0, names[0].find(' ')).c_str(), kind.name, "bare", bare, 0);
            for (std::size_t s = 0; s < scales.size(); ++s)
                for (std::size_t d = 0; d < std::size(TIMED); ++d)
                    printRow(names[s].c_str(), kind.name, drawingName(TIMED[d]), drawn[s][d], bareMedian);
            std::fflush(stdout);
        }
    }
    pixelsPerUnit = 1;
    std::printf("same picture as the straightforward drawing: %s\n", allSame ? "yes" : "NO");
    // Closed while the server still runs: it is stopped when `server` goes.
    glutDestroyWindow(gameWindow);
    glutDestroyWindow(bareWindow);
    glutExit();
    return allSame ? 0 : 1;
}
