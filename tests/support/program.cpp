/*
 * Runs a program as a child process and gathers what it writes through two pipes that the parent
 * reads without blocking. The constructor forks and execs; no thread works in the background, so
 * output and exit status are picked up only while a method is called. Those calls go through
 * drain(), which empties the pipes into two strings, and reap(), which stores the exit status
 * once.
 */
#include "tests/support/program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

// The variable is read once, at the first call; an empty value counts as unset.
const std::string& gameProgram() {
    static const std::string program = [] {
        const char* named = std::getenv("BUBBLE_SHOOTER_PROGRAM");
        return std::string(named && *named ? named : BUBBLE_SHOOTER_BUILT);
    }();
    return program;
}

Program::Program(const std::string& path, const std::string& display,
                 const std::vector<std::string>& args,
                 const std::vector<std::pair<std::string, std::string>>& environment) {
    // Asked here, not found out from the child's exit status: a mistyped
    // BUBBLE_SHOOTER_PROGRAM then fails every test with its name, not with a
    // window that never came.
    if (access(path.c_str(), X_OK) != 0)
        throw std::runtime_error("cannot run " + path + ": " + std::strerror(errno));
    int out[2];
    int err[2];
    if (pipe(out) != 0) throw std::runtime_error("pipe failed");
    if (pipe(err) != 0) {
        close(out[0]);
        close(out[1]);
        throw std::runtime_error("pipe failed");
    }
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(path.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
        const int devnull = open("/dev/null", O_RDONLY);
        dup2(devnull, 0);
        dup2(out[1], 1);
        dup2(err[1], 2);
        close(out[0]);
        close(err[0]);
        // These two come before the caller's variables, so that an entry for DISPLAY or GDK_SCALE
        // in `environment` wins.
        setenv("DISPLAY", display.c_str(), 1);
        unsetenv("GDK_SCALE");
        for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
        execv(path.c_str(), argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and stdio buffers copied
        // from the parent, which would otherwise run and flush twice.
        _exit(127);
    }
    // While the parent held a write end open, its reads would never see the end of the output.
    close(out[1]);
    close(err[1]);
    outFd_ = out[0];
    errFd_ = err[0];
    // drain() reads until read() gives nothing more; on a blocking pipe that last read would hang.
    fcntl(outFd_, F_SETFL, O_NONBLOCK);
    fcntl(errFd_, F_SETFL, O_NONBLOCK);
}

Program::~Program() {
    stop();
    if (outFd_ >= 0) close(outFd_);
    if (errFd_ >= 0) close(errFd_);
}

// Reads what is waiting on either pipe, for up to timeoutMs when nothing is;
// the pipes must not fill, or a chatty program would block on its writes.
void Program::drain(int timeoutMs) {
    pollfd fds[2] = {{outFd_, POLLIN, 0}, {errFd_, POLLIN, 0}};
    std::string* into[2] = {&out_, &err_};
    if (poll(fds, 2, timeoutMs) <= 0) return;
    for (int i = 0; i < 2; ++i) {
        if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
        char buf[4096];
        ssize_t n;
        while ((n = read(fds[i].fd, buf, sizeof buf)) > 0) into[i]->append(buf, static_cast<size_t>(n));
    }
}

void Program::reap(int options) {
    // A child can be waited for once, so a stored status ends the matter; a pid of -1 would make
    // waitpid take any child.
    if (status_ || pid_ <= 0) return;
    int status = 0;
    pid_t r;
    do {
        r = waitpid(pid_, &status, options);
    } while (r < 0 && errno == EINTR);
    // With WNOHANG, 0 means that the child still runs, and the status stays unset.
    if (r != pid_) return;
    if (WIFEXITED(status))
        status_ = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        status_ = 128 + WTERMSIG(status);
}

bool Program::running() {
    drain(0);
    reap(WNOHANG);
    return !status_;
}

std::optional<int> Program::waitForExit(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (running() && std::chrono::steady_clock::now() < deadline) drain(10);
    // Whatever it wrote just before it ended is still in the pipes.
    if (status_) drain(0);
    return status_;
}

void Program::stop() {
    // running() reaps a child that has ended, so no signal goes to a process id that may already
    // belong to another process.
    if (!running()) return;
    kill(pid_, SIGTERM);
    if (waitForExit(std::chrono::seconds(2))) return;
    kill(pid_, SIGKILL);
    reap(0);
}

const std::string& Program::out() {
    drain(0);
    return out_;
}

const std::string& Program::err() {
    drain(0);
    return err_;
}
