// Clocks, units and the red origin: the red point's grid and bounds per show,
// placing and removing clocks, the predefined sets, and the keys that need clocks.
#include <cmath>
#include <cstdio>

#include "command_fixture.h"
#include "readout_probe.h"
#include "state/moving_system.h"
#include "wave/derived_constants.h"

namespace {

using ClockCommands = CommandTest;

// The wave index is read on each call, so after a test changes s.selection.wave the same
// expression gives the new wave's period.
double period(const SimulationState& s) { return s.profiles.profile_period[s.selection.wave]; }
// Half the length of half_periods periods: with half_periods 2 the bound is one whole period, with
// 3 it is one and a half.
double bound(const SimulationState& s) { return s.selection.half_periods * period(s) / 2.0; }

// Runs the red point hard against both limits. At a step of an eightieth of the period and two
// half periods, the right limit is 80 steps from 0 and the far left limit 160 steps from there, so
// 500 and 1000 presses overshoot amply and only the clamp can decide the end value.
TEST_F(ClockCommands, RedPointBoundsPerShow) {
    struct Case {
        int show;
        // 0.0 means the point cannot go left of the origin; -1.0 means the range is symmetric,
        // from -M to M.
        double lowest_in_bounds;  // in units of the bound M
    };
    for (const Case c : {Case{0, 0.0}, Case{1, -1.0}, Case{2, -1.0}, Case{3, -1.0}, Case{6, -1.0}}) {
        s.selection.show_type = c.show;
        s.motion.relative_origin = 0.0;
        for (int i = 0; i < 500; ++i) dispatch(KEY_RIGHT);
        EXPECT_DOUBLE_EQ(s.motion.relative_origin, bound(s)) << "show " << c.show;
        for (int i = 0; i < 1000; ++i) dispatch(KEY_LEFT);
        EXPECT_DOUBLE_EQ(s.motion.relative_origin, c.lowest_in_bounds * bound(s)) << "show " << c.show;
    }
}

TEST_F(ClockCommands, RedPointStepsOnAGridOfAnEightiethOfThePeriod) {
    s.selection.show_type = 2;
    key(KEY_RIGHT);
    EXPECT_DOUBLE_EQ(s.motion.relative_origin, period(s) / 80);
    char text[32];
    // The read-out is compared on its first five characters only: 0.079 stays whole, while 12.345
    // would be cut to 12.34.
    std::snprintf(text, sizeof text, "%.3f", period(s) / 80);
    text[5] = '\0';
    EXPECT_TRUE(screen_shows_readout(s, Readout::READOUT_ORIGIN, text)) << text;
    // Coming back to 0 lands exactly on 0 despite rounding.
    dispatch(KEY_LEFT);
    EXPECT_EQ(s.motion.relative_origin, 0.0);
    // Another wave: first onto its own grid, toward zero, then one step.
    s.motion.relative_origin = 0.1234;
    // The wave is set directly, without a key, so last_step_wave still names the wave of the
    // previous step. That mismatch is what the next press has to notice.
    s.selection.wave = 0;
    ASSERT_NE(s.selection.last_step_wave, 0);
    const double step = period(s) / 80;
    dispatch(KEY_RIGHT);
    // With a step of 0.05, for instance, 0.1234 / 0.05 is 2.468, which truncates to 2 steps or
    // 0.10, and the press then adds one step to give 0.15.
    EXPECT_DOUBLE_EQ(s.motion.relative_origin, std::trunc(0.1234 / step) * step + step);
    EXPECT_EQ(s.selection.last_step_wave, 0);
}

TEST_F(ClockCommands, KTwiceAtTheSamePointPlacesAndRemovesOneClock) {
    key(KEY_RIGHT);
    key('k');
    ASSERT_EQ(s.clocks.count, 1);
    // Compared exactly, not within rounding: the clock must take over the red point's own value.
    EXPECT_EQ(s.clocks.positions[0], s.motion.relative_origin);
    key('k');
    EXPECT_EQ(s.clocks.count, 0);
    // Less than a pixel away counts as the same clock.
    dispatch('k');
    // Dividing by pixels_per_unit turns pixels into wave units: at 40 pixels per unit, 0.9 of a
    // pixel is 0.0225 units.
    s.motion.relative_origin += 0.9 / s.area.pixels_per_unit;
    dispatch('k');
    EXPECT_EQ(s.clocks.count, 0);
}

TEST_F(ClockCommands, KKeepsTheClocksSortedAndRefusesAFullList) {
    // This order makes the insertion work at each place: 2.0 into an empty list, -1.0 in front of
    // it, 1.0 between the two.
    for (double x : {2.0, -1.0, 1.0}) {
        s.motion.relative_origin = x;
        dispatch('k');
    }
    ASSERT_EQ(s.clocks.count, 3);
    EXPECT_EQ(s.clocks.positions[0], -1.0);
    EXPECT_EQ(s.clocks.positions[1], 1.0);
    EXPECT_EQ(s.clocks.positions[2], 2.0);
    s.clocks.count = MAX_CLOCKS;
    // The filler positions are in ascending order, as the list requires, and lie far from 0.0, so
    // the next k can only be an attempt to add a clock.
    for (int i = 0; i < MAX_CLOCKS; ++i) s.clocks.positions[i] = 100.0 + i;
    s.motion.relative_origin = 0.0;
    dispatch('k');
    EXPECT_EQ(s.clocks.count, MAX_CLOCKS);
    // A clock wrongly added at 0.0 would sort to the front, so the first position shows that
    // nothing was pushed along or overwritten.
    EXPECT_EQ(s.clocks.positions[0], 100.0);
    // A clock at the red point still goes.
    s.motion.relative_origin = 100.0;
    dispatch('k');
    EXPECT_EQ(s.clocks.count, MAX_CLOCKS - 1);
}

TEST_F(ClockCommands, KThenKPlacesTheSetThenClearsItAndShowsTimesAndUnits) {
    key('K');
    const int n = s.selection.half_periods;
    // With two half periods this is five clocks, a quarter period apart, from 0 to one whole
    // period.
    ASSERT_EQ(s.clocks.count, 2 * n + 1);  // show 1/7: along the string
    for (int i = 0; i <= 2 * n; ++i) EXPECT_DOUBLE_EQ(s.clocks.positions[i], i * period(s) / 4) << i;
    key('h');
    key('u');
    ASSERT_EQ(s.clocks.times_visible, 0);
    ASSERT_EQ(s.clocks.units_visible, 0);
    // Taken after h and u have switched both displays off, so the comparisons below detect the
    // boxes changing back when K clears the list.
    const int lights[] = {s.panel.box_state[48], s.panel.box_state[51]};
    key('K');
    EXPECT_EQ(s.clocks.count, 0);
    EXPECT_EQ(s.clocks.times_visible, 1);
    EXPECT_EQ(s.clocks.units_visible, 1);
    EXPECT_NE(s.panel.box_state[48], lights[0]);
    EXPECT_NE(s.panel.box_state[51], lights[1]);
}

TEST_F(ClockCommands, PredefinedSetsPerShow) {
    s.selection.show_type = 2;
    dispatch('K');
    const int n = s.selection.half_periods;
    // With two half periods this is nine clocks, a quarter period apart, from minus one period to
    // plus one period.
    ASSERT_EQ(s.clocks.count, 4 * n + 1);
    EXPECT_DOUBLE_EQ(s.clocks.positions[0], -n * period(s) / 2);
    EXPECT_DOUBLE_EQ(s.clocks.positions[4 * n], n * period(s) / 2);
    // K with clocks present clears them, so the list is empty again before the next show places
    // its own set.
    dispatch('K');
    // Show 4/7: the centre and the nodes of the compression wave on both sides.
    s.selection.show_type = 3;
    const int m = s.compression.node;
    dispatch('K');
    ASSERT_EQ(s.clocks.count, 2 * m + 1);
    // The list is sorted, so the centre sits at index m with m clocks on either side: for m = 3
    // there are seven clocks, and nodes j lie at indices 3 + j and 3 - j.
    EXPECT_EQ(s.clocks.positions[m], 0.0);
    for (int j = 1; j <= m; ++j) {
        EXPECT_DOUBLE_EQ(s.clocks.positions[m + j], tan_root(j) / s.compression.k) << j;
        EXPECT_DOUBLE_EQ(s.clocks.positions[m - j], -tan_root(j) / s.compression.k) << j;
    }
}

TEST_F(ClockCommands, PredefinedSetThatWouldOverflowIsCutSymmetrically) {
    s.selection.show_type = 2;
    s.selection.half_periods = 100;  // 401 clocks would not fit
    dispatch('K');
    EXPECT_LE(s.clocks.count, MAX_CLOCKS);
    // An odd count means the centre clock was kept and the rest were dropped in pairs, one from
    // each end.
    EXPECT_EQ(s.clocks.count % 2, 1);
    EXPECT_DOUBLE_EQ(s.clocks.positions[0], -s.clocks.positions[s.clocks.count - 1]);
}

TEST_F(ClockCommands, TimesAndUnitsNeedClocks) {
    // No clock has been placed at this point, so h and u must leave both the flags and the box
    // lights as they are.
    const int lights[] = {s.panel.box_state[48], s.panel.box_state[51]};
    key('h');
    key('u');
    EXPECT_EQ(s.clocks.times_visible, 1);
    EXPECT_EQ(s.clocks.units_visible, 1);
    EXPECT_EQ(s.panel.box_state[48], lights[0]);
    EXPECT_EQ(s.panel.box_state[51], lights[1]);
}

TEST_F(ClockCommands, DistanceCaptionsFollowTheClocks) {
    const auto shows = [&](const char* text, ScreenPoint at) {
        return screen_shows_text(s.screen.distance_caption_text, SMALL_CELL_HEIGHT, text, at);
    };
    const char* blank = "                                   ";
    dispatch('k');
    EXPECT_TRUE(shows("S0 S1 red pts dist.=", s.screen.dist_caption[SYSTEM_S1]));
    dispatch('k');
    EXPECT_TRUE(shows(blank, s.screen.dist_caption[SYSTEM_S1]));
    // With S2 shown, its caption comes and goes too.
    dispatch('T');
    // The S2 caption checks below mean nothing unless T really showed the system, so the test
    // stops here if it did not.
    ASSERT_EQ(s.s2.visible, 1);
    dispatch('K');
    EXPECT_TRUE(shows("S0 S1 red pts dist.=", s.screen.dist_caption[SYSTEM_S1]));
    EXPECT_TRUE(shows("S0 S2 red pts dist.=", s.screen.dist_caption[SYSTEM_S2]));
    dispatch('K');
    EXPECT_TRUE(shows(blank, s.screen.dist_caption[SYSTEM_S1]));
    // Skipping 15 characters of the blank string shortens the expected text, because the S2
    // caption is compared only up to the edge of the screen.
    EXPECT_TRUE(shows(blank + 15, s.screen.dist_caption[SYSTEM_S2])) << "as far as the screen goes";
}

}  // namespace
