#pragma once
// A real window manager on a test's private X server: Debian's openbox with
// the settings a fresh install gives it. It gets folders of its own for
// settings and cache, so a developer's own openbox settings play no part and
// nothing is written to their home. Stopped by its process id.
#include <sys/types.h>

#include <string>

class WindowManager {
public:
    // Starts it on `display` and waits until it has started up, ready to
    // take on a new window, manages the screen and says it takes windows to
    // full screen itself, as freeglut asks at start-up; throws
    // std::runtime_error when it does not come up.
    explicit WindowManager(const std::string& display);
    ~WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    pid_t pid() const { return pid_; }
    // Ends it with SIGKILL, as a crash would: it cleans nothing up, and its
    // properties stay on the root window while a client keeps the server up.
    void crash();

private:
    void stop();

    pid_t pid_ = -1;
    std::string folder_;
};
