// Clicks on the control panel through the real main loop: when a box sends its
// key, how its light follows the press, auto-repeat on the virtual clock, and the
// right-click meanings.
#include "commands/panel_clicks.h"

#include "command_fixture.h"
#include "state/state_ref.h"

namespace {

using PanelClicks = CommandTest;

constexpr int BOX_UP = 21;    // repeat box
constexpr int BOX_PLUS = 27;  // plain key box, "+"
constexpr int BOX_K = 47;     // plain key box, "k"
constexpr int BOX_DT = 14;    // group box "dt="
constexpr int BOX_D = 25;     // repeat box inside group 14

TEST_F(PanelClicks, KeyBoxSendsOnReleaseAndGetsItsLookBack) {
    const int n = s.selection.half_periods;
    press(inside(BOX_PLUS));
    EXPECT_EQ(s.panel.box_state[BOX_PLUS], 1) << "lit while held";
    EXPECT_EQ(s.selection.half_periods, n) << "nothing sent at the press";
    release(inside(BOX_PLUS));
    EXPECT_EQ(s.panel.box_state[BOX_PLUS], 0);
    EXPECT_EQ(s.selection.half_periods, n + 1);
    EXPECT_EQ(s.input.pressed_box, -1);
}

TEST_F(PanelClicks, PressMovedOffAndReleasedElsewhereSendsNothing) {
    press(inside(BOX_K));
    EXPECT_EQ(s.panel.box_state[BOX_K], 1);
    move(inside(BOX_PLUS));  // off the pressed box, onto another
    EXPECT_EQ(s.panel.box_state[BOX_K], 0);
    EXPECT_EQ(s.panel.box_state[BOX_PLUS], 0);
    EXPECT_EQ(s.input.pressed_box, -1);
    release(inside(BOX_PLUS));
    EXPECT_EQ(s.clocks.count, 0);
    EXPECT_EQ(s.selection.half_periods, 2);
    EXPECT_EQ(s.panel.box_state[BOX_PLUS], 0);
}

TEST_F(PanelClicks, PressOutsideEveryBoxThenOntoABoxSendsNothing) {
    const ScreenPoint gap{90, inside(0).y};  // between the first two columns
    ASSERT_EQ(find_box_at_mouse(s, 0, s.panel.active_box_count), -1) << "pointer still elsewhere";
    press(gap);
    EXPECT_EQ(s.input.pressed_box, -1);
    move(inside(BOX_PLUS));
    release(inside(BOX_PLUS));
    EXPECT_EQ(s.selection.half_periods, 2);
    EXPECT_EQ(s.panel.box_state[BOX_PLUS], 0);
}

TEST_F(PanelClicks, GroupBoxPressBlocksOtherBoxesUntilRelease) {
    const ScreenPoint caption = {box_screen_position(s, BOX_DT).x + 60, inside(BOX_DT).y};
    press(caption);
    EXPECT_EQ(s.input.pressed_box, BOX_DT);
    // Moving inside the group onto its D key hits the group only.
    move(inside(BOX_D));
    EXPECT_EQ(s.timing.step_saved, 0.01);
    release(inside(BOX_D));
    EXPECT_EQ(s.timing.step_saved, 0.01);
    EXPECT_EQ(s.input.pressed_box, -1);
}

TEST_F(PanelClicks, KeyPressWinsOverAClickInTheSamePass) {
    platform::InputEvent ev;
    ev.flags = platform::EV_LEFT_DOWN | platform::EV_KEYPRESS;
    ev.x = inside(BOX_UP).x;
    ev.y = inside(BOX_UP).y;
    ev.buttons = platform::BUTTON_LEFT;
    ev.key = 'W';
    platform.push_event(ev);
    pass();
    EXPECT_EQ(s.timing.delay_ms, 1);
    EXPECT_EQ(s.s1.speed, 0.0);
}

// Up held on its repeat box: one at once, one after 0.5 s, then every 25 ms, at
// most one per pass.
TEST_F(PanelClicks, RepeatBoxTimings) {
    s.timing.full_speed = true;  // the bare pace: the clock moves only as the steps set it
    platform.set_poll_cost_ms(0);
    platform.set_clock_ms(10000);
    press(inside(BOX_UP));
    EXPECT_EQ(s.input.key, KEY_UP) << "at the press";
    struct Step {
        int at_ms;  // since the press
        bool sends;
    };
    const Step steps[] = {{0, false},   {100, false}, {499, false}, {500, true},  {501, false},
                          {524, false}, {525, true},  {525, false}, {549, false}, {550, true},
                          {700, true},  {710, false}, {725, true}};
    for (const Step& st : steps) {
        platform.set_clock_ms(10000 + st.at_ms);
        pass();
        EXPECT_EQ(s.input.key == KEY_UP, st.sends) << "at " << st.at_ms << " ms";
    }
    const double v = s.s1.speed;
    release(inside(BOX_UP));
    EXPECT_EQ(s.s1.speed, v) << "nothing at the release";
    EXPECT_EQ(s.panel.box_state[BOX_UP], 0);
    EXPECT_EQ(s.input.repeat_started, 0);
}

TEST_F(PanelClicks, RepeatBoxLeftWhileHeldStops) {
    platform.set_poll_cost_ms(0);
    platform.set_clock_ms(0);
    press(inside(BOX_UP));
    platform.mouse_move(inside(BOX_PLUS).x, inside(BOX_PLUS).y);
    platform.set_clock_ms(600);
    pass();
    EXPECT_NE(s.input.key, KEY_UP);
    EXPECT_EQ(s.panel.box_state[BOX_UP], 0);
    EXPECT_EQ(s.input.pressed_box, -1);
}

// The u and h boxes are lit while the unit numbers or the clock times are hidden.
// A click while they are shown: the box lights while held, goes dark at the
// release, and the command then hides the numbers and lights the box; a second
// click brings both back.
TEST_F(PanelClicks, HideBoxesAreLitWhileTheirTextIsHidden) {
    struct Case {
        int box;
        StateRef<bool> shown;
        const char* name;
    };
    const Case cases[] = {{48, STATE_REF(bool, s.clocks.units_visible), "u"},
                          {51, STATE_REF(bool, s.clocks.times_visible), "h"}};
    dispatch('k');
    ASSERT_EQ(s.clocks.count, 1);
    for (const Case& c : cases) {
        ASSERT_TRUE(c.shown(s)) << c.name;
        ASSERT_EQ(s.panel.box_state[c.box], 0) << c.name << " dark while shown";
        press(inside(c.box));
        EXPECT_EQ(s.panel.box_state[c.box], 1) << c.name << " lit while held";
        release(inside(c.box));
        EXPECT_FALSE(c.shown(s)) << c.name;
        EXPECT_EQ(s.panel.box_state[c.box], 1) << c.name << " lit while hidden";
        click(c.box);
        EXPECT_TRUE(c.shown(s)) << c.name;
        EXPECT_EQ(s.panel.box_state[c.box], 0) << c.name << " dark again";
    }
}

// A release that the click handler never sees (the exit prompt reads and drops
// mouse events) must not leave the held box with its light switched the wrong way.
TEST_F(PanelClicks, ReleaseTakenByTheExitPromptLeavesTheBoxItsLook) {
    struct Case {
        int box;
        const char* name;
    };
    for (const Case c : {Case{BOX_K, "key box k"}, Case{BOX_UP, "repeat box Up"}}) {
        press(inside(c.box));
        ASSERT_EQ(s.panel.box_state[c.box], 1) << c.name;
        platform.push_key(KEY_ESC);
        platform.mouse_release(platform::BUTTON_LEFT, inside(c.box).x, inside(c.box).y);
        platform.push_key('n');
        EXPECT_FALSE(pass()) << c.name;
        ASSERT_EQ(platform.pending_events(), 0) << c.name << ": the prompt took the release";
        const int clocks = s.clocks.count;
        const double v = s.s1.speed;
        click(c.box);
        EXPECT_EQ(s.panel.box_state[c.box], 0) << c.name << " dark after the next click";
        EXPECT_EQ(s.input.pressed_box, -1) << c.name;
        // The next click is a click of its own: its key is sent once.
        if (c.box == BOX_K) {
            EXPECT_EQ(s.clocks.count, clocks + 1) << c.name;
        } else {
            EXPECT_GT(s.s1.speed, v) << c.name;
        }
    }
}

TEST_F(PanelClicks, WaveBoxSendsItsKeyAtThePress) {
    press(inside(5));
    EXPECT_EQ(s.input.key, '5');
    release(inside(5));
    EXPECT_EQ(s.input.pressed_box, -1);
}

TEST_F(PanelClicks, TwoRightClicksOnTheSelectedWaveSetAndRemoveTheStar) {
    const int box = s.selection.wave - s.selection.wave_set_offset;
    click(box, platform::BUTTON_RIGHT);
    EXPECT_EQ(s.panel.marked_wave, s.selection.wave);
    EXPECT_FALSE(s.panel.marked_wave_built);
    EXPECT_EQ(s.panel.box_state[box], 1) << "the selected wave stays lit";
    click(box, platform::BUTTON_RIGHT);
    EXPECT_EQ(s.panel.marked_wave, -1);
    EXPECT_EQ(s.panel.box_state[box], 1);
    // Another wave box does nothing.
    click(box + 1, platform::BUTTON_RIGHT);
    EXPECT_EQ(s.panel.marked_wave, -1);
}

TEST_F(PanelClicks, LitModeBoxStepsTheShowBackOnARightClickAndOnOnALeftClick) {
    const int lit = 35 + s.selection.graphics_mode;
    ASSERT_EQ(s.selection.show_type, 0);
    click(lit, platform::BUTTON_RIGHT);
    EXPECT_EQ(s.selection.show_type, 6);
    click(lit);
    EXPECT_EQ(s.selection.show_type, 0);
    // Another mode's box does nothing on a right click.
    click(lit - 1, platform::BUTTON_RIGHT);
    EXPECT_EQ(s.selection.show_type, 0);
    EXPECT_EQ(s.selection.graphics_mode, 4);
}

TEST_F(PanelClicks, RightClicksOnSystemBoxesGiveTheCentralWaveKeys) {
    struct Case {
        int box;
        int key;
    };
    for (const Case c : {Case{57, ','}, Case{58, ';'}, Case{75, ':'}}) {
        s.input.mouse_event = {};
        s.input.mouse_event.flags = GR_M_RIGHT_DOWN;
        s.input.mouse_event.x = inside(c.box).x;
        s.input.mouse_event.y = inside(c.box).y;
        s.input.key = KEY_NONE;
        handle_right_click(s);
        EXPECT_EQ(s.input.key, c.key) << "box " << c.box;
    }
}

// T turned off and on again while H is held down: the light still shows the
// press, and after the release (which hides S2) it is off, as S2 is.
TEST_F(PanelClicks, HeldLightSurvivesTheThirdSystemComingBack) {
    key('T');
    ASSERT_TRUE(s.s2.visible);
    ASSERT_EQ(s.panel.box_state[BOX_KEY_S2], 1);
    press(inside(BOX_KEY_S2));
    EXPECT_EQ(s.panel.box_state[BOX_KEY_S2], 0) << "switched by the press";
    key('T');
    key('T');
    ASSERT_TRUE(s.motion.third_system_on);
    EXPECT_EQ(s.panel.box_state[BOX_KEY_S2], 0) << "still showing the press";
    release(inside(BOX_KEY_S2));
    EXPECT_FALSE(s.s2.visible);
    EXPECT_EQ(s.panel.box_state[BOX_KEY_S2], 0);
}

TEST_F(PanelClicks, HitTestTakesTheHighestBoxWithStrictEdges) {
    s.input.mouse_event.x = inside(BOX_D).x;
    s.input.mouse_event.y = inside(BOX_D).y;
    EXPECT_EQ(find_box_at_mouse(s, 0, 75), BOX_D) << "the key box, not its group";
    EXPECT_EQ(find_box_at_mouse(s, 0, BOX_D - 1), BOX_DT);
    // Strict edges: the corner itself is outside.
    const ScreenPoint corner = box_screen_position(s, BOX_D);
    s.input.mouse_event.x = corner.x;
    s.input.mouse_event.y = corner.y + 5;
    EXPECT_EQ(find_box_at_mouse(s, BOX_D, BOX_D), -1);
    // Out-of-range bounds are cut to the table.
    EXPECT_EQ(find_box_at_mouse(s, -100, 1000), find_box_at_mouse(s, 0, BOX_COUNT - 1));
    EXPECT_EQ(find_box_at_mouse(s, 80, 40), -1);
}

}  // namespace
