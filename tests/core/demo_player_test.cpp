// The automatic show and the introduction script, through the real main loop.
#include "core/demo_player.h"

#include <gtest/gtest.h>

#include "state/key_codes.h"
#include "tools/session_runner.h"

namespace {

// The script runs as two cycles of 147 steps, so step i and step i + 147 must agree in key, count
// and wait. A change to a step in one cycle has to be repeated in the other, except at the few
// places left out below.
TEST(DemoScript, SecondPassDiffersOnlyInItsFirstFourAndLastSteps) {
    for (int i = 0; i < 147; ++i) {
        const DemoStep& a = demo_step_at(i);
        const DemoStep& b = demo_step_at(i + 147);
        // Steps 0 to 3 and step 146 hold different keys in the two cycles; those keys are checked
        // one by one after the loop.
        if (i < 4 || i == 146) continue;
        EXPECT_EQ(a.key, b.key) << i;
        EXPECT_EQ(a.count, b.count) << i;
        EXPECT_EQ(a.wait_s, b.wait_s) << i;
    }
    // The second cycle opens with the same four keys, but with 'p' moved from the front to the
    // end.
    const int first[] = {'p', 'N', 'I', 'i'}, second[] = {'N', 'I', 'i', 'p'};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(demo_step_at(i).key, first[i]);
        EXPECT_EQ(demo_step_at(147 + i).key, second[i]);
    }
    EXPECT_EQ(demo_step_at(146).key, KEY_F5);
    EXPECT_EQ(demo_step_at(293).key, KEY_F4);
    // The last three indices are the first three in the second cycle: 32 + 147 = 179, 106 + 147 =
    // 253, 132 + 147 = 279. A count of 0 keeps a step's place in the numbering without issuing its
    // key.
    for (int skipped : {32, 106, 132, 179, 253, 279}) EXPECT_EQ(demo_step_at(skipped).count, 0) << skipped;
}

TEST(DemoPlayer, FirstPassIssuesTheFirstScriptedKey) {
    SessionRunner run;
    ASSERT_TRUE(run.ok()) << run.start_error();
    SimulationState& s = run.state();
    s.current_key = -1;
    // A new session stands at demo_position 147, the start of the second cycle, so the first key
    // is 'N' and not the 'p' of step 0.
    play_demo_step(s);
    EXPECT_EQ(s.current_key, 'N');
    EXPECT_EQ(s.demo_position, 148);
    EXPECT_EQ(s.demo_step_due, 0);
}

TEST(DemoPlayer, CountedStepRepeatsWithoutDelayThenRestoresIt) {
    SessionRunner run;
    ASSERT_TRUE(run.ok()) << run.start_error();
    SimulationState& s = run.state();
    s.demo_position = 14;  // "V" x 200
    // The repeats run with a delay of 0, so a 7 in frame_delay_ms at the end shows that the saved
    // value was put back.
    s.saved_frame_delay = 7;
    // Calls 1 to 199 issue the key and stay on step 14. Call 200, after the loop, issues the last
    // 'V', moves on to step 15 and restores the delay.
    for (int i = 0; i < 199; ++i) {
        play_demo_step(s);
        ASSERT_EQ(s.current_key, 'V');
        ASSERT_EQ(s.frame_delay_ms, 0) << i;
        ASSERT_EQ(s.demo_position, 14);
    }
    play_demo_step(s);
    EXPECT_EQ(s.demo_position, 15);
    EXPECT_EQ(s.frame_delay_ms, 7);
    EXPECT_EQ(s.demo_repeat, 0);
    // Step 15 ("P", wait 3 s) and the wrap after the last step.
    s.demo_position = 293;
    play_demo_step(s);
    EXPECT_EQ(s.current_key, KEY_F4);
    EXPECT_EQ(s.demo_position, 0);
}

TEST(DemoPlayer, SkippedStepIsNeverIssued) {
    SessionRunner run;
    ASSERT_TRUE(run.ok()) << run.start_error();
    SimulationState& s = run.state();
    s.demo_position = 32;  // Right x 0
    // A single call passes over step 32, issues step 33 and leaves the position at 34, so a
    // skipped step does not cost a call.
    play_demo_step(s);
    EXPECT_EQ(s.current_key, 'z');
    EXPECT_EQ(s.demo_position, 34);
}

TEST(DemoPlayer, WaitIsCountedInWholeWallSeconds) {
    SessionRunner run;
    ASSERT_TRUE(run.ok()) << run.start_error();
    SimulationState& s = run.state();
    s.demo_step_due = 0;
    s.demo_wait_s = 3;
    s.demo_step_time = run.headless().wall_seconds();
    check_demo_wait(s);
    EXPECT_EQ(s.demo_step_due, 0);
    // The wait is over when the difference reaches 3 seconds, not only once it exceeds 3.
    run.headless().sleep_ms(3000);
    check_demo_wait(s);
    EXPECT_EQ(s.demo_step_due, 1);
}

TEST(DemoPlayer, SpaceStopsTheShowAndPlaysTheIntroductionOnce) {
    SessionRunner run;
    ASSERT_TRUE(run.ok()) << run.start_error();
    SimulationState& s = run.state();
    run.headless().push_key(' ');
    run.passes(1);
    EXPECT_EQ(s.demo_enabled, 0);
    EXPECT_EQ(s.intro_script_position, 1);  // "p" replaced SPACE in the same pass
    // The whole script: 1+1+1+1+1+1+1+12+1+1+1+51+1+1+200+1 keys.
    run.passes(400);
    // The counts add up to 276 keys and one has been issued already, so 400 passes are more than
    // enough. The position then stays at the script's length.
    EXPECT_EQ(s.intro_script_active, 0);
    EXPECT_EQ(s.intro_script_position, INTRO_SCRIPT_LENGTH);
    EXPECT_EQ(s.frame_delay_ms, s.saved_frame_delay);
    // Restarted and stopped again: the introduction does not play twice.
    s.demo_enabled = 1;
    s.demo_step_due = 0;
    run.headless().push_key(' ');
    run.passes(1);
    EXPECT_EQ(s.demo_enabled, 0);
    // A second introduction would show here as a position of 1, as it did after the first SPACE.
    EXPECT_EQ(s.intro_script_position, INTRO_SCRIPT_LENGTH);
}

// A key of the user during the show is dispatched and leaves the show running,
// unless a scripted step is due in the same pass: the scripted key replaces it.
TEST(DemoPlayer, UserKeyDuringTheShowGivesWayToADueStep) {
    // Both cases start at step 20 and press Page Down, which raises help_offset by 1 if it is
    // dispatched. With a step due, "&" takes its place: the offset stays 0 and the position moves
    // to 21.
    struct Case {
        const char* name;
        int step_due;
        int help_offset_after;
        int position_after;
    };
    constexpr Case CASES[] = {
        {"no step due", 0, 1, 20},
        {"step due", 1, 0, 21},
    };
    for (const Case& c : CASES) {
        SessionRunner run;
        ASSERT_TRUE(run.ok()) << run.start_error();
        SimulationState& s = run.state();
        s.demo_position = 20;  // "&": no effect on the help text
        s.demo_step_time = run.headless().wall_seconds();
        // The wait starts now and lasts 100 s, so it cannot run out within the single pass; only
        // step_due decides between the cases.
        s.demo_wait_s = 100;
        s.demo_step_due = c.step_due;
        s.help_offset = 0;
        run.headless().push_key(KEY_PGDN);
        run.passes(1);
        EXPECT_EQ(s.help_offset, c.help_offset_after) << c.name;
        EXPECT_EQ(s.demo_position, c.position_after) << c.name;
        EXPECT_EQ(s.demo_enabled, 1) << c.name;
    }
}

TEST(DemoPlayer, ShowStartsWithNInTheFirstPassAndWrapsIntoTheSecondCycle) {
    SessionRunner run;
    ASSERT_TRUE(run.ok()) << run.start_error();
    SimulationState& s = run.state();
    run.passes(1);
    EXPECT_EQ(s.current_key, 'N');
    EXPECT_EQ(s.demo_position, 148);
    // Step 146 ends the first cycle and leads on to 147; only step 293 goes back to 0.
    s.demo_position = 146;
    play_demo_step(s);
    EXPECT_EQ(s.current_key, KEY_F5);
    EXPECT_EQ(s.demo_position, 147);
}

}  // namespace
