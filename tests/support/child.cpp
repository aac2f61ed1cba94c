/*
 * Polls for the exit every 10 ms, 200 times, before the SIGKILL that no process can ignore.
 */
#include "tests/support/child.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

void stopChild(pid_t pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) return;
        usleep(10000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}
