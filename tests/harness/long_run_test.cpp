// Ten hours of virtual time with a frame delay of 100 ms in the bare pace
// (--full-speed): the animation must keep moving once per 100 ms across every
// wrap of the 32-bit microsecond count that paces it (every 2^31 us it changes sign, every 2^32 us it wraps
// to 0). Each pass sleeps exactly 20 ms of virtual time (polls cost nothing here), so time must advance on
// every fifth pass. Between the windows around each wrap the clock jumps forward, which keeps the run short.
// Each window runs in the next show, so the windows go round all seven.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "harness/session_runner.h"

namespace {

constexpr int DELAY_MS = 100;
constexpr int PASS_MS = 20;  // the sleep of one pass with a long delay
constexpr int PASSES_PER_ADVANCE = DELAY_MS / PASS_MS;
constexpr uint64_t HALF_WRAP_US = uint64_t{1} << 31;
constexpr uint64_t TEN_HOURS_MS = 10ull * 3600 * 1000;
constexpr uint64_t WINDOW_HALF_MS = 3000;  // passes run this long on each side of a wrap

struct Window {
    uint64_t from_ms;
    const char* what;
};

TEST(LongRun, TimeAdvancesEveryHundredMillisecondsForTenHours) {
    SessionRunner run;
    ASSERT_TRUE(run.ok()) << run.start_error();
    SimulationState& s = run.state();
    // Past the automatic show and the introduction script that SPACE starts.
    run.headless().push_key(' ');
    for (int i = 0; i < 2000 && (s.demo.enabled || s.demo.intro_active); ++i) run.passes(1);
    ASSERT_FALSE(s.demo.enabled || s.demo.intro_active);
    ASSERT_NE(s.timing.step, 0.0);
    // The script's clocks only make each pass dearer.
    if (s.clocks.count > 0) {
        run.headless().push_key('K');
        run.drain();
    }
    ASSERT_EQ(s.clocks.count, 0);
    run.headless().set_poll_cost_ms(0);
    s.timing.full_speed = true;
    s.timing.delay_ms = DELAY_MS;

    std::vector<Window> windows{{run.headless().clock_ms(), "start"}};
    for (uint64_t k = 1; k * HALF_WRAP_US / 1000 + WINDOW_HALF_MS < TEN_HOURS_MS; ++k)
        windows.push_back({k * HALF_WRAP_US / 1000 - WINDOW_HALF_MS, k % 2 ? "sign change" : "wrap to 0"});
    windows.push_back({TEN_HOURS_MS - 2 * WINDOW_HALF_MS, "ten hours"});
    ASSERT_GE(windows.size(), 18u);  // both kinds of wrap, eight times each

    int64_t advances = 0, passes_counted = 0;
    int shows_seen = 0;
    for (const Window& w : windows) {
        if (w.from_ms > run.headless().clock_ms()) run.headless().set_clock_ms(w.from_ms);
        // Each window in the next show, so that every renderer runs across the wraps.
        run.headless().push_key('L');
        run.drain();
        shows_seen |= 1 << s.selection.show_type;
        // The first pass after a jump takes its step at once: the gap was long.
        run.passes(1);
        int since_advance = 0;
        const int passes = static_cast<int>(2 * WINDOW_HALF_MS / PASS_MS);
        for (int i = 0; i < passes; ++i) {
            const double before = s.timing.time;
            ASSERT_EQ(run.passes(1), 1);
            ++since_advance;
            if (s.timing.time == before) {
                ASSERT_LT(since_advance, PASSES_PER_ADVANCE)
                    << w.what << " at " << w.from_ms << " ms: no step for " << since_advance * PASS_MS
                    << " ms";
                continue;
            }
            ++advances;
            if (i >= PASSES_PER_ADVANCE) {
                ASSERT_EQ(since_advance, PASSES_PER_ADVANCE)
                    << w.what << " at " << w.from_ms << " ms: a step after " << since_advance * PASS_MS
                    << " ms";
            }
            since_advance = 0;
        }
        passes_counted += passes;
    }
    EXPECT_GE(run.headless().clock_ms(), TEN_HOURS_MS);
    EXPECT_EQ(shows_seen, (1 << SHOW_COUNT) - 1);
    // One step per 100 ms of the time the windows cover.
    const double expected = static_cast<double>(passes_counted) / PASSES_PER_ADVANCE;
    EXPECT_NEAR(static_cast<double>(advances), expected, expected * 0.02);
}

}  // namespace
