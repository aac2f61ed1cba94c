// A soak of the real program: bubble-shooter on a private X server, driven
// for a given time with real input (XTest), while its process is watched: it
// must stay alive, write nothing to standard error, and its resident memory,
// read in the same state every half minute, must not go on growing. What is
// judged is the growth through each quarter of the run's second half, the
// slower of the two (growth.h): the GL driver fills its caches in the first
// minutes (it compiles code for each new kind of drawing it meets, and how
// much depends on the input), now and then in one step later on, and a level
// that grew by a mebibyte by then and stays there is no leak, while a leak of
// a few bytes a frame goes on to the end. A run shorter than about seven
// minutes judges no memory.
//
// The input is random and far denser than a player's (every kind of pointer
// move, click and key, full screen, resizes), or with --pointer what hours
// of play with a fast mouse bring: the pointer gliding over the window at
// RATE motion events a second (a mouse that reports 1000 times a second),
// with clicks, drags and keys at a player's pace and the window kept at its
// start-up size.
// The game is gameProgram(): BUBBLE_SHOOTER_PROGRAM's, or this build's. With
// --checked the program runs under a memory checker (PROGRAM is the checker,
// ARGs its options and the game), which judges its memory instead.
//
//   soak_driver [--pointer RATE] [--checked] MINUTES [SEED [PROGRAM [ARG...]]]
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <stdexcept>
#include <sstream>
#include <string>
#include <vector>

#include "tests/soak/growth.h"
#include "tests/support/program.h"
#include "tests/support/x_client.h"
#include "tests/support/xvfb.h"

namespace {
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr const char* TITLE = "Quorrin - Project 1";
constexpr int SCREEN_WIDTH = 1280;
constexpr int SCREEN_HEIGHT = 1024;
// The smallest window that does not end the program.
constexpr int MIN_WIDTH = 20;
constexpr int MIN_HEIGHT = 40;
// The most the settled memory may still grow over the run's second half, in
// KiB a minute: a leak's 15 MiB over an eight-hour day of play. A clean
// run's readings, taken every half minute, move by up to a hundred KiB or
// so either way as the allocator's free space comes and goes; 16 bytes lost
// each frame of a 60 Hz display grow by about a hundred a minute.
constexpr double GROWTH_LIMIT_KIB_PER_MINUTE = 32;

// Thrown, not exited, so that the program and the X server are stopped on
// the way out.
[[noreturn]] void fail(const std::string& why) { throw std::runtime_error(why); }

long statusKiB(pid_t pid, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field + ":", 0) == 0) return std::atol(line.c_str() + field.size() + 1);
    return -1;
}


// Resident KiB per mapped file (or [heap], [stack], anonymous memory), to
// say where memory grew when it did.
std::map<std::string, long> residentByMapping(pid_t pid) {
    std::ifstream smaps("/proc/" + std::to_string(pid) + "/smaps");
    std::map<std::string, long> kib;
    std::string line, name;
    while (std::getline(smaps, line)) {
        if (line.rfind("Rss:", 0) == 0) {
            kib[name] += std::atol(line.c_str() + 4);
        } else if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) &&
                   line.find('-') < line.find(' ')) {
            // The name, when there is one, is the rest of the line after the
            // inode; an anonymous mapping has none, only padding.
            std::istringstream fields(line);
            std::string range, perms, offset, dev, inode;
            fields >> range >> perms >> offset >> dev >> inode;
            name.clear();
            std::getline(fields, name);
            name.erase(0, name.find_first_not_of(' '));
            if (name.empty()) name = "[anonymous]";
        }
    }
    return kib;
}

// The resident memory the program allocates: its heap and its anonymous
// mappings (the GL driver's buffers and compiled code among them). Left out
// are the mappings of files, whose pages the program does not allocate (the
// first time the GL driver compiles a new kind of drawing, LLVM runs code
// of its library, and touches data of the libraries it uses, that had not
// been read in yet), and the images shared with the X server, whose size
// follows the window's.
long residentKiB(pid_t pid) {
    long kib = 0;
    for (const auto& [name, rss] : residentByMapping(pid))
        if (name == "[heap]" || name == "[anonymous]" || name.rfind("[stack", 0) == 0) kib += rss;
    return kib;
}

// The whole process's private dirty memory, library data and shared images
// included: printed beside the program's own for comparison, not judged.
long privateDirtyKiB(pid_t pid) {
    std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
    std::string line;
    while (std::getline(rollup, line))
        if (line.rfind("Private_Dirty:", 0) == 0) return std::atol(line.c_str() + 14);
    return -1;
}

void printGrowth(const std::map<std::string, long>& before, const std::map<std::string, long>& after) {
    std::vector<std::pair<long, std::string>> grown;
    for (const auto& [name, kib] : after) {
        const auto old = before.find(name);
        const long delta = kib - (old == before.end() ? 0 : old->second);
        if (delta != 0) grown.emplace_back(delta, name);
    }
    for (const auto& [name, kib] : before)
        if (!after.count(name)) grown.emplace_back(-kib, name);
    std::sort(grown.begin(), grown.end(), [](const auto& a, const auto& b) {
        return std::labs(a.first) > std::labs(b.first);
    });
    for (std::size_t i = 0; i < grown.size() && i < 8; ++i)
        std::printf("soak:   %+8ld KiB  %s\n", grown[i].first, grown[i].second.c_str());
}

struct Soak {
    XClient& x;
    Program& game;
    XWindow window;
    std::mt19937 rng;
    std::vector<KeyCode> keys;  // every key but q and Escape
    int buttons = 0;
    long actions = 0, moves = 0, drags = 0, clicks = 0, keyPresses = 0, fullScreens = 0,
         resizes = 0;

    int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
    bool chance(double p) { return std::bernoulli_distribution(p)(rng); }

    void check() {
        if (!game.running()) {
            const auto status = game.waitForExit(milliseconds(0));
            fail("the program ended (status " + std::to_string(status.value_or(-1)) +
                 "); its standard error: " + game.err());
        }
        if (!game.err().empty()) fail("the program wrote to standard error: " + game.err());
    }

    Rect where() {
        const Rect r = x.geometry(window);
        if (r.width == 0) {
            check();  // says so if the program has ended
            fail("the window is gone");
        }
        return r;
    }

    // A point of the screen: inside the window (the part of it on the
    // screen, since full screen can leave some of it off), or anywhere
    // outside it.
    void movePointer(bool inside) {
        const Rect r = where();
        if (inside) {
            const int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
            const int x1 = std::min(r.x + r.width, SCREEN_WIDTH) - 1;
            const int y1 = std::min(r.y + r.height, SCREEN_HEIGHT) - 1;
            if (x1 >= x0 && y1 >= y0) {
                x.movePointer(uniform(x0, x1), uniform(y0, y1));
                return;
            }
        }
        for (int tries = 0; tries < 20; ++tries) {
            const int px = uniform(0, SCREEN_WIDTH - 1);
            const int py = uniform(0, SCREEN_HEIGHT - 1);
            if (px < r.x || px >= r.x + r.width || py < r.y || py >= r.y + r.height) {
                x.movePointer(px, py);
                return;
            }
        }
        x.movePointer(SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1);  // full screen: a corner
    }

    void key(KeyCode code, bool shift) {
        Display* d = x.display();
        const KeyCode shiftCode = XKeysymToKeycode(d, XK_Shift_L);
        // Keyboard focus follows the pointer when there is no window manager.
        movePointer(true);
        if (shift) XTestFakeKeyEvent(d, shiftCode, True, CurrentTime);
        XTestFakeKeyEvent(d, code, True, CurrentTime);
        XTestFakeKeyEvent(d, code, False, CurrentTime);
        if (shift) XTestFakeKeyEvent(d, shiftCode, False, CurrentTime);
        x.sync();
    }

    // A key as a player presses it, with the pointer where it is (inside the
    // window, so the key goes there).
    void press(KeyCode code) {
        XTestFakeKeyEvent(x.display(), code, True, CurrentTime);
        XTestFakeKeyEvent(x.display(), code, False, CurrentTime);
    }

    void step() {
        const int pick = uniform(0, 999);
        if (pick < 300) {
            movePointer(true);
            ++moves;
        } else if (pick < 450) {
            movePointer(false);
            ++moves;
        } else if (pick < 550) {  // a drag with one button held, in and out
            const int button = uniform(1, buttons);
            x.pressButton(button);
            for (int i = uniform(1, 8); i > 0; --i) movePointer(chance(0.5));
            x.releaseButton(button);
            ++drags;
        } else if (pick < 730) {  // mostly the left button, which fires
            x.click(chance(0.6) ? 1 : uniform(1, buttons));
            ++clicks;
        } else if (pick < 930) {
            key(keys[uniform(0, static_cast<int>(keys.size()) - 1)], chance(0.2));
            ++keyPresses;
        } else if (pick < 945) {
            key(XKeysymToKeycode(x.display(), XK_f), false);
            ++fullScreens;
        } else if (pick < 965) {
            resize();
        } else {  // let frames run while nothing happens
            usleep(static_cast<useconds_t>(uniform(5, 100)) * 1000);
        }
        ++actions;
    }

    void resize() {
        int w, h;
        if (chance(0.3)) {  // the small sizes, down to the smallest
            w = uniform(MIN_WIDTH, 120);
            h = uniform(MIN_HEIGHT, 120);
        } else {
            w = uniform(MIN_WIDTH, SCREEN_WIDTH);
            h = uniform(MIN_HEIGHT, SCREEN_HEIGHT);
        }
        x.resize(window, w, h);
        ++resizes;
    }

    // The same state each time memory is measured: no button held, the
    // start-up size, the pointer still, a few frames drawn. The smallest
    // reading over three seconds, so that passing allocations do not count:
    // a frame's, and the GL driver's for a shot in flight and the bubbles it
    // sent falling, which the program gives back within a second of their
    // end.
    long settledResidentKiB() {
        // Asked again every half second: an "f" sent just before may reach
        // the game after the request and take the window to full screen.
        const auto deadline = Clock::now() + milliseconds(20000);
        auto askAgain = Clock::now();
        while (!(where().width == 400 && where().height == 600)) {
            if (Clock::now() > deadline) fail("the window did not take 400 x 600");
            if (Clock::now() >= askAgain) {
                x.resize(window, 400, 600);
                askAgain = Clock::now() + milliseconds(500);
            }
            usleep(10000);
        }
        long least = -1;
        for (int i = 0; i < 60; ++i) {
            usleep(50000);
            check();
            const long kib = residentKiB(game.pid());
            if (least < 0 || kib < least) least = kib;
        }
        return least;
    }
};

// The pointer gliding over the window as a hand moves a mouse: a few pixels
// each event, in a direction that turns now and then, across the window and
// a margin around it, so that it leaves and enters the window every few
// seconds. Every event goes to a new position, so each one inside the window
// reaches the program as a motion event.
struct Glide {
    static constexpr int MARGIN = 40;
    Rect window;
    int loX = 0, loY = 0, hiX = 0, hiY = 0;  // the glide's bounds, in window coordinates
    int px = 0, py = 0, vx = 2, vy = 1;

    void start(const Rect& r) {
        window = r;
        loX = std::max(-MARGIN, -r.x);
        loY = std::max(-MARGIN, -r.y);
        hiX = std::min(r.width - 1 + MARGIN, SCREEN_WIDTH - 1 - r.x);
        hiY = std::min(r.height - 1 + MARGIN, SCREEN_HEIGHT - 1 - r.y);
        px = r.width / 2;
        py = r.height / 2;
    }

    bool inside() const { return px >= 0 && py >= 0 && px < window.width && py < window.height; }

    void next(Soak& soak) {
        if (soak.chance(0.002)) {
            vx = soak.uniform(-4, 4);
            vy = soak.uniform(-4, 4);
            if (vx == 0 && vy == 0) vx = 1;
        }
        if (px + vx < loX || px + vx > hiX) vx = -vx;
        if (py + vy < loY || py + vy > hiY) vy = -vy;
        px += vx;
        py += vy;
        XTestFakeMotionEvent(soak.x.display(), DefaultScreen(soak.x.display()), window.x + px,
                             window.y + py, CurrentTime);
    }
};

std::vector<KeyCode> keysButQuit(Display* d) {
    int lo = 0, hi = 0;
    XDisplayKeycodes(d, &lo, &hi);
    int perCode = 0;
    KeySym* map = XGetKeyboardMapping(d, static_cast<KeyCode>(lo), hi - lo + 1, &perCode);
    std::vector<KeyCode> keys;
    for (int code = lo; code <= hi; ++code) {
        bool any = false, quits = false;
        for (int i = 0; i < perCode; ++i) {
            const KeySym s = map[(code - lo) * perCode + i];
            if (s == NoSymbol) continue;
            any = true;
            quits = quits || s == XK_q || s == XK_Q || s == XK_Escape;
        }
        if (any && !quits) keys.push_back(static_cast<KeyCode>(code));
    }
    XFree(map);
    return keys;
}

// What the player does in the constant-pointer soak, besides the gliding
// pointer: a left click every second or two, now and then held for a drag,
// and a key every few seconds ("t", "r", an arrow key or a key that does
// nothing; not "f", so that the window keeps its size and the figures of
// every minute compare).
struct PlayerPace {
    Soak& soak;
    std::vector<KeyCode> keys;
    Clock::time_point nextClick, nextKey, release;
    bool held = false;

    PlayerPace(Soak& s, Clock::time_point now) : soak(s) {
        Display* d = soak.x.display();
        const KeyCode full = XKeysymToKeycode(d, XK_f);
        for (const KeyCode code : soak.keys)
            if (code != full) keys.push_back(code);
        for (int i = 0; i < 4; ++i) {  // the keys that act, more often than the others
            keys.push_back(XKeysymToKeycode(d, XK_t));
            keys.push_back(XKeysymToKeycode(d, XK_r));
        }
        nextClick = now + milliseconds(soak.uniform(500, 2000));
        nextKey = now + milliseconds(soak.uniform(2000, 8000));
    }

    // Clicks and keys go to the game only while the pointer is inside its
    // window (with no window manager the keyboard focus follows the pointer);
    // a button held when the pointer leaves is released outside, as a drag
    // out of the window would.
    void at(Clock::time_point now, bool inside) {
        if (held && now >= release) {
            XTestFakeButtonEvent(soak.x.display(), 1, False, CurrentTime);
            held = false;
        }
        if (!inside) return;
        if (!held && now >= nextClick) {
            XTestFakeButtonEvent(soak.x.display(), 1, True, CurrentTime);
            held = true;
            release = now + milliseconds(soak.chance(0.2) ? soak.uniform(200, 1500) : soak.uniform(40, 120));
            nextClick = release + milliseconds(soak.uniform(500, 2000));
            ++soak.clicks;
        }
        if (!held && now >= nextKey) {
            soak.press(keys[soak.uniform(0, static_cast<int>(keys.size()) - 1)]);
            nextKey = now + milliseconds(soak.uniform(2000, 8000));
            ++soak.keyPresses;
        }
    }
};

// The GL driver compiles code for each new kind of frame the first time it
// draws one, and keeps it. A player's game comes to them all sooner or later;
// the constant-pointer soak shows the costly ones in its first minute, so
// that the figures after it compare like with like: the targeting aid on and
// off, a game lost to shots straight up, its end screen, and "r". A run that
// compares no memory goes straight to the gliding pointer.
void showEveryKindOfFrame(Soak& soak, milliseconds patience) {
    XClient& x = soak.x;
    const Rect r = soak.where();
    const auto corner = [&] { return x.capture(soak.window).at(2, 2); };
    const auto waitFor = [&](const std::function<bool()>& done, const char* what) {
        const auto deadline = Clock::now() + patience;
        while (!done()) {
            if (Clock::now() > deadline) fail(std::string("the soak's opening: ") + what);
            soak.check();
            usleep(20000);
        }
    };
    // Nothing moves any more: the shot has settled and what it removed has
    // fallen out of the window.
    const auto still = [&] {
        const Image before = x.capture(soak.window);
        usleep(250000);
        return x.capture(soak.window).pixels == before.pixels;
    };
    x.movePointer(r.x + r.width / 2, r.y + 10);
    waitFor([&] { return corner() == Rgb{255, 255, 255}; }, "the first frame never showed");
    for (const KeySym k : {XK_t, XK_t}) {
        soak.press(XKeysymToKeycode(x.display(), k));
        x.sync();
        usleep(300000);
    }
    const auto deadline = Clock::now() + patience;
    while (corner() != Rgb{0, 0, 0}) {
        if (Clock::now() > deadline) fail("the soak's opening: shots straight up never lost the game");
        x.click(1);
        waitFor(still, "a shot never settled");
    }
    soak.press(XKeysymToKeycode(x.display(), XK_r));
    x.sync();
    waitFor([&] { return corner() == Rgb{255, 255, 255}; }, "\"r\" did not start a new game");
}

long secondsSince(Clock::time_point t) {
    return static_cast<long>(std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - t).count());
}
}  // namespace

int run(int argc, char** argv) {
    double rate = 0;  // motion events a second; 0: the random input
    bool checked = false;
    for (;;) {
        if (argc > 2 && std::string(argv[1]) == "--pointer") {
            rate = std::atof(argv[2]);
            argc -= 2;
            argv += 2;
        } else if (argc > 1 && std::string(argv[1]) == "--checked") {
            checked = true;
            --argc;
            ++argv;
        } else {
            break;
        }
    }
    if (argc < 2 || std::atof(argv[1]) <= 0 || rate < 0) {
        std::fprintf(stderr, "usage: soak_driver [--pointer RATE] [--checked] MINUTES [SEED [PROGRAM [ARG...]]]\n");
        return 2;
    }
    const bool pointer = rate > 0;
    const double minutes = std::atof(argv[1]);
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atol(argv[2])) : std::random_device{}();
    const std::string program = argc > 3 ? argv[3] : gameProgram();
    const std::vector<std::string> args(argv + std::min(argc, 4), argv + argc);
    const auto length = milliseconds(static_cast<long>(minutes * 60000));
    const auto warmUp = milliseconds(60000);
    // Under a memory checker the process's memory is the checker's, and it
    // does its work when the program ends.
    const bool measured = length > warmUp && !checked;
    const auto patience = milliseconds(checked ? 180000 : 20000);

    XvfbServer server(SCREEN_WIDTH, SCREEN_HEIGHT);
    Program game(program, server.display(), args);
    XClient x(server.display());

    XWindow window = 0;
    const auto shown = Clock::now() + patience;
    while ((window = x.findWindow(TITLE)) == 0) {
        if (Clock::now() > shown) fail("the window never showed; standard error: " + game.err());
        usleep(10000);
    }

    Soak soak{x, game, window, std::mt19937(seed), keysButQuit(x.display())};
    unsigned char map[256];
    soak.buttons = XGetPointerMapping(x.display(), map, sizeof map);
    // Which game, since BUBBLE_SHOOTER_PROGRAM may name one other than the build's.
    std::printf("soak: %s\n", program.c_str());
    if (pointer)
        std::printf("soak: %.1f min, seed %u, the pointer at %.0f motion events a second with clicks "
                    "and keys at a player's pace",
                    minutes, seed, rate);
    else
        std::printf("soak: %.1f min, seed %u, %zu keys, buttons 1 to %d", minutes, seed, soak.keys.size(),
                    soak.buttons);
    std::printf(checked ? "; the program runs under a memory checker, which judges its memory\n"
                        : "; memory is what the program allocates (heap and anonymous mappings)\n");

    const auto start = Clock::now();
    if (pointer && measured) showEveryKindOfFrame(soak, patience);
    long baseline = -1, highest = 0, motions = 0, motionsThisMinute = 0, insideThisMinute = 0;
    // The settled readings, and where the memory lay at the first reading of
    // the second half, to say where it grew when it grew too fast.
    std::vector<MemoryReading> readings;
    std::map<std::string, long> halfwayMaps;
    const auto read = [&](long kib) {
        const double at = std::chrono::duration<double>(Clock::now() - start).count() / 60;
        readings.push_back({at, kib});
        if (halfwayMaps.empty() && at >= minutes / 2) halfwayMaps = residentByMapping(game.pid());
    };
    auto nextNote = start + milliseconds(60000);
    // A reading between the minutes' too, for more of them in the fit.
    auto nextHalfMinute = start + milliseconds(90000);
    auto nextCheck = start;
    Glide glide;
    glide.start(soak.where());
    const auto gliding = Clock::now();
    PlayerPace player(soak, start);
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / (pointer ? rate : 1)));
    auto nextMotion = start;
    while (Clock::now() - start < length) {
        if (measured && baseline < 0 && Clock::now() - start >= warmUp) {
            if (player.held) player.at(player.release, false);  // no button held while measuring
            baseline = soak.settledResidentKiB();
            read(baseline);
            std::printf("soak: resident %ld KiB after %ld s, settled\n", baseline,
                        static_cast<long>(std::chrono::duration_cast<std::chrono::seconds>(warmUp).count()));
            nextMotion = Clock::now();
        }
        const auto now = Clock::now();
        if (pointer) {
            // The motion events due by now, in one batch; a server that
            // falls behind is not flooded with a backlog afterwards.
            if (now - nextMotion > milliseconds(100)) nextMotion = now;
            for (; nextMotion <= now; nextMotion += period) {
                glide.next(soak);
                ++motions;
                ++motionsThisMinute;
                insideThisMinute += glide.inside();
            }
            player.at(now, glide.inside());
            x.sync();
            ++soak.actions;
        } else {
            soak.step();
        }
        if (now >= nextCheck) {
            soak.check();
            highest = std::max(highest, residentKiB(game.pid()));
            nextCheck = now + milliseconds(pointer ? 200 : 20);
        }
        if (measured && baseline >= 0 && now >= nextHalfMinute && now < nextNote) {
            if (player.held) player.at(player.release, false);
            const long kib = soak.settledResidentKiB();
            read(kib);
            std::printf("soak: %5.1f min, resident %ld KiB (%+ld KiB since the first minute)\n",
                        readings.back().minutes, kib, kib - baseline);
            std::fflush(stdout);
            nextMotion = Clock::now();
            nextHalfMinute += milliseconds(60000);
        }
        if (now >= nextNote) {
            std::printf("soak: %3ld min", secondsSince(start) / 60);
            if (!checked) {
                // Settled at 400 x 600 like the figures compared, once a
                // minute is measured.
                if (player.held) player.at(player.release, false);
                const long kib = measured ? soak.settledResidentKiB() : residentKiB(game.pid());
                if (measured) read(kib);
                nextMotion = Clock::now();
                std::printf(", resident %ld KiB", kib);
                if (baseline >= 0) std::printf(" (%+ld KiB since the first minute)", kib - baseline);
                std::printf(", whole process private dirty %ld KiB", privateDirtyKiB(game.pid()));
            }
            if (pointer)
                std::printf(", %ld motion events in the minute (%ld inside the window)", motionsThisMinute,
                            insideThisMinute);
            std::printf("\n");
            std::fflush(stdout);
            motionsThisMinute = insideThisMinute = 0;
            nextNote += milliseconds(60000);
        }
        if (pointer) {
            const auto wait = nextMotion - Clock::now();
            if (wait > Clock::duration::zero())
                usleep(static_cast<useconds_t>(std::chrono::duration_cast<std::chrono::microseconds>(wait).count()));
        } else {
            usleep(500);
        }
    }
    if (player.held) player.at(player.release, false);
    soak.check();
    const long settled = soak.settledResidentKiB();
    const long final = measured ? settled : residentKiB(game.pid());
    if (measured) read(final);
    const auto finalMaps = residentByMapping(game.pid());
    const Growth growth = secondHalfGrowth(readings, minutes);
    const long wholeRss = statusKiB(game.pid(), "VmRSS");

    // Quit as a player would: the program must end at once with status 0.
    // Caps Lock, a latched modifier or another group from the random keys
    // would turn the "q" into something else; the focus is made explicit
    // so the key cannot go astray.
    XkbLockModifiers(x.display(), XkbUseCoreKbd, 0xFF, 0);
    XkbLatchModifiers(x.display(), XkbUseCoreKbd, 0xFF, 0);
    XkbLockGroup(x.display(), XkbUseCoreKbd, 0);
    XSetInputFocus(x.display(), window, RevertToPointerRoot, CurrentTime);
    soak.key(XKeysymToKeycode(x.display(), XK_q), false);
    const auto status = game.waitForExit(patience);

    if (pointer)
        std::printf("soak: %ld motion events (%.0f a second), %ld clicks, %ld keys\n", motions,
                    motions / std::chrono::duration<double>(Clock::now() - gliding).count(), soak.clicks,
                    soak.keyPresses);
    else
        std::printf("soak: %ld actions: %ld pointer moves, %ld drags, %ld clicks, %ld keys, "
                    "%ld \"f\", %ld resizes\n",
                    soak.actions, soak.moves, soak.drags, soak.clicks, soak.keyPresses,
                    soak.fullScreens, soak.resizes);
    if (measured)
        std::printf("soak: resident %ld KiB at the end (%+ld KiB since the first minute), at most %ld KiB "
                    "on the way; with library files %ld KiB\n",
                    final, final - baseline, highest, wholeRss);
    if (growth.judged)
        std::printf("soak: growth over the second half, the slower of its two quarters' through %zu "
                    "readings: %+.1f KiB a minute (the limit is %.0f)\n",
                    growth.readings, growth.kibPerMinute, GROWTH_LIMIT_KIB_PER_MINUTE);
    else if (measured)
        std::printf("soak: memory not judged: too few readings in the run's second half for a slope\n");
    else if (!checked)
        std::printf("soak: resident %ld KiB at the end, at most %ld KiB on the way (not compared: "
                    "the run is not longer than its first minute)\n",
                    final, highest);
    if (!status) fail("\"q\" did not end the program");
    if (*status != 0)
        fail("\"q\" ended the program with status " + std::to_string(*status) +
             "; its standard error: " + game.err());
    if (!game.err().empty()) fail("the program wrote to standard error: " + game.err());
    if (growth.judged && growth.kibPerMinute >= GROWTH_LIMIT_KIB_PER_MINUTE) {
        std::printf("soak: where it grew over the second half:\n");
        printGrowth(halfwayMaps, finalMaps);
        char why[160];
        std::snprintf(why, sizeof why, "resident memory still grew by %.1f KiB a minute through the second half, the limit is %.0f",
                      growth.kibPerMinute, GROWTH_LIMIT_KIB_PER_MINUTE);
        fail(why);
    }
    std::printf("soak: passed\n");
    return 0;
}

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "soak failed: %s\n", e.what());
        return 1;
    }
}
