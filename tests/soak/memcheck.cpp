// One whole game of the real program under a memory checker: the program
// is started by the command line given (valgrind and its options, then
// bubble-shooter) on a private X server and played through: shots fired, the
// targeting aid on, lost, restarted, played again, quit with "q". The
// checker's verdict is its own (scripts/memcheck reads it); this driver
// fails when the game does not behave: no window, no end screen, output on
// standard error, or an exit status other than 0.
//
//   memcheck_driver COMMAND [ARG...]
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/program.h"
#include "tests/support/x_client.h"
#include "tests/support/xvfb.h"

namespace {
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr const char* TITLE = "Quorrin - Project 1";
// Everything runs tens of times slower under the checker.
constexpr milliseconds DEADLINE{180000};

// Thrown, not exited, so that the program and the X server are stopped on
// the way out.
[[noreturn]] void fail(const std::string& why) { throw std::runtime_error(why); }

void waitFor(const std::function<bool()>& ready, const std::string& what) {
    const auto deadline = Clock::now() + DEADLINE;
    while (!ready()) {
        if (Clock::now() > deadline) fail("timed out waiting for " + what);
        usleep(20000);
    }
    std::printf("memcheck scenario: %s\n", what.c_str());
    std::fflush(stdout);
}

bool sameImage(const Image& a, const Image& b) {
    return a.width == b.width && a.height == b.height && a.pixels == b.pixels;
}
}  // namespace

int run(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: memcheck_driver COMMAND [ARG...]\n");
        return 2;
    }
    const std::vector<std::string> args(argv + 2, argv + argc);

    XvfbServer server(1280, 1024);
    Program game(argv[1], server.display(), args);
    XClient x(server.display());

    XWindow window = 0;
    waitFor([&] { return (window = x.findWindow(TITLE)) != 0; }, "the window shows");
    const auto pixel = [&](int px, int py) { return x.capture(window).at(px, py); };
    const auto playing = [&] { return pixel(2, 2) == Rgb{255, 255, 255}; };
    const auto ended = [&] { return pixel(2, 2) == Rgb{0, 0, 0}; };
    waitFor(playing, "the first frame is drawn");

    // Aims and shots; each shot is seen to change the window before the next.
    const auto shoot = [&](int px, int py) {
        x.movePointerIn(window, px, py);
        const Image before = x.capture(window);
        x.click(1);
        waitFor([&] { return !sameImage(x.capture(window), before); }, "a shot flies");
    };
    shoot(200, 300);
    shoot(60, 400);
    x.type('t');  // the targeting aid traces every frame
    shoot(340, 350);
    shoot(150, 590);

    // A window 60 high has one playing row, full, and the muzzle in it: the
    // next shot straight up starts in a bubble and loses the game.
    x.resize(window, 100, 60);
    waitFor([&] { const Rect r = x.geometry(window); return r.width == 100 && r.height == 60; },
            "the window is 100 x 60");
    waitFor(playing, "a new game in the small window");
    x.movePointerIn(window, 50, 0);
    x.click(1);
    waitFor(ended, "the game is lost");

    x.movePointerIn(window, 50, 30);
    x.type('r');
    waitFor(playing, "a new game after \"r\"");
    x.resize(window, 400, 600);
    waitFor([&] { const Rect r = x.geometry(window); return r.width == 400 && r.height == 600; },
            "the window is 400 x 600 again");
    shoot(250, 200);
    shoot(10, 500);

    x.movePointerIn(window, 200, 300);
    x.type('q');
    const auto status = game.waitForExit(DEADLINE);
    if (!status) fail("\"q\" did not end the program");
    if (!game.err().empty()) fail("the program wrote to standard error: " + game.err());
    std::printf("memcheck scenario: ended with status %d\n", *status);
    return *status;
}

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "memcheck scenario failed: %s\n", e.what());
        return 1;
    }
}
