// The mode keys, the show steps and what each show keeps while another is on,
// on the real program.
#include "command_fixture.h"
#include "screen/readouts.h"
#include "state/mode_table.h"

namespace {

class ShowCommands : public CommandTest {
  protected:
    struct TimeSteps {
        double step, saved, line, space;
    };
    TimeSteps time_steps() {
        return {s.timing.step, s.timing.step_saved, s.timing.step_line_shows, s.timing.step_space_shows};
    }
    std::vector<int> time_step_readout() {
        const ScreenPoint at = readout_position(s, Readout::READOUT_TIME_STEP);
        return screen_rect(at.x, at.y, 40, 16);
    }
};

TEST_F(ShowCommands, CurrentModeKeyStepsTheShowRoundAllSeven) {
    for (int press = 1; press <= 7; ++press) {
        dispatch(KEY_F5);
        EXPECT_EQ(s.selection.show_type, press % 7) << "press " << press;
        EXPECT_EQ(s.selection.graphics_mode, 4);
    }
    EXPECT_EQ(platform.width(), 800);
    EXPECT_EQ(s.panel.box_state[39], 1);
    // Stepping the show rescales no time step.
    EXPECT_EQ(s.timing.step, 0.01);
}

TEST_F(ShowCommands, ModeChangeRescalesTheTimeStepsAndBack) {
    dispatch('L', 2);  // a space show, so the two families differ
    dispatch('D', 3);
    const TimeSteps before = time_steps();
    dispatch(KEY_F2);
    ASSERT_EQ(s.selection.graphics_mode, 1);
    const TimeSteps mid = time_steps();
    const double r = 2.0 / 3.0;
    EXPECT_DOUBLE_EQ(mid.step, before.step * r);
    EXPECT_DOUBLE_EQ(mid.saved, before.saved * r);
    EXPECT_DOUBLE_EQ(mid.line, before.line * r);
    EXPECT_DOUBLE_EQ(mid.space, before.space * r);
    dispatch(KEY_F5);
    ASSERT_EQ(s.selection.graphics_mode, 4);
    const TimeSteps after = time_steps();
    EXPECT_DOUBLE_EQ(after.step, before.step);
    EXPECT_DOUBLE_EQ(after.saved, before.saved);
    EXPECT_DOUBLE_EQ(after.line, before.line);
    EXPECT_DOUBLE_EQ(after.space, before.space);
    EXPECT_EQ(s.selection.show_type, 2) << "a mode change keeps the show";
}

// The start steps are reached exactly, not to within an ulp: a mode left and
// taken again gives back the step it had, by whatever modes the user went.
TEST_F(ShowCommands, StartStepsComeBackExactlyOverAnyModes) {
    struct Case {
        const char* name;
        std::vector<int> path;  // mode keys pressed from the start mode
    };
    const Case cases[] = {
        {"F2 F5", {KEY_F2, KEY_F5}},
        {"F1 F5", {KEY_F1, KEY_F5}},
        {"F3 F5", {KEY_F3, KEY_F5}},
        {"F4 F5", {KEY_F4, KEY_F5}},
        {"F2 F1 F4 F5", {KEY_F2, KEY_F1, KEY_F4, KEY_F5}},
        {"F1 F3 F2", {KEY_F1, KEY_F3, KEY_F2}},
        {"F2 F1 F2", {KEY_F2, KEY_F1, KEY_F2}},
        {"F4 F1", {KEY_F4, KEY_F1}},
    };
    for (const Case& c : cases) {
        // The steps one direct change to the last mode gives.
        restart();
        const int last = c.path.back();
        if (last != KEY_F5) dispatch(last);
        const TimeSteps direct = time_steps();

        restart();
        for (int k : c.path) dispatch(k);
        const TimeSteps reached = time_steps();
        EXPECT_EQ(reached.step, direct.step) << c.name;
        EXPECT_EQ(reached.saved, direct.saved) << c.name;
        EXPECT_EQ(reached.line, direct.line) << c.name;
        EXPECT_EQ(reached.space, direct.space) << c.name;
        if (last == KEY_F5) {
            EXPECT_EQ(reached.line, 0.01) << c.name;
            EXPECT_EQ(reached.space, 0.025) << c.name;
        }
    }
}

TEST_F(ShowCommands, LargeModeShowsTheThirdSystemAgainInTheSamePass) {
    dispatch('7');
    dispatch('<');
    dispatch('T');
    ASSERT_EQ(s.motion.third_system_on, 1);
    dispatch(KEY_F4);  // one dispatch: the mode change, then T
    EXPECT_EQ(platform.width(), 1024);
    EXPECT_EQ(platform.height(), 768);
    EXPECT_EQ(s.area.anim_width, 1000);
    EXPECT_EQ(s.panel.box_table[0].w, MODE_TABLE[3].box_width);
    EXPECT_EQ(s.motion.third_system_on, 1);
    EXPECT_EQ(s.s2.visible, 1);
    EXPECT_EQ(s.panel.active_box_count, 75);
    EXPECT_EQ(s.s0.axis_y, s.area.anim_height / 2);
    const ScreenPoint g = box_screen_position(s, S2_GROUP_BOX);
    for (int x = 0; x <= s.panel.box_table[S2_GROUP_BOX].w; ++x)
        EXPECT_EQ(GrPixelC(GrScreenContext(), g.x + x, g.y), GrPixelC(s.screen.s2_group_image, x, 0))
            << "x " << x;
    // The lit boxes of the new panel.
    for (int b : {7, 42, 38, 40, 75}) EXPECT_EQ(s.panel.box_state[b], 1) << "box " << b;
    for (int b : {3, 43, 39}) EXPECT_EQ(s.panel.box_state[b], 0) << "box " << b;

    dispatch(KEY_F2);  // the smaller modes do not bring it back
    EXPECT_EQ(s.motion.third_system_on, 0);
    EXPECT_EQ(s.s2.visible, 0);
    EXPECT_EQ(s.panel.active_box_count, 70);
    EXPECT_EQ(s.panel.box_state[40], 0);
}

TEST_F(ShowCommands, IStepsBackToTheFirstShow) {
    for (int show = 0; show < 7; ++show) {
        SCOPED_TRACE(show);
        while (s.selection.show_type != show) dispatch('L');
        s.area.scroll_x = 100.0 + show;
        dispatch('I');
        EXPECT_EQ(s.selection.show_type, 0);
        // I passes through the shows after this one, each keeping its scroll;
        // in show 1/7 it does nothing, so nothing is stored.
        EXPECT_EQ(s.area.scroll_x_per_show[show], show == 0 ? s.area.anim_width / 4 : 100.0 + show);
        if (show == 0) {
            EXPECT_EQ(s.area.scroll_x, 100.0);
        }
    }
}

TEST_F(ShowCommands, EachShowKeepsItsScrollAndItsFamilyItsStep) {
    dispatch('L');  // show 2/7, a line show
    dispatch('D', 4);
    const double line_step = s.timing.step;
    s.area.scroll_x = 123.0;

    dispatch('L');  // show 3/7, a space show
    EXPECT_EQ(s.timing.step, 0.025);
    EXPECT_EQ(s.area.scroll_x, s.area.anim_width / 2);
    dispatch('L', 6);
    ASSERT_EQ(s.selection.show_type, 1);
    EXPECT_EQ(s.timing.step, line_step);
    EXPECT_EQ(s.area.scroll_x, 123.0);

    // Frozen: the remembered step follows the show, the picture stays still.
    dispatch('p');
    ASSERT_EQ(s.timing.step, 0.0);
    const std::vector<int> readout = time_step_readout();
    dispatch('L');
    EXPECT_EQ(s.timing.step, 0.0);
    EXPECT_EQ(s.timing.step_saved, 0.025);
    EXPECT_NE(time_step_readout(), readout);
    dispatch('L', 6);
    EXPECT_EQ(s.timing.step, 0.0);
    EXPECT_EQ(s.timing.step_saved, line_step);
    EXPECT_EQ(time_step_readout(), readout);
}

TEST_F(ShowCommands, ARestartsTheAutomaticShow) {
    s.demo.position = 40;
    s.demo.repeat = 3;
    s.demo.wait_s = 2.5;
    dispatch('A');
    EXPECT_EQ(s.demo.enabled, 1);
    EXPECT_EQ(s.demo.step_due, 1);
    EXPECT_EQ(s.demo.position, 0);
    EXPECT_EQ(s.demo.repeat, 0);
    EXPECT_EQ(s.demo.wait_s, 0.0);
    EXPECT_EQ(s.demo.step_time, platform.wall_seconds());
}

}  // namespace
