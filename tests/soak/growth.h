#pragma once
// Whether the soaked program's memory still grows at the end of the run: a
// leak goes on growing to the end, while a cache that the GL driver or the
// allocator fills once, early or late, steps up and stays.
#include <cstddef>
#include <vector>

struct MemoryReading {
    double minutes;  // since the soak began
    long kib;
};

struct Growth {
    std::size_t readings = 0;  // those of the second half
    // Each quarter needs four readings or more, over a minute and a half or
    // more, for its slope to mean anything: with a reading every half minute,
    // runs shorter than about seven minutes are not judged.
    bool judged = false;
    double kibPerMinute = 0;
};

// The growth, in KiB a minute, over the second half of a run of RUN_MINUTES:
// the slower of the slopes through its two quarters, each the median of the
// slopes between every two of its readings (the Theil-Sen estimate). A leak
// grows through both; a step that lies within one quarter, or between them,
// leaves the other level; and one reading off the line tips neither.
Growth secondHalfGrowth(const std::vector<MemoryReading>& readings, double runMinutes);
