// The state right after start-up: start values, derived constants, lit boxes.
#include "core/init_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "harness/session_runner.h"
#include "wave/derived_constants.h"

namespace {

// Pins the state the program starts with. The first two tests read it from a started session,
// where the screen set-up has already run; the others call init_simulation_state on a bare state
// and need no screen. No test here advances the main loop.
TEST(StartValues, ProgramStartsOnTheFirstShowInTheStandardMode) {
    SessionRunner run;
    ASSERT_TRUE(run.ok()) << run.start_error();
    const SimulationState& s = run.state();
    EXPECT_EQ(s.selection.show_type, 0);
    EXPECT_EQ(s.selection.graphics_mode, 4);
    EXPECT_EQ(s.area.anim_width, 800);
    EXPECT_EQ(s.area.anim_height, 392);
    EXPECT_EQ(s.selection.wave, 3);
    EXPECT_EQ(s.selection.half_periods, 2);
    EXPECT_EQ(s.selection.profile_y_forward, 3);
    EXPECT_EQ(s.selection.profile_y_backward, 3);
    EXPECT_EQ(s.selection.profile_x_forward, 24);
    EXPECT_EQ(s.selection.profile_x_backward, 24);
    EXPECT_TRUE(s.s0.visible);
    EXPECT_TRUE(s.s1.visible);
    EXPECT_FALSE(s.s2.visible);
    EXPECT_FALSE(s.motion.third_system_on);
    EXPECT_EQ(s.demo.enabled, 1);
    // The show begins at the first step of the script's second pass, not at step 0, so its first
    // key is N.
    EXPECT_EQ(s.demo.position, 147);
    EXPECT_EQ(s.panel.active_box_count, 70);
    EXPECT_EQ(run.headless().title(), "KELPRA 7.2.4b ZT 800x600");
    EXPECT_EQ(run.headless().width(), 800);
    EXPECT_EQ(run.headless().height(), 600);
}

TEST(StartValues, BoxesOfTheCurrentSettingsAreLit) {
    SessionRunner run;
    ASSERT_TRUE(run.ok()) << run.start_error();
    const SimulationState& s = run.state();
    // The selected wave, "&" (both components), P (moving), F5 (mode 4), s and S (S0, S1 shown).
    for (int lit : {3, 43, 32, 39, 57, 58}) EXPECT_EQ(s.panel.box_state[lit], 1) << "box " << lit;
    // Boxes 35 to 38 belong to the modes not chosen: the box of a mode is 35 plus its number,
    // which leaves 39 lit for mode 4.
    for (int dark : {0, 1, 2, 31, 35, 36, 37, 38, 41, 42, 48, 51, 65})
        EXPECT_EQ(s.panel.box_state[dark], 0) << "box " << dark;
}

TEST(StartValues, DerivedConstantsHaveTheirExactValues) {
    SimulationState s;
    init_simulation_state(s);
    // These comparisons have no tolerance, so reordering the arithmetic can fail them in the last
    // digit. The three increments fit a speed step of 0.004: the contraction is sqrt(1 - 0.004 *
    // 0.004), the forward factor sqrt(1.004 / 0.996) and the backward factor its reciprocal.
    EXPECT_EQ(s.motion.contraction_increment, 0.9999919999679997);
    EXPECT_EQ(s.motion.doppler_fwd_increment, 1.0040080320963853);
    EXPECT_EQ(s.motion.doppler_back_increment, 0.9960079680956173);
    // Cosine and sine of 60 degrees, with the rounding of a double; the plane's pair below belongs
    // to -30 degrees.
    EXPECT_EQ(s.area.view_tilt_cos, 0.5000000000000001);
    EXPECT_EQ(s.area.view_tilt_sin, 0.8660254037844386);
    EXPECT_EQ(s.plane.angle_cos, 0.8660254037844387);
    EXPECT_EQ(s.plane.angle_sin, -0.49999999999999994);
    EXPECT_EQ(s.compression.k, std::numbers::pi / 4);
    // At rest every factor is exactly one.
    for (double f : {s.s1.contraction, s.s1.doppler_fwd, s.s1.doppler_back, s.s2.contraction,
                     s.s2.doppler_fwd, s.s2.doppler_back})
        EXPECT_EQ(f, 1.0);
}

TEST(StartValues, TanRootsLieInTheirIntervals) {
    SimulationState s;
    init_simulation_state(s);
    EXPECT_EQ(tan_root(0), 0.0);
    EXPECT_EQ(tan_root(1), 4.493409457909064);
    EXPECT_EQ(tan_root(2), 7.725251836937707);
    EXPECT_EQ(tan_root(3), 10.904121659428899);
    EXPECT_EQ(tan_root(99), 312.58526991602383);
    // Root i of tan x = x lies between i * pi and the pole half a pi further on: for i = 1, 4.493
    // lies between 3.142 and 4.712. The loop starts at 1 because root 0 is exactly 0 and would
    // fail the strict lower bound.
    for (int i = 1; i < TAN_ROOT_COUNT; ++i) {
        EXPECT_GT(tan_root(i), i * std::numbers::pi) << i;
        EXPECT_LT(tan_root(i), i * std::numbers::pi + std::numbers::pi / 2) << i;
    }
}

TEST(StartValues, AmplitudeTablesKeepProfileZeroSmall) {
    SimulationState s;
    init_simulation_state(s);
    for (int show = 0; show < SHOW_COUNT; ++show) {
        EXPECT_EQ(s.amplitudes.x_line[show][0], 0.4) << show;
        // Show 6 is the exception, with full height for profile 0 in y; its x amplitude stays at
        // 0.4 like the others.
        EXPECT_EQ(s.amplitudes.y_line[show][0], show == 6 ? 1.0 : 0.4) << show;
        EXPECT_EQ(s.amplitudes.x_line[show][5], 1.0) << show;
        EXPECT_EQ(s.amplitudes.y_plane_tab[show][0], 0.2) << show;
        // The built tables are checked at profile 23, where the plane's x amplitude is small but
        // the line's y amplitude is full.
        EXPECT_EQ(s.amplitudes.x_plane_built[show][23], 0.2) << show;
        EXPECT_EQ(s.amplitudes.y_line_built[show][23], 1.0) << show;
    }
}

}  // namespace
