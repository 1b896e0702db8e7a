// The state checks of the soak: a started program passes them, and each kind of
// damage is caught and named.
#include "tools/state_invariants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "tools/session_runner.h"

namespace {

TEST(StateInvariants, StartedProgramPasses) {
    SessionRunner run;
    // An assertion rather than an expectation: if the start failed, the test ends here and the
    // state is not read.
    ASSERT_TRUE(run.ok()) << run.start_error();
    EXPECT_EQ(check_state_invariants(run.state()), "");
    // The checks must also hold once the program has run, not just on its start values.
    run.passes(3);
    EXPECT_EQ(check_state_invariants(run.state()), "");
}

TEST(StateInvariants, EachDamageIsCaughtAndNamed) {
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double INF = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; a damage that
        // needs a local variable would not fit.
        void (*damage)(SimulationState&);
        const char* expected;  // a part of the message
    };
    // Most rows break one rule each and give a part of the message that names the field. Two rows
    // border on what is allowed: five clocks make index 4 count, so its infinity is reported,
    // while with two clocks index 2 is beyond the count and its NaN must be ignored.
    const Case cases[] = {
        {"time NaN", [](SimulationState& s) { s.time = NaN; }, "time="},
        {"appended double", [](SimulationState& s) { s.compression_k_max = INF; }, "compression_k_max="},
        {"placed clock", [](SimulationState& s) { s.clock_count = 5, s.clock_positions[4] = -INF; },
         "clock_positions[4]"},
        {"unplaced clock is not read",
         [](SimulationState& s) { s.clock_count = 2, s.clock_positions[2] = NaN; }, ""},
        {"scroll of a show", [](SimulationState& s) { s.scroll_x_per_show[6] = NaN; },
         "scroll_x_per_show[6]"},
        {"amplitude table", [](SimulationState& s) { s.amp_y_plane_built[3][23] = INF; },
         "amp_y_plane_built[3][23]"},
        {"show_type", [](SimulationState& s) { s.show_type = 7; }, "show_type=7"},
        {"graphics_mode", [](SimulationState& s) { s.graphics_mode = -1; }, "graphics_mode=-1"},
        {"selected_wave", [](SimulationState& s) { s.selected_wave = 24; }, "selected_wave=24"},
        {"wave_set_offset", [](SimulationState& s) { s.wave_set_offset = 6; }, "wave_set_offset=6"},
        {"clock_count", [](SimulationState& s) { s.clock_count = MAX_CLOCKS + 1; }, "clock_count=251"},
        {"help_offset", [](SimulationState& s) { s.help_offset = 98; }, "help_offset=98"},
        {"compression_node", [](SimulationState& s) { s.compression_node = 100; }, "compression_node=100"},
        {"half_periods past what fits",
         [](SimulationState& s) {
             // The limit depends on the selected wave and the divisor, so it is worked out from
             // the state; one more than the quotient is the smallest count that no longer fits.
             s.half_periods = s.max_half_periods[s.selected_wave] / s.half_period_divisor + 1;
         },
         "half_periods="},
        {"half_periods negative", [](SimulationState& s) { s.half_periods = -1; }, "half_periods=-1"},
        {"frame delay", [](SimulationState& s) { s.frame_delay_ms = 251 * s.frame_delay_step; },
         "frame_delay_ms=251"},
        {"active boxes", [](SimulationState& s) { s.active_box_count = 75; }, "active_box_count=75"},
        {"box light", [](SimulationState& s) { s.box_state[94] = 2; }, "box_state[94]=2"},
        {"S1 at c", [](SimulationState& s) { s.speed_s1 = -s.wave_speed; }, "S1: |v|"},
        {"S2 Doppler", [](SimulationState& s) { s.doppler_back_s2 = 1.0 + 1e-8; }, "S2: doppler"},
        {"S2 without the third system", [](SimulationState& s) { s.s2_visible = 1; }, "s2_visible"},
        {"nothing shown", [](SimulationState& s) { s.s0_visible = s.s1_visible = 0; }, "no system visible"},
    };
    SessionRunner run;
    ASSERT_TRUE(run.ok()) << run.start_error();
    for (const Case& c : cases) {
        // Each case damages its own copy, so one damage cannot hide or cause the next, and the
        // program needs to be started just once.
        SimulationState s = run.state();
        c.damage(s);
        const std::string problem = check_state_invariants(s);
        // The empty case needs its own comparison: searching for an empty text succeeds in any
        // message, so the branch below would pass even if a problem were reported.
        if (*c.expected == '\0') {
            EXPECT_EQ(problem, "") << c.name;
        } else {
            EXPECT_NE(problem.find(c.expected), std::string::npos) << c.name << ": got \"" << problem << "\"";
        }
    }
}

// The product of the two factors is compared with 1 under a tolerance. Here it is 1 + 5e-10 and
// passes, while the S2 case above, off by 1e-8, is reported; a new tolerance has to stay between
// these.
TEST(StateInvariants, DopplerProductKeepsRoomForRounding) {
    SessionRunner run;
    ASSERT_TRUE(run.ok()) << run.start_error();
    SimulationState s = run.state();
    s.doppler_fwd_s1 = 447.6593460891014;
    s.doppler_back_s1 = 1.0 / 447.6593460891014 * (1.0 + 5e-10);
    EXPECT_EQ(check_state_invariants(s), "");
}

}  // namespace
