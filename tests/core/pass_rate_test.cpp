// The pass counter of KELPRA_PASS_RATE: when it reports and what rate.
#include "core/pass_rate.h"

#include <gtest/gtest.h>

namespace {

TEST(PassRate, OnlyASetValueOtherThanZeroAsksForIt) {
    EXPECT_FALSE(pass_rate_wanted(nullptr));
    EXPECT_FALSE(pass_rate_wanted(""));
    EXPECT_FALSE(pass_rate_wanted("0"));
    EXPECT_TRUE(pass_rate_wanted("1"));
    EXPECT_TRUE(pass_rate_wanted("yes"));
}

TEST(PassRate, ReportsOncePerIntervalThePassesOverItsMeasuredLength) {
    PassRateMeter meter(1000);
    EXPECT_FALSE(meter.count_pass(5000));  // starts the clock
    for (uint64_t ms = 5100; ms < 6000; ms += 100) EXPECT_FALSE(meter.count_pass(ms)) << ms;
    ASSERT_TRUE(meter.count_pass(6000));
    EXPECT_DOUBLE_EQ(meter.passes_per_second(), 10.0);
    // A slow stretch: two passes over 1.25 s.
    EXPECT_FALSE(meter.count_pass(6500));
    ASSERT_TRUE(meter.count_pass(7250));
    EXPECT_DOUBLE_EQ(meter.passes_per_second(), 2.0 / 1.25);
}

}  // namespace
