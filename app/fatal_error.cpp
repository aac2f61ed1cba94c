/*
 * Flushes the message before std::exit starts the at-exit handlers.
 */
#include "app/fatal_error.h"

#include <cstdlib>
#include <iostream>

void fatalError(const char* message) {
    std::cerr << "Error: " << message << std::endl;
    std::exit(1);
}
