#pragma once
// Plays a game from bytes: each operation is one thing the shell can do to
// the game (a change of window size, a pointer position, a click, frames of
// time, a new game, the targeting aid), decoded from the bytes in turn. The
// game's invariants are checked after every operation; a broken one prints
// what broke and aborts.
#include <cstddef>
#include <cstdint>

// How many operations of each kind have been played, over all inputs.
struct OpCounts {
    std::uint64_t layouts = 0;
    std::uint64_t aims = 0;
    std::uint64_t fires = 0;
    std::uint64_t updates = 0;
    std::uint64_t resets = 0;
    std::uint64_t toggles = 0;
    std::uint64_t probes = 0;

    std::uint64_t total() const {
        return layouts + aims + fires + updates + resets + toggles + probes;
    }
};

void playOps(const std::uint8_t* data, std::size_t size, OpCounts& counts);
