// Time, delay, size and colour commands: their bounds, the freeze and its box
// lights, the compression wave's node count, and the colour cycles.
#include <cmath>

#include "command_fixture.h"
#include "wave/derived_constants.h"

namespace {

using TimeCommands = CommandTest;

// One press moves the delay by delay_step and the limit is 250 steps, not 250 ms, so it scales
// with the step. The saved copy must follow the live delay at both ends.
TEST_F(TimeCommands, DelayStaysWithinZeroAnd250Steps) {
    keys('W', 300);
    EXPECT_EQ(s.timing.delay_ms, 250);
    EXPECT_EQ(s.timing.saved_delay_ms, 250);
    // Only the live delay is zeroed here, and saved_delay_ms still holds 250. The check for 0
    // below therefore shows that w rewrites the saved copy even when the delay itself can't drop
    // further.
    s.timing.delay_ms = 0;
    dispatch('w');
    EXPECT_EQ(s.timing.delay_ms, 0);
    EXPECT_EQ(s.timing.saved_delay_ms, 0);
    // With a step of 3 the limit becomes 250 * 3 = 750, reached from 0 after 250 presses; the last
    // 50 presses must change nothing.
    s.timing.delay_step = 3;
    for (int i = 0; i < 300; ++i) dispatch('W');
    EXPECT_EQ(s.timing.delay_ms, 750);
}

TEST_F(TimeCommands, TimeStepNeverBelowItsSmallest) {
    struct Case {
        double from, to;
    };
    // A press of d takes off 0.0001: 0.0003 gives 0.0002 and 0.01 gives 0.0099. From 0.00015 it
    // would reach 0.00005, so the result is held at 0.0001, and a step already there stays put.
    for (const Case c :
         {Case{0.0001, 0.0001}, Case{0.00015, 0.0001}, Case{0.0003, 0.0002}, Case{0.01, 0.0099}}) {
        s.timing.step_saved = s.timing.step = c.from;
        dispatch('d');
        // The tolerance allows for decimal fractions that binary doubles can't hold exactly. The
        // lower bound below has none: the step may not sink under 0.0001 even by a rounding error.
        EXPECT_NEAR(s.timing.step_saved, c.to, 1e-15) << "from " << c.from;
        EXPECT_GE(s.timing.step_saved, 0.0001) << "from " << c.from;
        EXPECT_EQ(s.timing.step, s.timing.step_saved) << "from " << c.from;
    }
}

// A live step of 0 is the frozen state, while step_saved keeps the value to run with again. Both p
// and P must leave boxes 31 and 32 in agreement with that state.
TEST_F(TimeCommands, FreezeSingleStepAndRun) {
    // The lights are compared with their starting values, so the test needs to know only that both
    // flip on freezing and both return on P.
    const int p_lit = s.panel.box_state[31], P_lit = s.panel.box_state[32];
    dispatch('p');
    EXPECT_EQ(s.timing.step, 0.0);
    EXPECT_NE(s.panel.box_state[31], p_lit);
    EXPECT_NE(s.panel.box_state[32], P_lit);
    // Frozen: each p is one step, D changes only the step P will restore.
    s.timing.time = 1.0;
    dispatch('p');
    EXPECT_EQ(s.timing.time, 1.0 + s.timing.step_saved);
    // The step is added twice rather than doubled because the comparison is exact: 1.0 + 2 * step
    // may round differently from two additions in a row.
    dispatch('p');
    EXPECT_EQ(s.timing.time, 1.0 + s.timing.step_saved + s.timing.step_saved);
    // A changed step must go to step_saved alone. If D also wrote the live step, the picture would
    // start moving without P.
    dispatch('D');
    EXPECT_EQ(s.timing.step, 0.0);
    const double time_before = s.timing.time;
    pass();
    EXPECT_EQ(s.timing.time, time_before) << "the picture stays frozen";
    dispatch('P');
    EXPECT_EQ(s.timing.step, s.timing.step_saved);
    EXPECT_EQ(s.panel.box_state[31], p_lit);
    EXPECT_EQ(s.panel.box_state[32], P_lit);
    // P while running only re-reads the step.
    dispatch('P');
    EXPECT_EQ(s.panel.box_state[32], P_lit);
}

// The upper limit is the profile's maximum divided by half_period_divisor, so a divisor of 2
// halves it. The 200 presses are meant to run well past either end.
TEST_F(TimeCommands, HalfPeriodsStopAtTheProfilesMaximumAndAtOne) {
    const int w = s.selection.wave;
    for (int divisor : {1, 2}) {
        s.profiles.half_period_divisor = divisor;
        for (int i = 0; i < 200; ++i) dispatch('+');
        EXPECT_EQ(s.selection.half_periods, s.profiles.max_half_periods[w] / divisor)
            << "divisor " << divisor;
        // The count is also stored per profile, and that copy must match the selection after every
        // run of presses, at the top as well as at 1.
        EXPECT_EQ(s.profiles.profile_half_periods[w], s.selection.half_periods);
        for (int i = 0; i < 200; ++i) dispatch('-');
        EXPECT_EQ(s.selection.half_periods, 1);
        EXPECT_EQ(s.profiles.profile_half_periods[w], 1);
    }
}

TEST_F(TimeCommands, CompressionShowCountsNodesThatFitTheArea) {
    s.selection.show_type = 3;  // show 4/7, central waves
    const int half_periods = s.selection.half_periods;
    for (int i = 0; i < 200; ++i) dispatch('+');
    // Dividing tan_root(node) by k gives the node's radius in wave units. The scale turns that
    // into pixels and the factor 2 into the diameter that has to fit the animation's width.
    const auto diameter_px = [&](int node) {
        return 2.0 * s.area.pixels_per_unit * tan_root(node) / s.compression.k;
    };
    // Together the two checks pin the node to the largest that fits: this one is within anim_width
    // - 1 and the next is already too wide.
    EXPECT_LE(diameter_px(s.compression.node), s.area.anim_width - 1);
    EXPECT_GT(diameter_px(s.compression.node + 1), s.area.anim_width - 1);
    EXPECT_EQ(s.selection.half_periods, half_periods);
    for (int i = 0; i < 200; ++i) dispatch('-');
    EXPECT_EQ(s.compression.node, 1);
    // With the plane wave it counts half-periods again.
    s.plane.on = true;
    // The show is still number 4, so the plane wave alone decides which counter + changes. The
    // node must stay at the 1 it was left at.
    dispatch('+');
    EXPECT_EQ(s.selection.half_periods, half_periods + 1);
    EXPECT_EQ(s.compression.node, 1);
}

TEST_F(TimeCommands, VerticalSpacingBounds) {
    // Two systems: S0 above, S1 below.
    s.s0.axis_y = 1.0;
    s.s1.axis_y = 300.0;
    // This press would take S0 from 1 to 0. It is refused as a whole, so S1 does not move either,
    // and the spacing cannot become lopsided.
    dispatch('m');
    EXPECT_EQ(s.s0.axis_y, 1.0);
    EXPECT_EQ(s.s1.axis_y, 300.0);
    // M is refused only when the lower axis would reach 0: the systems may cross.
    s.s0.axis_y = 200.0;
    s.s1.axis_y = 2.0;
    // M moves S0 down the screen and S1 up by one pixel each: 200 to 201 and 2 to 1. S0 already
    // lying below S1 does not stop it.
    dispatch('M');
    EXPECT_EQ(s.s0.axis_y, 201.0);
    EXPECT_EQ(s.s1.axis_y, 1.0);
    // S1 would now reach 0, so the press is refused. The defaults must hold the last accepted
    // pair, 201 and 1.
    dispatch('M');
    EXPECT_EQ(s.s1.axis_y, 1.0);
    EXPECT_EQ(s.area.axis_y_s0_default, 201.0);
    EXPECT_EQ(s.area.axis_y_s1_default, 1.0);
    // Three systems: S2 is the upper one and S0 stays.
    s.motion.third_system_on = true;
    s.s0.axis_y = 150.0;
    s.s2.axis_y = 50.0;
    s.s1.axis_y = 250.0;
    // With three systems the moving pair is S2 and S1, one pixel each, and the result goes to
    // axis_y_upper and axis_y_lower instead of the two-system defaults.
    dispatch('m');
    EXPECT_EQ(s.s2.axis_y, 49.0);
    EXPECT_EQ(s.s1.axis_y, 251.0);
    EXPECT_EQ(s.s0.axis_y, 150.0);
    EXPECT_EQ(s.area.axis_y_upper, 49.0);
    EXPECT_EQ(s.area.axis_y_lower, 251.0);
}

TEST_F(TimeCommands, BackgroundCycleReturnsToTheStartColours) {
    const GrColor fg = s.colours.fg, moving = s.colours.moving;
    // The expected sequence holds only from dark blue, so a different start ends the test at once
    // instead of giving three misleading failures.
    ASSERT_EQ(s.colours.background, s.colours.dark_blue);
    const GrColor expected[] = {s.colours.black, s.colours.white2, s.colours.dark_blue};
    for (int i = 0; i < 3; ++i) {
        key('c');
        EXPECT_EQ(s.colours.background, expected[i]) << "press " << i + 1;
        // These text settings carry a background of their own. If one were missed, its characters
        // would be drawn on a patch of the previous colour.
        EXPECT_EQ(s.screen.unit_number_text.bg, s.colours.background) << "press " << i + 1;
        EXPECT_EQ(s.screen.clock_time_text.bg, s.colours.background) << "press " << i + 1;
        // The second press gives the white background, where the foreground turns black. A moving
        // string that had its own colour becomes dark blue; one that shared the foreground's
        // colour stays equal to it.
        if (i == 1) {
            EXPECT_EQ(s.colours.fg, s.colours.black);
            EXPECT_EQ(s.colours.moving, moving != fg ? s.colours.dark_blue : s.colours.black);
        }
    }
    EXPECT_EQ(s.colours.fg, fg);
    EXPECT_EQ(s.colours.moving, moving);
    // The next frame is drawn on it.
    pass();
    EXPECT_EQ(GrPixelC(s.screen.anim_buffer, 1, 1), s.colours.dark_blue);
}

TEST_F(TimeCommands, MovingStringColourAlternatesOnEachBackground) {
    struct Case {
        int c_presses;  // 0 dark blue, 1 black, 2 white
        const char* name;
    };
    for (const Case c : {Case{0, "dark blue"}, Case{1, "black"}, Case{2, "white"}}) {
        // Each round counts its presses from dark blue, so it depends on the round before having
        // returned there.
        for (int i = 0; i < c.c_presses; ++i) dispatch('c');
        const GrColor fg = s.colours.fg;
        const GrColor second = c.c_presses == 2 ? s.colours.dark_blue : s.colours.orange;
        const GrColor first = c.c_presses == 2 ? s.colours.black : fg;
        // Starting from the foreground colour fixes where the alternation begins: the first C must
        // give the second colour, and the next C must come back.
        s.colours.moving = fg;
        dispatch('C');
        EXPECT_EQ(s.colours.moving, second) << c.name;
        dispatch('C');
        EXPECT_EQ(s.colours.moving, first) << c.name;
        // The cycle has three colours, so this adds the missing presses: two after black, one
        // after white. Dark blue needs none.
        for (int i = c.c_presses; i < 3 && c.c_presses > 0; ++i) dispatch('c');  // back to dark blue
    }
}

TEST_F(TimeCommands, ScrollMovesTwoPixelsWithoutBound) {
    const double x = s.area.scroll_x;
    // Each r takes off 2 pixels, so 1000 presses give 2000, and the single R later leaves 1998. A
    // wrap or a limit inside the command would break these exact sums.
    for (int i = 0; i < 1000; ++i) dispatch('r');
    EXPECT_EQ(s.area.scroll_x, x - 2000.0);
    pass();  // the renderers wrap whatever the scroll
    dispatch('R');
    EXPECT_EQ(s.area.scroll_x, x - 1998.0);
}

}  // namespace
