// The soak's judgement of growth: a level reached early is no growth, nor is
// a reading off the line; a steady leak is, whatever came before it.
#include "tests/soak/growth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace {
struct Case {
    const char* name;
    double runMinutes;
    std::function<long(int minute)> kib;  // the reading at each whole minute from the first
    bool judged;
    double kibPerMinute;
};

std::vector<MemoryReading> readingsOf(const Case& c) {
    std::vector<MemoryReading> readings;
    for (int minute = 1; minute <= c.runMinutes; ++minute) readings.push_back({double(minute), c.kib(minute)});
    return readings;
}

const Case CASES[] = {
    {"flat", 15, [](int) { return 90000L; }, true, 0.0},
    // The false alarm of a whole-run comparison: a mebibyte more by minute
    // 5, then level.
    {"filled_once_early", 15, [](int m) { return 90000L + 1072L * std::min(m, 5) / 5; }, true, 0.0},
    {"steady_leak", 15, [](int m) { return 90000L + 120L * m; }, true, 120.0},
    {"leak_after_a_fill", 15, [](int m) { return 90000L + (m < 4 ? 400L * m : 1200L + 50L * m); }, true, 50.0},
    // Only the second half counts: what it ever was before minute 7.5
    // changes nothing.
    {"fell_then_level", 15, [](int m) { return m < 7 ? 95000L - 500L * m : 80000L; }, true, 0.0},
    // A clean run's: the heap's top a few pages higher at the last reading
    // alone, which tips a least-squares line by tens of KiB a minute.
    {"one_high_reading_at_the_end", 15, [](int m) { return 90000L + (m == 15 ? 400L : 0L); }, true, 0.0},
    {"noise_about_a_level", 15, [](int m) { return 90000L + (m % 3 == 0 ? 60L : m % 3 == 1 ? -60L : 0L); }, true, 0.0},
    {"too_short", 3, [](int m) { return 90000L + 1000L * m; }, false, 0.0},
};

class SoakGrowth : public testing::TestWithParam<Case> {};

TEST_P(SoakGrowth, IsTheSlopeOfTheSecondHalf) {
    const Case& c = GetParam();
    const Growth growth = secondHalfGrowth(readingsOf(c), c.runMinutes);
    ASSERT_EQ(growth.judged, c.judged);
    if (growth.judged) {
        EXPECT_NEAR(growth.kibPerMinute, c.kibPerMinute, 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(Readings, SoakGrowth, testing::ValuesIn(CASES),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });
}  // namespace
