// The state checks of the soak: a started program passes them, and each kind of
// damage is caught and named.
#include "harness/state_invariants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <string>

#include "harness/session_runner.h"

namespace {

// A change to a copy of a started program's state, and a part of the message the
// checks must give for it ("" where they must pass).
struct StateCase {
    const char* name;
    void (*change)(SimulationState&);
    const char* expected;
};

template <size_t N>
void expect_messages(const StateCase (&cases)[N]) {
    SessionRunner run;
    ASSERT_TRUE(run.ok()) << run.start_error();
    for (const StateCase& c : cases) {
        SimulationState s = run.state();
        c.change(s);
        const std::string problem = check_state_invariants(s);
        if (*c.expected == '\0') {
            EXPECT_EQ(problem, "") << c.name;
        } else {
            EXPECT_NE(problem.find(c.expected), std::string::npos) << c.name << ": got \"" << problem << "\"";
        }
    }
}

TEST(StateInvariants, StartedProgramPasses) {
    SessionRunner run;
    ASSERT_TRUE(run.ok()) << run.start_error();
    EXPECT_EQ(check_state_invariants(run.state()), "");
    run.passes(3);
    EXPECT_EQ(check_state_invariants(run.state()), "");
}

TEST(StateInvariants, EachDamageIsCaughtAndNamed) {
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double INF = std::numeric_limits<double>::infinity();
    const StateCase cases[] = {
        {"time NaN", [](SimulationState& s) { s.timing.time = NaN; }, "time="},
        {"last double", [](SimulationState& s) { s.panel.thumb_extent = INF; }, "thumb_extent="},
        {"placed clock", [](SimulationState& s) { s.clocks.count = 5, s.clocks.positions[4] = -INF; },
         "clock_positions[4]"},
        {"unplaced clock is not read",
         [](SimulationState& s) { s.clocks.count = 2, s.clocks.positions[2] = NaN; }, ""},
        {"scroll of a show", [](SimulationState& s) { s.area.scroll_x_per_show[6] = NaN; },
         "scroll_x_per_show[6]"},
        {"amplitude table", [](SimulationState& s) { s.amplitudes.y_plane_built[3][23] = INF; },
         "amp_y_plane_built[3][23]"},
        {"show_type", [](SimulationState& s) { s.selection.show_type = 7; }, "show_type=7"},
        {"graphics_mode", [](SimulationState& s) { s.selection.graphics_mode = -1; }, "graphics_mode=-1"},
        {"selected_wave", [](SimulationState& s) { s.selection.wave = 24; }, "selected_wave=24"},
        {"wave_set_offset", [](SimulationState& s) { s.selection.wave_set_offset = 6; }, "wave_set_offset=6"},
        {"clock_count", [](SimulationState& s) { s.clocks.count = MAX_CLOCKS + 1; }, "clock_count=251"},
        {"help_offset", [](SimulationState& s) { s.panel.help_offset = 98; }, "help_offset=98"},
        {"compression_node", [](SimulationState& s) { s.compression.node = 100; }, "compression_node=100"},
        {"half_periods past what fits",
         [](SimulationState& s) {
             s.selection.half_periods =
                 s.profiles.max_half_periods[s.selection.wave] / s.profiles.half_period_divisor + 1;
         },
         "half_periods="},
        {"half_periods negative", [](SimulationState& s) { s.selection.half_periods = -1; },
         "half_periods=-1"},
        {"frame delay", [](SimulationState& s) { s.timing.delay_ms = 251 * s.timing.delay_step; },
         "frame_delay_ms=251"},
        {"active boxes", [](SimulationState& s) { s.panel.active_box_count = 75; }, "active_box_count=75"},
        {"box light", [](SimulationState& s) { s.panel.box_state[94] = 2; }, "box_state[94]=2"},
        {"S1 at c", [](SimulationState& s) { s.s1.speed = -s.motion.wave_speed; }, "S1: |v|"},
        {"S2 Doppler", [](SimulationState& s) { s.s2.doppler_back = 1.0 + 1e-8; }, "S2: doppler"},
        {"S0 given a motion", [](SimulationState& s) { s.s0.origin_at_t0 = 1.0; }, "S0 moves"},
        {"S2 without the third system", [](SimulationState& s) { s.s2.visible = true; }, "s2_visible"},
        {"nothing shown", [](SimulationState& s) { s.s0.visible = s.s1.visible = false; },
         "no system visible"},
    };
    expect_messages(cases);
}

// A light switched the wrong way is named when its box mirrors a setting: the
// selected wave's box in its row, p and P, F1..F5, T, the three component keys,
// u, h, g, s, S and n, and H while the third system is on. The others follow
// no setting.
TEST(StateInvariants, InvertedLightIsNamed) {
    constexpr int MIRRORED[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 31, 32, 35,
                                36, 37, 38, 39, 40, 41, 42, 43, 48, 51, 52, 57, 58, 65};
    SessionRunner run;
    ASSERT_TRUE(run.ok()) << run.start_error();
    ASSERT_EQ(run.state().selection.graphics_mode, 4);
    for (int box = 0; box < BOX_COUNT; ++box) {
        SimulationState s = run.state();
        s.panel.box_state[box] ^= 1;
        const std::string problem = check_state_invariants(s);
        if (std::find(std::begin(MIRRORED), std::end(MIRRORED), box) != std::end(MIRRORED)) {
            const std::string named = "box_state[" + std::to_string(box) + "]=";
            EXPECT_EQ(problem.find(named), 0u) << "box " << box << ": got \"" << problem << "\"";
        } else {
            EXPECT_EQ(problem, "") << "box " << box;
        }
    }
}

// Where a light may differ from its setting: a key box held down shows the
// opposite light, mode 0, which draws no small keys, does not keep theirs, and
// H has no light to keep while the third system is off.
TEST(StateInvariants, LightsExemptWhileHeldOrNotDrawn) {
    const StateCase cases[] = {
        {"held s key",
         [](SimulationState& s) { s.input.pressed_box = BOX_KEY_S0, s.panel.box_state[BOX_KEY_S0] ^= 1; },
         ""},
        {"s key held without its light", [](SimulationState& s) { s.input.pressed_box = BOX_KEY_S0; },
         "box_state[57]=1 with s0_visible=1"},
        {"wave box held: no light of its own",
         [](SimulationState& s) { s.input.pressed_box = WAVE_BOX_3, s.panel.box_state[WAVE_BOX_3] = 0; },
         "box_state[3]=0"},
        {"small key in mode 0",
         [](SimulationState& s) {
             s.selection.graphics_mode = 0, s.panel.box_state[BOX_KEY_F5] = 0,
             s.panel.box_state[BOX_KEY_F1] = 1;
             s.panel.box_state[BOX_KEY_S0] ^= 1;
         },
         ""},
        {"H without the third system", [](SimulationState& s) { s.panel.box_state[BOX_KEY_S2] ^= 1; }, ""},
        {"H with the third system",
         [](SimulationState& s) {
             s.motion.third_system_on = s.s2.visible = 1, s.panel.box_state[BOX_KEY_THIRD_SYSTEM] = 1;
             s.panel.active_box_count = ACTIVE_BOXES_THREE_SYSTEMS;
             s.panel.box_state[BOX_KEY_S2] = 0;
         },
         "box_state[75]=0 with s2_visible=1"},
        {"main key in mode 0",
         [](SimulationState& s) {
             s.selection.graphics_mode = 0, s.panel.box_state[BOX_KEY_F5] = 0,
             s.panel.box_state[BOX_KEY_F1] = 1;
             s.panel.box_state[BOX_KEY_FORWARD] ^= 1;
         },
         "box_state[41]=1 with compression_components=2"},
    };
    expect_messages(cases);
}

TEST(StateInvariants, DopplerProductKeepsRoomForRounding) {
    SessionRunner run;
    ASSERT_TRUE(run.ok()) << run.start_error();
    SimulationState s = run.state();
    s.s1.doppler_fwd = 447.6593460891014;
    s.s1.doppler_back = 1.0 / 447.6593460891014 * (1.0 + 5e-10);
    EXPECT_EQ(check_state_invariants(s), "");
}

}  // namespace
