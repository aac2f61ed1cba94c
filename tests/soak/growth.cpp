// The slope of the soaked program's memory over the run's second half.
#include "tests/soak/growth.h"

#include <algorithm>

Growth secondHalfGrowth(const std::vector<MemoryReading>& readings, double runMinutes) {
    std::vector<MemoryReading> half;
    for (const MemoryReading& r : readings)
        if (r.minutes >= runMinutes / 2) half.push_back(r);
    Growth growth;
    growth.readings = half.size();
    if (half.size() < 3) return growth;
    const auto [first, last] = std::minmax_element(
        half.begin(), half.end(), [](const MemoryReading& a, const MemoryReading& b) { return a.minutes < b.minutes; });
    if (last->minutes - first->minutes < 2) return growth;
    std::vector<double> slopes;
    for (std::size_t i = 0; i < half.size(); ++i)
        for (std::size_t j = i + 1; j < half.size(); ++j)
            if (half[j].minutes != half[i].minutes)
                slopes.push_back(static_cast<double>(half[j].kib - half[i].kib) / (half[j].minutes - half[i].minutes));
    const std::size_t middle = slopes.size() / 2;
    std::nth_element(slopes.begin(), slopes.begin() + static_cast<std::ptrdiff_t>(middle), slopes.end());
    growth.kibPerMinute = slopes[middle];
    if (slopes.size() % 2 == 0) {
        const double below = *std::max_element(slopes.begin(), slopes.begin() + static_cast<std::ptrdiff_t>(middle));
        growth.kibPerMinute = (growth.kibPerMinute + below) / 2;
    }
    growth.judged = true;
    return growth;
}
