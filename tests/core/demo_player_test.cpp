// The automatic show and the introduction script, through the real main loop.
#include "core/demo_player.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "gfx/grx.h"
#include "harness/session_runner.h"
#include "screen/box_layout.h"
#include "screen/help_text.h"
#include "screen/marked_parts.h"
#include "screen/title_panel.h"
#include "state/key_codes.h"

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
    s.input.key = -1;
    play_demo_step(s);
    EXPECT_EQ(s.input.key, 'N');
    EXPECT_EQ(s.demo.position, 148);
    EXPECT_EQ(s.demo.step_due, 0);
}

TEST(DemoPlayer, CountedStepRepeatsWithoutDelayThenRestoresIt) {
    SessionRunner run;
    ASSERT_TRUE(run.ok()) << run.start_error();
    SimulationState& s = run.state();
    s.demo.position = 14;  // "V" x 200
    s.timing.saved_delay_ms = 7;
    for (int i = 0; i < 199; ++i) {
        play_demo_step(s);
        ASSERT_EQ(s.input.key, 'V');
        ASSERT_EQ(s.timing.delay_ms, 0) << i;
        ASSERT_EQ(s.demo.position, 14);
    }
    play_demo_step(s);
    EXPECT_EQ(s.demo.position, 15);
    EXPECT_EQ(s.timing.delay_ms, 7);
    EXPECT_EQ(s.demo.repeat, 0);
    // Step 15 ("P", wait 3 s) and the wrap after the last step.
    s.demo.position = 293;
    play_demo_step(s);
    EXPECT_EQ(s.input.key, KEY_F4);
    EXPECT_EQ(s.demo.position, 0);
}

TEST(DemoPlayer, SkippedStepIsNeverIssued) {
    SessionRunner run;
    ASSERT_TRUE(run.ok()) << run.start_error();
    SimulationState& s = run.state();
    s.demo.position = 32;  // Right x 0
    play_demo_step(s);
    EXPECT_EQ(s.input.key, 'z');
    EXPECT_EQ(s.demo.position, 34);
}

TEST(DemoPlayer, WaitIsCountedInWholeWallSeconds) {
    SessionRunner run;
    ASSERT_TRUE(run.ok()) << run.start_error();
    SimulationState& s = run.state();
    s.demo.step_due = false;
    s.demo.wait_s = 3;
    s.demo.step_time = run.headless().wall_seconds();
    check_demo_wait(s);
    EXPECT_EQ(s.demo.step_due, 0);
    run.headless().sleep_ms(3000);
    check_demo_wait(s);
    EXPECT_EQ(s.demo.step_due, 1);
}

TEST(DemoPlayer, SpaceStopsTheShowAndPlaysTheIntroductionOnce) {
    SessionRunner run;
    ASSERT_TRUE(run.ok()) << run.start_error();
    SimulationState& s = run.state();
    run.headless().push_key(' ');
    run.passes(1);
    EXPECT_EQ(s.demo.enabled, 0);
    EXPECT_EQ(s.demo.intro_position, 1);  // "p" replaced SPACE in the same pass
    // The whole script: 1+1+1+1+1+1+1+12+1+1+1+51+1+1+200+1 keys.
    run.passes(400);
    EXPECT_EQ(s.demo.intro_active, 0);
    EXPECT_EQ(s.demo.intro_position, INTRO_SCRIPT_LENGTH);
    EXPECT_EQ(s.timing.delay_ms, s.timing.saved_delay_ms);
    // Restarted and stopped again: the introduction does not play twice.
    s.demo.enabled = true;
    s.demo.step_due = false;
    run.headless().push_key(' ');
    run.passes(1);
    EXPECT_EQ(s.demo.enabled, 0);
    EXPECT_EQ(s.demo.intro_position, INTRO_SCRIPT_LENGTH);
}

// SPACE marks the title panel and the help text without the show's notice and
// banner; the pass's draw step draws them, nothing before it.
TEST(DemoPlayer, SpaceMarksTheShowsTextsForTheDrawStep) {
    SessionRunner run;
    ASSERT_TRUE(run.ok()) << run.start_error();
    SimulationState& s = run.state();
    run.headless().push_key(' ');
    run.passes(400);
    run.headless().push_key('A');
    run.passes(3);
    ASSERT_TRUE(s.demo.enabled);
    const GrContext* screen = GrScreenContext();
    const auto pixels = [screen] {
        const uint8_t* p = gfx_context_pixels(screen);
        return std::vector<uint8_t>(p, p + size_t(GrContextWidth(screen)) * size_t(GrContextHeight(screen)));
    };
    const std::vector<uint8_t> showing = pixels();
    stop_demo_on_space(s);
    EXPECT_TRUE(pixels() == showing);
    draw_marked_parts(s);
    const std::vector<uint8_t> stopped = pixels();
    EXPECT_FALSE(stopped == showing);
    draw_title_panel(s, s.selection.graphics_mode);
    draw_help_text(s, s.selection.graphics_mode, 0);
    EXPECT_TRUE(pixels() == stopped);
}

// A key of the user during the show is dispatched and leaves the show running;
// a scripted step due in the same pass waits for the next one instead of
// overwriting the key.
TEST(DemoPlayer, UserKeyDuringTheShowIsNotOverwrittenByADueStep) {
    struct Case {
        const char* name;
        int step_due;
        int position_after_next_pass;
    };
    constexpr Case CASES[] = {
        {"no step due", 0, 20},
        {"step due", 1, 21},
    };
    for (const Case& c : CASES) {
        SessionRunner run;
        ASSERT_TRUE(run.ok()) << run.start_error();
        SimulationState& s = run.state();
        s.demo.position = 20;  // "&": no effect on the help text
        s.demo.step_time = run.headless().wall_seconds();
        s.demo.wait_s = 100;
        s.demo.step_due = c.step_due;
        s.panel.help_offset = 0;
        run.headless().push_key(KEY_PGDN);
        run.passes(1);
        EXPECT_EQ(s.panel.help_offset, 1) << c.name;
        EXPECT_EQ(s.demo.position, 20) << c.name;
        EXPECT_EQ(s.demo.enabled, 1) << c.name;
        run.passes(1);
        EXPECT_EQ(s.demo.position, c.position_after_next_pass) << c.name;
    }
}

// A repeated step ("V" x 200) goes on after a user's key, one repetition a pass.
TEST(DemoPlayer, RepeatedStepResumesAfterAUserKey) {
    SessionRunner run;
    ASSERT_TRUE(run.ok()) << run.start_error();
    SimulationState& s = run.state();
    s.demo.position = 14;
    s.demo.step_due = true;
    run.passes(3);
    ASSERT_EQ(s.demo.repeat, 3);
    s.panel.help_offset = 0;
    run.headless().push_key(KEY_PGDN);
    run.passes(1);
    EXPECT_EQ(s.panel.help_offset, 1);
    EXPECT_EQ(s.demo.repeat, 3);
    run.passes(1);
    EXPECT_EQ(s.demo.repeat, 4);
}

// The introduction's passes after SPACE: SPACE itself plays its first step.
constexpr int INTRO_PASSES = 1 + 1 + 1 + 1 + 1 + 1 + 1 + 12 + 1 + 1 + 1 + 51 + 1 + 1 + 200 + 1;

// Lines of a script, run as kelpra-script runs them, so a prompt reads the lines after it.
std::string run_lines(SessionRunner& run, std::initializer_list<const char*> lines) {
    std::string script;
    for (const char* line : lines) script += std::string(line) + "\n";
    std::istringstream in(script);
    std::ostringstream out, err;
    EXPECT_TRUE(run.run_script(in, out, err)) << err.str();
    return out.str();
}

// ESC at any pass of the introduction opens the exit prompt at once (the
// introduction's remaining steps run first), and its first y ends the program.
TEST(DemoPlayer, EscDuringTheIntroductionOpensThePrompt) {
    for (int pass = 1; pass <= INTRO_PASSES; ++pass) {
        SessionRunner run;
        ASSERT_TRUE(run.ok()) << run.start_error();
        run_lines(run, {"key SPACE"});
        run.passes(pass - 1);
        ASSERT_EQ(run.state().demo.intro_active, pass < INTRO_PASSES ? 1 : 0) << pass;
        run_lines(run, {"key ESC", "key y"});
        EXPECT_TRUE(run.ended()) << "ESC at pass " << pass << " of the introduction";
        EXPECT_EQ(run.state().demo.intro_position, INTRO_SCRIPT_LENGTH) << pass;
    }
}

// A key during the introduction leaves the state the introduction leaves, field
// for field. The introduction freezes the picture until its last step, so the
// state after it differs only by the passes the animation ran since: the early
// ESC gets the one pass that the late one had before its key.
TEST(DemoPlayer, KeyDuringTheIntroductionLeavesTheStateTheIntroductionLeaves) {
    SessionRunner early;
    SessionRunner late;
    ASSERT_TRUE(early.ok() && late.ok());
    const std::string at_once = run_lines(early, {"key SPACE", "key ESC", "key n", "frames 1", "dump"});
    run_lines(late, {"key SPACE"});
    while (late.state().demo.intro_active) late.passes(1);
    const std::string waited = run_lines(late, {"key ESC", "key n", "dump"});
    EXPECT_EQ(at_once, waited);
    EXPECT_FALSE(early.ended());
}

// A click on a box during the introduction is the user's too: its key counts.
TEST(DemoPlayer, ClickDuringTheIntroductionIsNotLost) {
    SessionRunner run;
    ASSERT_TRUE(run.ok()) << run.start_error();
    run_lines(run, {"key SPACE", "frames 10"});
    const int half_periods = run.state().selection.half_periods;
    const ScreenPoint plus = box_screen_position(run.state(), BOX_KEY_MORE_HALF_PERIODS);
    run.headless().mouse_press(platform::BUTTON_LEFT, plus.x + 2, plus.y + 2);
    run.headless().mouse_release(platform::BUTTON_LEFT, plus.x + 2, plus.y + 2);
    run.drain();
    EXPECT_EQ(run.state().demo.intro_active, 0);
    EXPECT_EQ(run.state().selection.half_periods, half_periods + 1);
}

TEST(DemoPlayer, ShowStartsWithNInTheFirstPassAndWrapsIntoTheSecondCycle) {
    SessionRunner run;
    ASSERT_TRUE(run.ok()) << run.start_error();
    SimulationState& s = run.state();
    run.passes(1);
    EXPECT_EQ(s.input.key, 'N');
    EXPECT_EQ(s.demo.position, 148);
    s.demo.position = 146;
    play_demo_step(s);
    EXPECT_EQ(s.input.key, KEY_F5);
    EXPECT_EQ(s.demo.position, 147);
}

}  // namespace
