// The game's own sine, cosine and arctangent against values known to the
// last bit: every one here is the correctly rounded value, which these
// functions give on every platform.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "game/game.h"
#include "game/trig.h"

namespace {

constexpr double INF = std::numeric_limits<double>::infinity();
constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
constexpr double PI = 3.141592653589793;

// Equal to the bit, so that -0 is not 0 and the last bit counts.
::testing::AssertionResult sameBits(double expected, double actual) {
    // NaNs can differ in sign and payload, so one matches another whatever its bits. This has to
    // come before the comparison of bits, which could tell them apart.
    if (std::isnan(expected) && std::isnan(actual)) return ::testing::AssertionSuccess();
    std::uint64_t e, a;
    // Copying the bytes reads the bit pattern without the aliasing trouble of a pointer cast.
    std::memcpy(&e, &expected, sizeof e);
    std::memcpy(&a, &actual, sizeof a);
    if (e == a) return ::testing::AssertionSuccess();
    // Hexfloat shows the last bit; the stream's default of six digits would print two neighbouring
    // doubles alike.
    return ::testing::AssertionFailure() << std::hexfloat << "expected " << expected << ", got " << actual;
}

// The expected values belong to the double in x, not to the ideal angle that `what` names. So 30
// degrees expects 0.49999999999999994 rather than 0.5, and the sine of PI is
// 1.2246467991473532e-16, the amount by which that double falls short of pi.
struct OneArgument {
    const char* what;
    double x;
    double sin;
    double cos;
};

const OneArgument ONE_ARGUMENT[] = {
    {"zero", 0.0, 0.0, 1.0},
    {"minus zero keeps its sign", -0.0, -0.0, 1.0},
    {"the smallest double", 5e-324, 5e-324, 1.0},
    {"2^-26", 1.4901161193847656e-08, 1.4901161193847656e-08, 0.9999999999999999},
    {"pi/2 as a double", 1.5707963267948966, 1.0, 6.123233995736766e-17},
    {"90 degrees, the Down key's aim", 90 * DEG_TO_RAD, 1.0, 6.123233995736766e-17},
    {"pi as a double", PI, 1.2246467991473532e-16, -1.0},
    {"30 degrees", 30 * DEG_TO_RAD, 0.49999999999999994, 0.8660254037844387},
    {"45 degrees", 45 * DEG_TO_RAD, 0.7071067811865475, 0.7071067811865476},
    {"60 degrees", 60 * DEG_TO_RAD, 0.8660254037844386, 0.5000000000000001},
    {"just past pi/4, the kernels' edge", 0.75, 0.6816387600233341, 0.7316888688738209},
    {"minus a million degrees", -1e6 * DEG_TO_RAD, 0.9848077530125356, 0.17364817766507232},
    {"just past 2^19 pi/2, the reductions' border", 1647099.0, -0.3232532403530771, 0.9463124973290988},
    {"1e22", 1e22, -0.8522008497671888, 0.523214785395139},
    {"the double closest to a multiple of pi/2", 6381956970095103 * 0x1p797, 1.0, -4.687165924254628e-19},
    {"the largest double", 1.7976931348623157e308, 0.004961954789184062, -0.9999876894265599},
    {"infinity", INF, NOT_A_NUMBER, NOT_A_NUMBER},
    {"minus infinity", -INF, NOT_A_NUMBER, NOT_A_NUMBER},
    {"not a number", NOT_A_NUMBER, NOT_A_NUMBER, NOT_A_NUMBER},
};

TEST(Trig, SineAndCosineOfKnownArguments) {
    // Each row also runs with its argument negated, so the zero row demands -0 from the sine of
    // -0. The rows expecting NaN pass that check too, because sameBits ignores a NaN's sign.
    for (const OneArgument& c : ONE_ARGUMENT) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(sameBits(c.sin, trig::sin(c.x)));
        EXPECT_TRUE(sameBits(c.cos, trig::cos(c.x)));
        // Sine is odd and cosine even, to the bit.
        EXPECT_TRUE(sameBits(-trig::sin(c.x), trig::sin(-c.x)));
        EXPECT_TRUE(sameBits(trig::cos(c.x), trig::cos(-c.x)));
    }
}

// y stands before x, as in the call to atan2. A row filled in the other way round would still
// compile, but would test another angle.
struct TwoArguments {
    const char* what;
    double y;
    double x;
    double angle;
};

// On the negative x axis the sign of a zero y picks the result, PI for +0 and -PI for -0, and an x
// of -0 counts as left. The underflowing ratios are 1e-600 in size, below the smallest double,
// 5e-324, and must still tell right (0) from left (PI).
const TwoArguments TWO_ARGUMENTS[] = {
    {"+0 right", 0.0, 1.0, 0.0},
    {"-0 right", -0.0, 1.0, -0.0},
    {"+0 of +0", 0.0, 0.0, 0.0},
    {"-0 of +0", -0.0, 0.0, -0.0},
    {"+0 of -0", 0.0, -0.0, PI},
    {"-0 of -0", -0.0, -0.0, -PI},
    {"+0 left", 0.0, -1.0, PI},
    {"-0 left", -0.0, -1.0, -PI},
    {"up", 1.0, 0.0, 1.5707963267948966},
    {"down", -1.0, -0.0, -1.5707963267948966},
    {"first quadrant", 1.0, 1.0, 0.7853981633974483},
    {"second quadrant", 1.0, -1.0, 2.356194490192345},
    {"third quadrant", -3.0, -4.0, -2.498091544796509},
    {"fourth quadrant", -3.0, 4.0, -0.6435011087932844},
    {"the bottom-left pixel's aim", 1.0, -200.0, 3.136592695255835},
    {"a flat aim to the right", 0.5, 199.5, 0.0025062604165882155},
    {"a ratio that underflows", 1e-300, 1e300, 0.0},
    {"a ratio that underflows, leftwards", 1e-300, -1e300, PI},
    {"a ratio that overflows", 1e300, 1e-300, 1.5707963267948966},
    {"infinity up and right", INF, INF, 0.7853981633974483},
    {"infinity down and left", -INF, -INF, -2.356194490192345},
    {"infinitely far right", 1.0, INF, 0.0},
    {"infinitely far left, below", -1.0, -INF, -PI},
    {"infinitely high", INF, -5.0, 1.5707963267948966},
    {"not a number", NOT_A_NUMBER, 1.0, NOT_A_NUMBER},
    {"not a number across", 1.0, NOT_A_NUMBER, NOT_A_NUMBER},
};

TEST(Trig, ArcTangentOfKnownPairs) {
    for (const TwoArguments& c : TWO_ARGUMENTS) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(sameBits(c.angle, trig::atan2(c.y, c.x)));
    }
}

// Each quadrant's reduction, against the sine and cosine of the angle a
// quarter turn less: the same value, up to one unit in the last place,
// however many turns out.
TEST(Trig, QuarterTurnsAgreeFarOutside) {
    // Whole turns in both directions, so that a stays in the first quadrant and b in the second.
    // The furthest, 262143 turns, is about 1.6 million radians.
    for (const double turns : {0.0, 1.0, -3.0, 1e3, -1e5, 262143.0}) {
        // Two angles below 45 degrees and one above, none near a multiple of 45, where rounding
        // could move an argument across a border.
        for (const double degrees : {10.0, 33.3, 77.0}) {
            const double a = (degrees + 360 * turns) * DEG_TO_RAD;
            const double b = (degrees + 90 + 360 * turns) * DEG_TO_RAD;
            SCOPED_TRACE(testing::Message() << degrees << " degrees, " << turns << " turns");
            // b - a is a quarter turn only to the rounding of both.
            const double slack = 1e-15 * (1 + std::fabs(b));
            // A quarter turn on, the sine is the cosine of a and the cosine is minus the sine of
            // a. The slack grows with b because doubles lie further apart out there: about 2.7e-15
            // for 10 degrees at no turns, about 1.6e-9 at 262143 turns. An error in the argument
            // moves a sine or cosine by no more than its own size, so slack in proportion to the
            // argument is enough.
            EXPECT_NEAR(trig::cos(a), trig::sin(b), slack);
            EXPECT_NEAR(-trig::sin(a), trig::cos(b), slack);
        }
    }
}

}  // namespace
