#pragma once
// The real executable as a child process: started with DISPLAY set, its
// standard output and standard error collected, its exit status waited for
// with a deadline, and killed by its process id if a test leaves it running.
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The game that the end-to-end tests and the soak start: the one that the
// environment variable BUBBLE_SHOOTER_PROGRAM names (an installed game, a
// build of an older commit, a Windows build behind a launcher), or else the
// one this build made.
const std::string& gameProgram();

class Program {
public:
    // Starts `path` with `args` on the X display `display`, and the
    // environment variables `environment` set, name and value; throws
    // std::runtime_error when it cannot be started, a path that is no
    // executable file among them. GDK_SCALE, which the
    // desktop running the tests may set, is unset unless given.
    Program(const std::string& path, const std::string& display,
            const std::vector<std::string>& args = {},
            const std::vector<std::pair<std::string, std::string>>& environment = {});
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    pid_t pid() const { return pid_; }

    // Whether it is still running (reaps it if it has ended).
    bool running();
    // Waits until it ends or the timeout passes. The exit status when it
    // exited, 128 + the signal number when a signal ended it, nothing when it
    // is still running.
    std::optional<int> waitForExit(std::chrono::milliseconds timeout);
    // Ends it (SIGTERM, then SIGKILL) if it still runs.
    void stop();

    // Everything it wrote so far.
    const std::string& out();
    const std::string& err();

private:
    void drain(int timeoutMs);
    void reap(int options);

    pid_t pid_ = -1;
    int outFd_ = -1;
    int errFd_ = -1;
    std::string out_;
    std::string err_;
    std::optional<int> status_;
};
