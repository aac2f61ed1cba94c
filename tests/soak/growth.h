#pragma once
// How fast the soaked program's memory still grows: a straight line fitted
// to the readings of the run's second half, so that a cache the GL driver
// or the allocator fills once, early on, is not taken for a leak.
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

// The slope of the least-squares line through the readings taken at or
// after half of RUN_MINUTES.
Growth secondHalfGrowth(const std::vector<MemoryReading>& readings, double runMinutes);
