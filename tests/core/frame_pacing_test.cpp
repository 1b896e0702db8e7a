// The pacing as a pure function (a table of cases), and the reference pace on
// the headless platform's virtual clock, through the real main loop: a pass lasts one 60 Hz frame plus the
// delay, advances follow the delay without a step where a longer delay runs faster, the rate does not drift
// with what a pass costs, and a pass that ran long is not made up by a burst of short ones. The bare pace
// (--full-speed) is the design's literal one, tested in main_loop_test.cpp.
#include "core/frame_pacing.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "harness/session_runner.h"

namespace {

// The pure pacing, case by case: what it keeps, the setting and the clock
// before the pass's wait, then the clock once the wait is over.
struct PaceCase {
    const char* what;
    PaceSetting setting;
    PaceMemory memory;
    PaceClock before;
    bool advance_before;
    int64_t wake_us;
    PaceClock after;
    bool advance_after;
    PaceMemory kept;  // after both
};

constexpr int32_t INT32_TOP = std::numeric_limits<int32_t>::max();
constexpr int32_t INT32_BOTTOM = std::numeric_limits<int32_t>::min();

const PaceCase PACE_CASES[] = {
    {"bare, no delay: an advance and no wait",
     {true, 0},
     {},
     {500000, 500000},
     true,
     500000,
     {500000, 500000},
     false,
     {}},
    {"bare, a short delay: an advance and a plain wait",
     {true, 5},
     {},
     {500000, 500000},
     true,
     505000,
     {505000, 505000},
     false,
     {}},
    {"bare, a long delay not yet over: redrawn after 20 ms",
     {true, 100},
     {0, 0, 400000},
     {450000, 450000},
     false,
     470000,
     {470000, 470000},
     false,
     {0, 0, 400000}},
    {"bare, a long delay over: the advance comes after the wait",
     {true, 100},
     {0, 0, 400000},
     {490000, 490000},
     false,
     510000,
     {510000, 510000},
     true,
     {0, 0, 510000}},
    {"bare, a long delay across the wrap of the 32-bit count",
     {true, 100},
     {0, 0, INT32_TOP - 10000},
     {1, INT32_TOP - 9000},
     false,
     20001,
     {20001, INT32_BOTTOM + 95000},
     true,
     {0, 0, INT32_BOTTOM + 95000}},
    {"reference, no delay: the deadline one frame on",
     {false, 0},
     {1000000, 0, 0},
     {1005000, 0},
     true,
     1016667,
     {1016667, 0},
     false,
     {1016667, 1005000, 0}},
    {"reference, a negative delay counts as none",
     {false, -3},
     {1000000, 0, 0},
     {1005000, 0},
     true,
     1016667,
     {1016667, 0},
     false,
     {1016667, 1005000, 0}},
    {"reference, the longest short delay",
     {false, 24},
     {1000000, 0, 0},
     {1005000, 0},
     true,
     1040667,
     {1040667, 0},
     false,
     {1040667, 1005000, 0}},
    {"reference, late by more than a pass: the count starts afresh",
     {false, 0},
     {1000000, 0, 0},
     {1100000, 0},
     true,
     1100000,
     {1100000, 0},
     false,
     {1100000, 1100000, 0}},
    {"reference, a long delay: redrawn every 20 ms until the advance is due",
     {false, 100},
     {1000000, 950000, 0},
     {1005000, 0},
     false,
     1020000,
     {1020000, 0},
     false,
     {1020000, 950000, 0}},
    {"reference, a long delay due: counted from when it was due",
     {false, 100},
     {1000000, 900000, 0},
     {1005000, 0},
     false,
     1020000,
     {1020000, 0},
     true,
     {1020000, 1016667, 0}},
    {"reference, a long delay missed by a whole period: counted from now",
     {false, 100},
     {1000000, 0, 0},
     {1005000, 0},
     false,
     1020000,
     {1020000, 0},
     true,
     {1020000, 1020000, 0}},
};

TEST(PurePacing, EachCaseAdvancesAndWakesAsItsPaceSays) {
    for (const PaceCase& c : PACE_CASES) {
        SCOPED_TRACE(c.what);
        const PaceDecision before = pace_before_wait(c.memory, c.setting, c.before);
        EXPECT_EQ(before.advance, c.advance_before);
        EXPECT_EQ(before.wake_us, c.wake_us);
        const PaceDecision after = pace_after_wait(before.memory, c.setting, c.after);
        EXPECT_EQ(after.advance, c.advance_after);
        EXPECT_EQ(after.memory.pass_deadline_us, c.kept.pass_deadline_us);
        EXPECT_EQ(after.memory.last_advance_us, c.kept.last_advance_us);
        EXPECT_EQ(after.memory.last_frame_us, c.kept.last_frame_us);
    }
}

class FramePacing : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(run.ok()) << run.start_error();
        s().demo.enabled = false;
        s().demo.step_due = false;
        s().demo.intro_active = false;
    }
    SimulationState& s() { return run.state(); }
    platform::HeadlessPlatform& h() { return run.headless(); }

    struct Rates {
        double passes_per_s;
        double advances_per_s;
    };
    // Passes for `seconds` of virtual time after one settling pass.
    Rates measure(int delay_ms, double seconds) {
        s().timing.delay_ms = delay_ms;
        run.passes(1);
        const int64_t start = h().clock_us();
        const int64_t until = start + static_cast<int64_t>(seconds * 1e6);
        int passes = 0, advances = 0;
        while (h().clock_us() < until) {
            const double before = s().timing.time;
            run.passes(1);
            ++passes;
            if (s().timing.time != before) ++advances;
        }
        const double elapsed = static_cast<double>(h().clock_us() - start) / 1e6;
        return {passes / elapsed, advances / elapsed};
    }

    SessionRunner run;
};

TEST_F(FramePacing, EachDelayGivesItsRateAndALongerDelayIsNeverFaster) {
    struct Case {
        int delay_ms;
        double passes_per_s;    // expected
        double advances_per_s;  // expected: 1000 / (16.667 + delay)
    };
    const Case cases[] = {
        {0, 60.0, 60.0},  {1, 56.6, 56.6},   {5, 46.15, 46.15}, {16, 30.61, 30.61}, {24, 24.59, 24.59},
        {25, 50.0, 24.0}, {26, 50.0, 23.44}, {40, 50.0, 17.65}, {100, 50.0, 8.57},  {250, 50.0, 3.75},
    };
    double slower_than = 1e9;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "delay " << c.delay_ms << " ms");
        const Rates r = measure(c.delay_ms, c.delay_ms > 100 ? 16.0 : 4.0);
        EXPECT_NEAR(r.passes_per_s, c.passes_per_s, c.passes_per_s * 0.02);
        EXPECT_NEAR(r.advances_per_s, c.advances_per_s, c.advances_per_s * 0.03);
        EXPECT_NEAR(r.advances_per_s, 1e6 / reference_advance_period_us(c.delay_ms), c.advances_per_s * 0.03);
        EXPECT_LT(r.advances_per_s, slower_than);
        slower_than = r.advances_per_s;
    }
}

// Whatever a pass costs below a frame, the rate stays that of the deadlines:
// the time the pass spent and the rounding of each sleep to whole milliseconds
// are taken off the next sleep, not added to it.
TEST_F(FramePacing, TheRateDoesNotDriftWithTheCostOfAPass) {
    for (double cost_ms : {0.0, 0.3, 1.0, 7.5, 15.9}) {
        SCOPED_TRACE(testing::Message() << "poll cost " << cost_ms << " ms");
        h().set_poll_cost_ms(cost_ms);
        s().timing.delay_ms = 0;
        run.passes(1);
        const int64_t start = h().clock_us();
        run.passes(600);
        // 600 frames of 1/60 s are ten seconds, to within one pass's rounding.
        EXPECT_NEAR(static_cast<double>(h().clock_us() - start), 600 * 16666.67, 1000.0);
    }
}

// A machine slower than the frame: passes take what they take, without sleeping.
// Once passes are cheap again, or after a long stand (a modal prompt, a hidden
// window), the pace goes on from there: no burst of passes to catch up.
TEST_F(FramePacing, APassThatRanLongIsNotMadeUpByABurst) {
    s().timing.delay_ms = 0;
    h().set_poll_cost_ms(40.0);
    run.passes(1);
    int64_t before = h().clock_us();
    run.passes(10);
    EXPECT_NEAR(static_cast<double>(h().clock_us() - before), 10 * 40000.0, 1000.0) << "no sleep when late";

    h().set_poll_cost_ms(0.0);
    h().set_clock_ms(h().clock_ms() + 3000);  // three seconds stood still
    run.passes(1);
    for (int i = 0; i < 20; ++i) {
        before = h().clock_us();
        run.passes(1);
        EXPECT_GE(h().clock_us() - before, REFERENCE_FRAME_US - 1000) << "pass " << i;
    }
}

// The bare pace, for comparison: at delay 0 a pass costs only its own work.
TEST_F(FramePacing, FullSpeedSleepsOnlyTheDelay) {
    s().timing.full_speed = true;
    h().set_poll_cost_ms(0.0);
    s().timing.delay_ms = 0;
    const int64_t before = h().clock_us();
    const double t0 = s().timing.time;
    run.passes(100);
    EXPECT_EQ(h().clock_us(), before);
    EXPECT_DOUBLE_EQ(s().timing.time, t0 + 100 * s().timing.step);
}

}  // namespace
