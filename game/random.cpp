#include "game/random.h"

#include "game/board.h"

namespace {
// Constant-initialised, so it is ready before the global game is constructed
// during static initialisation.
std::uint32_t state = 1;
}  // namespace

int randomValue() {
    state = state * 1103515245u + 12345u;
    return static_cast<int>((state >> 16) & 0x7FFFu);
}

int randomColour() { return randomValue() * BUBBLE_COLOURS / (RANDOM_MAX + 1) + 1; }

std::uint32_t randomState() { return state; }

void setRandomState(std::uint32_t s) { state = s; }
