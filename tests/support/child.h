#pragma once
// Ending a helper process the tests started themselves (an X server, a window
// manager), by its process id and no other way.
#include <sys/types.h>

// Asks it to end (SIGTERM), waits up to two seconds, then kills it (SIGKILL);
// either way it is reaped. Does nothing for a pid of 0 or less.
void stopChild(pid_t pid);
