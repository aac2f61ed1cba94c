// The one generator: fixed values, so a board is the same everywhere.
#include <gtest/gtest.h>

#include <vector>

#include "game/board.h"
#include "game/random.h"
#include "tests/model/game_state.h"

namespace {

TEST(Random, FirstValuesFromTheStartingState) {
    setRandomState(1);
    const int expected[] = {16838, 5758, 10113, 17515, 31051, 5627, 23010, 7419, 16212, 4086};
    for (int value : expected) EXPECT_EQ(randomValue(), value);
}

// The six colours of the game, each the band of values the draw of six
// colours gives it, taking one value.
TEST(Random, ColourBandsAndOneDrawEach) {
    if (BUBBLE_COLOURS != 6) GTEST_SKIP() << "the bands of six colours; the game has " << BUBBLE_COLOURS;
    const struct {
        int value, colour;
    } cases[] = {{0, 1},     {5461, 1},  {5462, 2},  {10922, 2}, {10923, 3}, {16383, 3},
                 {16384, 4}, {21845, 4}, {21846, 5}, {27306, 5}, {27307, 6}, {32767, 6}};
    for (const auto& c : cases) {
        primeNextValue(c.value);
        const std::uint32_t before = randomState();
        EXPECT_EQ(randomColour(), c.colour) << "value " << c.value;
        EXPECT_EQ(randomState(), nextState(before)) << "value " << c.value;
    }
}

// However many colours the game has, the values draw them in order from
// colour 1, in as many bands that differ in width by one value at most.
TEST(Random, EveryValueDrawsAColourInEqualBands) {
    std::vector<int> width(BUBBLE_COLOURS + 1);
    int previous = 1;
    for (int value = 0; value <= RANDOM_MAX; ++value) {
        primeNextValue(value);
        const int colour = randomColour();
        ASSERT_TRUE(colour == previous || colour == previous + 1) << "value " << value << " draws " << colour;
        ASSERT_LE(colour, BUBBLE_COLOURS) << "value " << value;
        ++width[colour];
        previous = colour;
    }
    const int narrowest = (RANDOM_MAX + 1) / BUBBLE_COLOURS;
    for (int colour = 1; colour <= BUBBLE_COLOURS; ++colour) {
        EXPECT_GE(width[colour], narrowest) << "colour " << colour;
        EXPECT_LE(width[colour], narrowest + 1) << "colour " << colour;
    }
}

}  // namespace
