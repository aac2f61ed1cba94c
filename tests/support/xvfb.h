#pragma once
// A private X server for the tests that need a display: Xvfb on a display
// number it picks itself (-displayfd), stopped by its process id.
#include <sys/types.h>

#include <string>

class XvfbServer {
public:
    // Starts Xvfb with one screen of the given size; throws std::runtime_error
    // when it does not come up within a few seconds.
    explicit XvfbServer(int screenWidth = 1280, int screenHeight = 1024);
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    // The display name, ":N".
    const std::string& display() const { return display_; }
    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};
