// The one generator: fixed values, so a board is the same everywhere.
#include <gtest/gtest.h>

#include "game/random.h"
#include "tests/model/game_state.h"

namespace {

TEST(Random, FirstValuesFromTheStartingState) {
    setRandomState(1);
    const int expected[] = {16838, 5758, 10113, 17515, 31051, 5627, 23010, 7419, 16212, 4086};
    for (int value : expected) EXPECT_EQ(randomValue(), value);
}

// Each pair of cases sits on both sides of a band's edge. 32768 values over 6 colours make bands
// of about 5461.33, so 5461 is still colour 1 and 5462 is already colour 2.
TEST(Random, ColourBandsAndOneDrawEach) {
    const struct {
        int value, colour;
    } cases[] = {{0, 1},     {5461, 1},  {5462, 2},  {10922, 2}, {10923, 3}, {16383, 3},
                 {16384, 4}, {21845, 4}, {21846, 5}, {27306, 5}, {27307, 6}, {32767, 6}};
    for (const auto& c : cases) {
        primeNextValue(c.value);
        // Read after priming, which itself changes the state, so only randomColour's draw is
        // measured.
        const std::uint32_t before = randomState();
        EXPECT_EQ(randomColour(), c.colour) << "value " << c.value;
        EXPECT_EQ(randomState(), nextState(before)) << "value " << c.value;
    }
}

}  // namespace
