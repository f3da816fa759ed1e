/*
 * Tests the rounding helpers with tables of value and expected result: cents rounded half away
 * from zero, units with an optional number of decimals, halves to the even neighbour, cents half
 * to even, and floor and ceil that snap near-whole products. The expected results show that a
 * value stored just below a half in binary still counts as the half it was typed as.
 */
#include "rules/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>

namespace {

// One rounding check: the input and the exact result the helper must return.
struct Case {
    double value;
    double expected;
};

// 2.675 is stored as 2.67499999999999982 but still gives 2.68, while 1.0049999999 gives 1.0. So
// only values a hair from a half are treated as halves.
TEST(Rounding, CentsRoundHalvesAwayFromZeroAsTyped) {
    const Case cases[] = {
        {2.675, 2.68}, // 2.67499999999999982 in binary
        {1.005, 1.01}, // 1.00499999999999989 in binary
        {-2.675, -2.68},
        {-1.005, -1.01},
        {0.125, 0.13},
        {-0.125, -0.13},
        {0.1 + 0.2, 0.3},
        {2.674999, 2.67},
        {2.67500001, 2.68},
        {1.0049999999, 1.0},
        {123456.785, 123456.79},
        {9999999.995, 10000000.0},
        {3.0, 3.0},
        {0.004, 0.0},
        {1e-300, 0.0},
        {1e20, 1e20},
    };
    for (const Case& c : cases)
        EXPECT_EQ(roundToCents(c.value), c.expected) << std::setprecision(17) << c.value;
}

// The product 1.005 * 100, stored as 100.49999999999999, still rounds up to 101. With a second
// argument of 1, 2.45 rounds at one decimal to 2.5.
TEST(Rounding, UnitsRoundHalvesAwayFromZero) {
    const Case cases[] = {
        {2.5, 3},
        {-2.5, -3},
        {0.5, 1},
        {-0.5, -1},
        {3.5, 4},
        {1.4999999, 1},
        {-1.4999999, -1},
        {62.5, 63},
        {1.005 * 100, 101}, // 100.49999999999999 in binary
        {0.575 * 100, 58},  // 57.499999999999993
        {-0.575 * 100, -58},
    };
    for (const Case& c : cases)
        EXPECT_EQ(roundHalfAwayFromZero(c.value), c.expected) << std::setprecision(17) << c.value;
    EXPECT_EQ(roundHalfAwayFromZero(2.45, 1), 2.5);
    EXPECT_EQ(roundHalfAwayFromZero(-2.45, 1), -2.5);
}

// 2.5 gives 2 and 3.5 gives 4. 0.545 * 100 (54.500000000000007) is taken as an exact half and goes
// to even 54; anything clearly above a half, such as 2.5000001, rounds up.
TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    const Case cases[] = {
        {2.5, 2},          {3.5, 4},       {-2.5, -2},        {-3.5, -4},     {0.5, 0},
        {12.5, 12},        {13.5, 14},     {2.6, 3},          {2.5000001, 3}, {-2.5000001, -3},
        {25.0 / 2, 12},    {27.0 / 2, 14}, {0.545 * 100, 54}, // 54.500000000000007 in binary
        {0.575 * 100, 58},                                    // 57.499999999999993
    };
    for (const Case& c : cases)
        EXPECT_EQ(roundHalfToEven(c.value), c.expected) << std::setprecision(17) << c.value;
}

// 0.125 gives 0.12 and 2.665 gives 2.66, where away from zero would give 0.13 and 2.67. 2.6651 is
// not a half and gives 2.67.
TEST(Rounding, EvenCentsDifferFromAmountRoundingOnlyAtHalves) {
    const Case cases[] = {
        {0.125, 0.12}, {0.135, 0.14}, {-0.125, -0.12}, {2.675, 2.68},    {2.665, 2.66},  {1.005, 1.0},
        {1.015, 1.02}, {0.545, 0.54}, {0.575, 0.58},   {0.1 + 0.2, 0.3}, {2.6651, 2.67}, {42.004, 42.0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(roundToCentsHalfToEven(c.value), c.expected) << std::setprecision(17) << c.value;
}

// Small negative inputs that round to zero must give +0, not -0. Infinities and NaN come back
// unchanged.
TEST(Rounding, ZeroIsNeverNegativeAndNonFiniteValuesPassThrough) {
    for (double value : {-0.0, -0.004, -0.005 + 1e-12, -1e-300}) {
        EXPECT_FALSE(std::signbit(roundToCents(value))) << value;
        EXPECT_FALSE(std::signbit(roundHalfToEven(value))) << value;
    }
    EXPECT_FALSE(std::signbit(roundHalfToEven(-0.5)));

    const double infinity = std::numeric_limits<double>::infinity();
    EXPECT_EQ(roundToCents(infinity), infinity);
    EXPECT_EQ(roundHalfToEven(-infinity), -infinity);
    EXPECT_TRUE(std::isnan(roundToCents(std::nan(""))));
    EXPECT_TRUE(std::isnan(roundHalfToEven(std::nan(""))));
}

// 360 * (1.4 / 8) is stored just under 63. floorExact snaps it to 63, where std::floor gives 62. A
// gap of 1e-10 from a whole number snaps, but a gap of 1e-6 does not, so 62.999999 still floors to
// 62.
TEST(Rounding, WholeProductsFloorAndCeilToThemselves) {
    // The products as the rules compute them, none of them exact in binary.
    EXPECT_EQ(std::floor(360.0 * (1.4 / 8)), 62); // what plain flooring would give
    EXPECT_EQ(floorExact(360.0 * (1.4 / 8)), 63);
    EXPECT_EQ(std::ceil(0.1 * 3 * 10), 4);
    EXPECT_EQ(ceilExact(0.1 * 3 * 10), 3);

    const struct {
        double value;
        double floor;
        double ceil;
    } cases[] = {
        {63.0000000001, 63, 63}, {62.9999999999, 63, 63}, {-2.0000000001, -2, -2},
        {-1.9999999999, -2, -2}, {62.5, 62, 63},          {62.999999, 62, 63},
        {63.000001, 63, 64},     {-62.5, -63, -62},       {0.0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(floorExact(c.value), c.floor) << std::setprecision(17) << c.value;
        EXPECT_EQ(ceilExact(c.value), c.ceil) << std::setprecision(17) << c.value;
    }
}

} // namespace
