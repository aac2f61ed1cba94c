#pragma once
// The one random generator of the game. It is never seeded, so every run
// draws the same sequence and a game can be replayed draw for draw; the same
// arithmetic on every platform keeps a board identical everywhere.
#include <cstdint>

constexpr int RANDOM_MAX = 32767;

// The next value, 0 to RANDOM_MAX.
int randomValue();

// One value mapped onto the bubble colours 1 to BUBBLE_COLOURS in as many
// equal bands.
int randomColour();

// The generator's state, for tests that replay or check a sequence of draws.
std::uint32_t randomState();
void setRandomState(std::uint32_t state);
