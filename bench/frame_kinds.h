#pragma once
// The kinds of frame the frame benchmarks time, each a way to play the one
// global game (app/shell.h) from a start the same in every block.
#include <functional>

// How its game starts, and the model's step before each frame; a step that
// returns false has ended the block.
struct FrameKind {
    const char* name;
    std::function<void()> start;
    std::function<bool()> step;
    bool wholeRun;  // a block is the whole of one run of steps, however long
};

// The start-of-game board with the targeting aid on and the aim sweeping, a
// bubble in flight across it, a bubble landing in every frame, and every
// frame of a large group falling out of the window.
extern const FrameKind FRAME_KINDS[4];
