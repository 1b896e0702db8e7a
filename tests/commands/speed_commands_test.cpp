// Speed and time-origin commands through the real program: the speed steps with
// their read-outs on the screen, the alignment of the origins, and the reset.
#include "command_fixture.h"
#include "readout_probe.h"
#include "state/moving_system.h"

namespace {

using SpeedCommands = CommandTest;

// The read-outs cut digits off rather than round them: two steps up give 0.0399993, shown as
// 0.0399 and not 0.0400. The speed field holds six characters, so a minus sign costs one decimal
// and -0.02 reads -0.020.
TEST_F(SpeedCommands, UpAndDownShowTheirSpeedAndContraction) {
    struct Step {
        int key;
        const char* v;
        const char* b;
    };
    // Two steps compose relativistically: 2 dv / (1 + dv^2/c^2) = 0.0399993...
    const Step steps[] = {{KEY_UP, "0.0200", "0.9999"},
                          {KEY_UP, "0.0399", "0.9999"},
                          {KEY_DOWN, "0.0200", "0.9999"},
                          {'i', "0.0000", "1.0000"},
                          {KEY_DOWN, "-0.020", "0.9999"}};
    // The rows build on each other. The i row brings the speed back to zero, so the last Down
    // starts from rest and ends at one whole step below it.
    for (const Step& st : steps) {
        key(st.key);
        EXPECT_TRUE(screen_shows_readout(s, Readout::READOUT_SPEED_S1, st.v)) << st.v;
        EXPECT_TRUE(screen_shows_readout(s, Readout::READOUT_CONTRACTION_S1, st.b)) << st.v;
    }
    EXPECT_NEAR(s.s1.speed, -0.02, 1e-12);
}

TEST_F(SpeedCommands, SpeedStepsAreRefusedAtTheLimit) {
    // The count must be more than enough to reach the limit: the exact comparison further down
    // holds only if Up is already being refused when the loop ends.
    for (int i = 0; i < 2000; ++i) dispatch(KEY_UP);
    EXPECT_LT(s.s1.speed, s.motion.wave_speed);
    EXPECT_GE(s.s1.speed / s.motion.wave_speed, 0.99999);
    const double top = s.s1.speed;
    dispatch(KEY_UP);
    EXPECT_EQ(s.s1.speed, top);
    dispatch(KEY_DOWN);
    EXPECT_LT(s.s1.speed, top);
}

TEST_F(SpeedCommands, ThirdSystemKeysDoNothingWhileItIsOff) {
    // S1 gets a speed unlike that of S2, so a key that wrongly took over values from S1 would show
    // up.
    s.s1.speed = 1.0;
    for (int k : {'V', 'v', '='}) {
        dispatch(k);
        EXPECT_EQ(s.s2.speed, 0.0) << char(k);
        EXPECT_EQ(s.s2.contraction, 1.0) << char(k);
    }
}

TEST_F(SpeedCommands, OWithTheRedPointAtZeroZeroesTimePhasesAndOrigins) {
    keys(KEY_UP, 5);
    s.motion.third_system_on = true;
    keys('v', 3);
    // Lets time run, so that there is something to clear; the two asserts keep the zero checks
    // from passing on a state that never moved.
    pass();
    ASSERT_NE(s.s1.phase_fwd, 0.0);
    ASSERT_NE(s.timing.time, 0.0);
    s.motion.relative_origin = 0.0;
    key('o');
    EXPECT_EQ(s.timing.time, 0.0);
    for (double v : {s.s1.phase_fwd, s.s1.phase_back, s.s1.origin_at_t0, s.s2.phase_fwd, s.s2.phase_back,
                     s.s2.origin_at_t0})
        EXPECT_EQ(v, 0.0);
    EXPECT_NE(s.s1.speed, 0.0) << "o keeps the speeds";
}

TEST_F(SpeedCommands, ResetWithClocksAndTheObserverOn) {
    keys(KEY_UP, 3);
    keys(KEY_RIGHT, 4);
    key('z');
    key('K');
    key('u');
    key('h');
    key('g');
    keys('r', 3);
    ASSERT_GT(s.clocks.count, 0);
    // Read after u, h and g have done their switching, so the reset has to leave each of these
    // boxes in the opposite state.
    const int lights[] = {s.panel.box_state[48], s.panel.box_state[51], s.panel.box_state[52]};
    key('i');
    EXPECT_EQ(s.clocks.count, 0);
    EXPECT_EQ(s.s1.speed, 0.0);
    EXPECT_EQ(s.s1.contraction, 1.0);
    EXPECT_EQ(s.motion.relative_origin, 0.0);
    EXPECT_EQ(s.clocks.unit_origin, 0.0);
    EXPECT_EQ(s.motion.observer_follows_s1, 0);
    EXPECT_EQ(s.clocks.times_visible, 1);
    EXPECT_EQ(s.clocks.units_visible, 1);
    // Each setting that changed flipped its box back.
    EXPECT_NE(s.panel.box_state[48], lights[0]);
    EXPECT_NE(s.panel.box_state[51], lights[1]);
    EXPECT_NE(s.panel.box_state[52], lights[2]);
    EXPECT_EQ(s.area.scroll_x, s.area.anim_width / 4);
    // The arrangement for two systems, a sixth of the height either side of the middle: a height
    // of 600 would put the axes at 200 and 400.
    EXPECT_EQ(s.s0.axis_y, s.area.anim_height / 2 - s.area.anim_height / 6);
    EXPECT_EQ(s.s1.axis_y, s.area.anim_height / 2 + s.area.anim_height / 6);
    EXPECT_TRUE(screen_shows_readout(s, Readout::READOUT_SPEED_S1, "0.0000"));
    EXPECT_TRUE(screen_shows_readout(s, Readout::READOUT_ORIGIN, "0.000"));
    // The distance caption is gone: nothing but the panel's navy is left there.
    for (int x = 0; x < 35 * 8; ++x)
        ASSERT_EQ(GrPixelC(GrScreenContext(), s.screen.dist_caption[SYSTEM_S1].x + x,
                           s.screen.dist_caption[SYSTEM_S1].y + 3),
                  s.colours.navy)
            << "x " << x;
}

TEST_F(SpeedCommands, ResetWithTheThirdSystemHandsOverToT) {
    dispatch('T');
    s.motion.third_system_on = true;  // whatever T did, the reset finds the third system on
    dispatch(KEY_UP);
    dispatch('i');
    // The reset leaves T as the input key, while the speeds are already zero at this point.
    EXPECT_EQ(s.input.key, 'T');
    EXPECT_EQ(s.s1.speed, 0.0);
    EXPECT_EQ(s.s2.speed, 0.0);
    // With three systems the spacing is a quarter of the height: 600 would give 300, 150 and 450.
    EXPECT_EQ(s.area.axis_y_mid, s.area.anim_height / 2);
    EXPECT_EQ(s.area.axis_y_upper, s.area.anim_height / 2 - s.area.anim_height / 4);
    EXPECT_EQ(s.area.axis_y_lower, s.area.anim_height / 2 + s.area.anim_height / 4);
}

}  // namespace
