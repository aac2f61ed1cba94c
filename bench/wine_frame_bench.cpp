// The cost of a frame of the Windows build, where the game draws with the
// kept drawing, against a bare frame (clear and swap), in the same process
// and the same run: built for Windows and run under Wine by scripts/bench
// --windows, on a screen of at least 2640 x 800. The game's window and a
// bare one of the same size, side by side, take turns,
// block after block, so both see the same load; each frame is timed on its
// own, up to the moment the renderer has finished it, for each kind of frame
// of bench/frame_kinds.h. It prints the median and the 99th
// percentile frame time of each and the share of the bare frame's rate that
// the kept frame's median gives.
//
//   wine_frame_bench [--seconds PER_BLOCK] [--rounds N]
#include <GL/freeglut.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/shell.h"
#include "bench/frame_kinds.h"
#include "render/immediate/drawing.h"

namespace {
using Clock = std::chrono::steady_clock;

struct Size {
    int width;
    int height;
};
constexpr Size SIZES[] = {{400, 600}, {1280, 720}};
constexpr Size LARGEST = {1280, 720};

int gameWindow = 0;
int bareWindow = 0;
DrawingState drawings;

void ignoreDisplay() {}
void ignoreReshape(int, int) {}

// Both windows at this size, the game laid out for it.
void resizeWindows(const Size& size) {
    for (const int window : {bareWindow, gameWindow}) {
        glutSetWindow(window);
        glutReshapeWindow(size.width, size.height);
    }
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    for (const int window : {bareWindow, gameWindow}) {
        glutSetWindow(window);
        while (glutGet(GLUT_WINDOW_WIDTH) != size.width || glutGet(GLUT_WINDOW_HEIGHT) != size.height) {
            if (Clock::now() > deadline) {
                std::fprintf(stderr, "the windows did not reach %dx%d\n", size.width, size.height);
                std::exit(1);
            }
            glutMainLoopEvent();
            glutSetWindow(window);
        }
        glViewport(0, 0, size.width, size.height);
    }
    onReshape(size.width, size.height);
}

void keptFrame() {
    showFrame({game, windowWidth, windowHeight, colourMarks, pixelsPerUnit}, FrameDrawing::Kept, drawings);
}

void bareFrame() {
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glutSwapBuffers();
}

// A block of frames in the current window, their times appended.
void block(const FrameKind& kind, const std::function<void()>& frame, double seconds, std::vector<double>& times) {
    kind.start();
    for (int i = 0; i < 2; ++i) frame();
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    while (kind.step()) {
        const auto start = Clock::now();
        frame();
        glFinish();
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (!kind.wholeRun && Clock::now() >= end) break;
    }
    glutMainLoopEvent();
}

double percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(std::lround(p * static_cast<double>(values.size() - 1)))];
}
}  // namespace

int main(int argc, char** argv) {
    double seconds = 0.25;
    int rounds = 5;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--seconds" && i + 1 < argc) {
            seconds = std::atof(argv[++i]);
        } else if (arg == "--rounds" && i + 1 < argc) {
            rounds = std::atoi(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: %s [--seconds PER_BLOCK] [--rounds N]\n", argv[0]);
            return 2;
        }
    }
    int glutArgc = 1;
    glutInit(&glutArgc, argv);
    glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGB);
    // Side by side, so that neither hides a pixel of the other: a hidden
    // pixel costs a software renderer's swap nothing.
    glutInitWindowPosition(LARGEST.width + 40, 0);
    glutInitWindowSize(SIZES[0].width, SIZES[0].height);
    bareWindow = glutCreateWindow("bare frame");
    glutDisplayFunc(ignoreDisplay);
    glutReshapeFunc(ignoreReshape);
    glutInitWindowPosition(0, 0);
    gameWindow = glutCreateWindow("kept frame");
    glutDisplayFunc(ignoreDisplay);
    glutReshapeFunc(ignoreReshape);
    std::printf("renderer: %s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    std::printf("%-11s %-17s %-6s %10s %10s %9s\n", "window", "frame", "", "median ms", "p99 ms", "share");
    for (const Size& size : SIZES) {
        resizeWindows(size);
        const std::string name = std::to_string(size.width) + "x" + std::to_string(size.height);
        for (const FrameKind& kind : FRAME_KINDS) {
            std::vector<double> kept, bare;
            for (int round = 0; round < rounds; ++round) {
                glutSetWindow(gameWindow);
                block(kind, keptFrame, seconds, kept);
                glutSetWindow(bareWindow);
                block(kind, bareFrame, seconds, bare);
            }
            const double keptMedian = percentile(kept, 0.5);
            const double bareMedian = percentile(bare, 0.5);
            std::printf("%-11s %-17s %-6s %10.3f %10.3f %9s\n", name.c_str(), kind.name, "bare", bareMedian,
                        percentile(bare, 0.99), "");
            std::printf("%-11s %-17s %-6s %10.3f %10.3f %9.2f\n", name.c_str(), kind.name, "kept", keptMedian,
                        percentile(kept, 0.99), bareMedian / keptMedian);
        }
    }
    return 0;
}
