/*
 * Checks the conversion of real pixel positions to integers by rounding, truncation and folding
 * into the area width, including huge, infinite and NaN input.
 */
#include "render/pixel_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(PixelMath, RoundingTakesHalvesAwayFromZero) {
    struct Case {
        double z;
        int expected;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {0.5, 1},         {-0.5, -1},           {1.5, 2},       {-1.5, -2}, {2.5, 3}, {-2.5, -3},
        {0.49, 0},        {-0.49, 0},           {0.0, 0},       {-0.0, 0},  {7.2, 7}, {-7.8, -8},
        {1e300, 1 << 28}, {-1e300, -(1 << 28)}, {nan, 1 << 28},
    };
    for (const Case& c : cases) EXPECT_EQ(round_px(c.z), c.expected) << "R(" << c.z << ")";
}

// Results lie in [0, 800): -1601.25 + 3 * 800 = 798.75, and 800.0 itself becomes 0.
TEST(PixelMath, WrapFoldsIntoTheAreaWidth) {
    struct Case {
        double p;
        double expected;
    };
    const Case cases[] = {
        {0.0, 0.0},    {799.5, 799.5}, {800.0, 0.0},  {1025.0, 225.0},
        {-1.0, 799.0}, {-0.5, 799.5},  {-800.0, 0.0}, {-1601.25, 798.75},
    };
    for (const Case& c : cases) EXPECT_EQ(wrap_px(c.p, 800), c.expected) << "wrap(" << c.p << ")";
    // The fold comes before the truncation: -0.5 becomes 799.5, then 799. Truncating first would
    // give column 0.
    EXPECT_EQ(wrap_column(-0.5, 800), 799);
    EXPECT_EQ(trunc_px(-0.5), 0) << "plain conversions truncate toward zero";
    EXPECT_EQ(trunc_px(std::numeric_limits<double>::infinity()), 1 << 28);
}

}  // namespace
