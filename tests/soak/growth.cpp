// How fast the soaked program's memory still grows over the run's second half.
#include "tests/soak/growth.h"

#include <algorithm>
#include <optional>

namespace {
// The median slope between every two readings taken from FROM to TO
// minutes; none when they are too few or too close.
std::optional<double> medianSlope(const std::vector<MemoryReading>& readings, double from, double to) {
    std::vector<MemoryReading> span;
    for (const MemoryReading& r : readings)
        if (r.minutes >= from && r.minutes <= to) span.push_back(r);
    if (span.size() < 4) return std::nullopt;
    const auto [first, last] = std::minmax_element(
        span.begin(), span.end(), [](const MemoryReading& a, const MemoryReading& b) { return a.minutes < b.minutes; });
    if (last->minutes - first->minutes < 1.5) return std::nullopt;
    std::vector<double> slopes;
    for (std::size_t i = 0; i < span.size(); ++i)
        for (std::size_t j = i + 1; j < span.size(); ++j)
            if (span[j].minutes != span[i].minutes)
                slopes.push_back(static_cast<double>(span[j].kib - span[i].kib) / (span[j].minutes - span[i].minutes));
    std::sort(slopes.begin(), slopes.end());
    const std::size_t middle = slopes.size() / 2;
    return slopes.size() % 2 ? slopes[middle] : (slopes[middle - 1] + slopes[middle]) / 2;
}
}  // namespace

Growth secondHalfGrowth(const std::vector<MemoryReading>& readings, double runMinutes) {
    Growth growth;
    for (const MemoryReading& r : readings) growth.readings += r.minutes >= runMinutes / 2;
    // A reading where the quarters meet counts in both.
    const double between = runMinutes * 3 / 4;
    const auto third = medianSlope(readings, runMinutes / 2, between);
    const auto fourth = medianSlope(readings, between, runMinutes);
    if (!third || !fourth) return growth;
    growth.judged = true;
    growth.kibPerMinute = std::min(*third, *fourth);
    return growth;
}
