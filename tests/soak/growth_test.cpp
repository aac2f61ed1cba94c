// The soak's judgement of growth: a level reached early is no growth, nor is
// a step up that then stays, nor a reading off the line; a steady leak is,
// whatever came before it.
#include "tests/soak/growth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>

namespace {
struct Case {
    const char* name;
    double runMinutes;
    std::function<long(double minute)> kib;  // the reading every half minute from the first
    bool judged;
    double kibPerMinute;
};

std::vector<MemoryReading> readingsOf(const Case& c) {
    std::vector<MemoryReading> readings;
    for (double minute = 1; minute <= c.runMinutes; minute += 0.5) readings.push_back({minute, c.kib(minute)});
    return readings;
}

const Case CASES[] = {
    {"flat", 15, [](double) { return 90000L; }, true, 0.0},
    // The false alarm of a whole-run comparison: a mebibyte more by minute
    // 5, then level.
    {"filled_once_early", 15, [](double m) { return 90000L + static_cast<long>(1072 * std::min(m, 5.0) / 5); }, true, 0.0},
    // A cache that fills late, in one step within the second half.
    {"one_step_late", 15, [](double m) { return 90000L + (m >= 9 ? 400L : 0L); }, true, 0.0},
    {"one_step_where_the_quarters_meet", 15, [](double m) { return 90000L + (m >= 11.5 ? 400L : 0L); }, true, 0.0},
    {"steady_leak", 15, [](double m) { return 90000L + static_cast<long>(120 * m); }, true, 120.0},
    {"leak_after_a_fill", 15, [](double m) { return 90000L + (m < 4 ? static_cast<long>(400 * m) : 1200L + static_cast<long>(50 * m)); }, true, 50.0},
    // Only the second half counts: what it ever was before minute 7.5
    // changes nothing.
    {"fell_then_level", 15, [](double m) { return m < 7 ? 95000L - static_cast<long>(500 * m) : 80000L; }, true, 0.0},
    // The heap's top a few pages higher at the last reading alone, which
    // tips a least-squares line by tens of KiB a minute.
    {"one_high_reading_at_the_end", 15, [](double m) { return 90000L + (m == 15 ? 400L : 0L); }, true, 0.0},
    {"too_short", 5, [](double m) { return 90000L + static_cast<long>(1000 * m); }, false, 0.0},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class SoakGrowth : public testing::TestWithParam<Case> {};

TEST_P(SoakGrowth, IsTheSlowerQuartersSlope) {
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
