#include "app/fatal_error.h"

#include <cstdlib>
#include <iostream>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

void fatalError(const char* message) {
    std::cerr << "Error: " << message << std::endl;
    endProcess(1);
}

void endProcess(int status) {
#ifdef __EMSCRIPTEN__
    // In a browser exit alone returns to the page's frame loop, which goes
    // on; ending the runtime stops it and takes away the page's event
    // listeners, and the page says that the game has ended (Module.onExit).
    emscripten_force_exit(status);
#endif
    std::exit(status);
}
