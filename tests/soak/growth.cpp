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
    double meanT = 0, meanKib = 0;
    for (const MemoryReading& r : half) {
        meanT += r.minutes;
        meanKib += static_cast<double>(r.kib);
    }
    meanT /= static_cast<double>(half.size());
    meanKib /= static_cast<double>(half.size());
    double covariance = 0, variance = 0;
    for (const MemoryReading& r : half) {
        covariance += (r.minutes - meanT) * (static_cast<double>(r.kib) - meanKib);
        variance += (r.minutes - meanT) * (r.minutes - meanT);
    }
    growth.judged = true;
    growth.kibPerMinute = covariance / variance;
    return growth;
}
