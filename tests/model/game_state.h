#pragma once
// Whole-game checks shared by the tests: field-for-field comparison, a hash
// of everything a game holds, and control over the generator's next value.
#include <gtest/gtest.h>

#include <cstdint>

#include "game/game.h"

// Every field of the two games equal, the grid cell for cell (marks
// included) and the falling bubbles one for one; the message names the
// fields that differ.
::testing::AssertionResult sameGame(const Game& expected, const Game& actual);

// A hash of every field of the game and of the generator's state: doubles by
// their bits, so any change to arithmetic or to the order of draws shows.
std::uint64_t stateHash(const Game& game);

// The generator's state after one more draw from `state`.
std::uint32_t nextState(std::uint32_t state);
// Sets the generator so that its next value is `value` (0 to 32767).
void primeNextValue(int value);
