#pragma once
// How fast the soaked program's memory still grows over the run's second
// half, so that a cache the GL driver or the allocator fills once, early on,
// is not taken for a leak.
#include <cstddef>
#include <vector>

struct MemoryReading {
    double minutes;  // since the soak began
    long kib;
};

struct Growth {
    std::size_t readings = 0;  // those of the second half
    // Fewer than three readings, or readings less than two minutes apart,
    // are too few for a slope to mean anything.
    bool judged = false;
    double kibPerMinute = 0;
};

// The slope, in KiB a minute, through the readings taken at or after half of
// RUN_MINUTES: the median of the slopes between every two of them (the
// Theil-Sen estimate), which one reading off the line, as when the heap's
// top moves by a few pages just before it is read, does not tip.
Growth secondHalfGrowth(const std::vector<MemoryReading>& readings, double runMinutes);
