// The pass counter of KELPRA_PASS_RATE: when it reports and what rate.
#include "core/pass_rate.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(PassRate, TheUsualYesAndNoSpellingsAndAWarningForOthers) {
    struct Case {
        const char* value;
        bool on;
        bool warns;
    };
    // An unset or empty value counts as off without a warning. Case is ignored in the spellings
    // tried ("NO", "Yes"), but blanks are not trimmed, so " 1" is an unknown value: off, with a
    // warning.
    const Case cases[] = {
        {nullptr, false, false}, {"", false, false},    {"0", false, false},     {"no", false, false},
        {"NO", false, false},    {"off", false, false}, {"false", false, false}, {"1", true, false},
        {"yes", true, false},    {"Yes", true, false},  {"on", true, false},     {"true", true, false},
        {"-1", false, true},     {"2", false, true},    {"nein", false, true},   {" 1", false, true},
    };
    for (const Case& c : cases) {
        std::string warning;
        const char* shown = c.value ? c.value : "(unset)";
        EXPECT_EQ(pass_rate_wanted(c.value, &warning), c.on) << shown;
        EXPECT_EQ(!warning.empty(), c.warns) << shown << ": " << warning;
    }
}

TEST(PassRate, ReportsOncePerIntervalThePassesOverItsMeasuredLength) {
    PassRateMeter meter(1000);
    EXPECT_FALSE(meter.count_pass(5000));  // starts the clock
    // The pass at 5000 only opens the interval and is not counted. The loop adds nine passes (5100
    // to 5900) and the one at 6000 is the tenth, so 10 passes over 1 s give 10.0.
    for (uint64_t ms = 5100; ms < 6000; ms += 100) EXPECT_FALSE(meter.count_pass(ms)) << ms;
    ASSERT_TRUE(meter.count_pass(6000));
    EXPECT_DOUBLE_EQ(meter.passes_per_second(), 10.0);
    // A slow stretch: two passes over 1.25 s.
    EXPECT_FALSE(meter.count_pass(6500));
    // The second interval runs from the report at 6000, so its length is 1250 ms, not the nominal
    // 1000: 1.6 passes a second instead of 2.
    ASSERT_TRUE(meter.count_pass(7250));
    EXPECT_DOUBLE_EQ(meter.passes_per_second(), 2.0 / 1.25);
}

}  // namespace
