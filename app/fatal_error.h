#pragma once
// Reports "Error: " and the message on standard error and ends the process
// with status 1; the at-exit handlers (the game's destructor among them) run.
[[noreturn]] void fatalError(const char* message);
