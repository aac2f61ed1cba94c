#pragma once
// Reports "Error: " and the message on standard error and ends the process
// with status 1; the at-exit handlers (the game's destructor among them) run.
[[noreturn]] void fatalError(const char* message);
// Ends the process with that status as exit does, the at-exit handlers
// run; in a browser, where exit would return to the page's frame loop, the
// frames and the input stop too.
[[noreturn]] void endProcess(int status);
