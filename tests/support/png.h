#pragma once
// Writes a captured window as a PNG file, for the README's screenshot and for
// looking at what a failing end-to-end test saw.
#include <string>

#include "tests/support/x_client.h"

// Throws std::runtime_error when the file cannot be written.
void writePng(const Image& image, const std::string& path);
