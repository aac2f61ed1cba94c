#include "app/fatal_error.h"

#include <cstdlib>
#include <iostream>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>
#endif

void fatalError(const char* message) {
    std::cerr << "Error: " << message << std::endl;
    endProcess(1);
}

void endProcess(int status) {
#ifdef __EMSCRIPTEN__
    // The page's events would go on calling into a program that has ended.
    emscripten_html5_remove_all_event_listeners();
    emscripten_cancel_main_loop();
    emscripten_force_exit(status);
#endif
    std::exit(status);
}
