#include "tests/support/window_manager.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "tests/support/child.h"
#include "tests/support/x_client.h"

namespace {
// Whether a window manager runs on the display: the root names a window that
// names itself, and the hints it supports include full screen.
bool managing(XClient& x) {
    const auto check = x.property(x.root(), "_NET_SUPPORTING_WM_CHECK");
    if (check.size() != 1 || x.property(static_cast<XWindow>(check[0]), "_NET_SUPPORTING_WM_CHECK") != check)
        return false;
    const auto hints = x.property(x.root(), "_NET_SUPPORTED");
    return std::count(hints.begin(), hints.end(), x.atom("_NET_WM_STATE_FULLSCREEN")) == 1;
}
}  // namespace

WindowManager::WindowManager(const std::string& display) {
    char folder[] = "/tmp/bubble-wm-XXXXXX";
    if (!mkdtemp(folder)) throw std::runtime_error("cannot make a folder for the window manager");
    folder_ = folder;
    const std::string config = folder_ + "/config", cache = folder_ + "/cache";
    // openbox says it manages the screen (what managing() reads) before it
    // reads its settings and loads its theme's fonts, which takes it a while
    // on a system without a font cache. A window shown in that time has its
    // map request read into openbox's own queue while openbox takes on the
    // windows already there, and its main loop, which wakes only for new
    // data on the connection, does not look there: the window stays unmapped
    // until another client's event happens to reach openbox, and the program
    // waits in glutCreateWindow, which returns once the window is shown. Its
    // start-up command openbox runs after that, right before its main loop,
    // and a desktop session starts its programs the same way; so the test
    // starts the program only once the command has run.
    const std::string started = folder_ + "/started";
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
        const int devnull = open("/dev/null", O_RDWR);
        dup2(devnull, 0);
        dup2(devnull, 1);
        dup2(devnull, 2);
        setenv("DISPLAY", display.c_str(), 1);
        setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        setenv("XDG_CACHE_HOME", cache.c_str(), 1);
        const std::string command = "touch " + started;
        execlp("openbox", "openbox", "--sm-disable", "--startup", command.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }

    try {
        XClient x(display);
        // Long enough for a first start that builds the font cache while
        // other tests run beside it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!std::filesystem::exists(started) || !managing(x)) {
            if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
                pid_ = -1;
                throw std::runtime_error("openbox ended at once (is it installed?)");
            }
            if (std::chrono::steady_clock::now() > deadline)
                throw std::runtime_error("openbox did not take over the screen within a minute");
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    } catch (...) {
        stop();
        throw;
    }
}

WindowManager::~WindowManager() { stop(); }

void WindowManager::crash() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

void WindowManager::stop() {
    stopChild(pid_);
    pid_ = -1;
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}
