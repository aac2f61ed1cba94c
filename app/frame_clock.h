#pragma once
// The arithmetic of the frame clock, free of GLUT so tests can call it.
#include <cstdint>

// Stamps wrap every 2^20 seconds.
constexpr std::int32_t STAMP_WRAP_MS = 1048576000;
constexpr double MAX_FRAME_STEP = 0.1;

// A millisecond stamp from a wall-clock reading: the low 20 bits of the
// seconds since the epoch, times 1000, plus the milliseconds 0 to 999.
std::int32_t clockStamp(std::int64_t seconds, int milliseconds);
// A stamp of the wall clock now.
std::int32_t stampNow();
// The frame step in seconds between two stamps, across the wrap, capped at
// MAX_FRAME_STEP.
double frameStep(std::int32_t lastStamp, std::int32_t stamp);
