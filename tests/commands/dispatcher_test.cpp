// The dispatcher: which command each key runs, the hand-over of one command to a
// later one in the same pass, and the exit prompt.
#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <string>
#include <vector>

#include "command_fixture.h"
#include "commands/exit_prompt.h"
#include "screen/graphics_mode.h"

namespace {

using Dispatcher = CommandTest;

// One key of the order, and what it must have changed when dispatched alone.
struct KeyCase {
    const char* name;
    int key;
    // Runs on the freshly started state before the key, to set up whatever the command needs in
    // order to have a visible effect.
    void (*prepare)(SimulationState&);
    // A plain function pointer, so the lambdas in the table cannot capture anything and must judge
    // by the state alone.
    bool (*done)(const SimulationState&);
};

void nothing(SimulationState&) {}
// Sets the flag alone, without the drawing and panel changes that come with T. That is enough for
// a command that only tests the flag.
void third_system(SimulationState& s) { s.motion.third_system_on = true; }
// The h and u commands do nothing while the list is empty, so their cases start with one clock.
void with_clock(SimulationState& s) {
    s.clocks.count = 1;
    s.clocks.positions[0] = 0.0;
}

// A prepare function is given where the start value would hide the effect. The delay starts at 0
// and cannot show a decrease, so w begins at 5 and must reach 4; PgUp likewise begins at offset 5.
const KeyCase KEY_CASES[] = {
    {"W", 'W', nothing, [](const SimulationState& s) { return s.timing.delay_ms == 1; }},
    {"w", 'w', [](SimulationState& s) { s.timing.delay_ms = 5; },
     [](const SimulationState& s) { return s.timing.delay_ms == 4; }},
    {"D", 'D', nothing, [](const SimulationState& s) { return s.timing.step_saved > 0.01; }},
    {"d", 'd', nothing, [](const SimulationState& s) { return s.timing.step_saved < 0.01; }},
    {"p", 'p', nothing, [](const SimulationState& s) { return s.timing.step == 0.0; }},
    {"P", 'P', [](SimulationState& s) { s.timing.step_saved = 0.02; },
     [](const SimulationState& s) { return s.timing.step == 0.02; }},
    {"+", '+', nothing, [](const SimulationState& s) { return s.selection.half_periods == 3; }},
    {"-", '-', nothing, [](const SimulationState& s) { return s.selection.half_periods == 1; }},
    {"r", 'r', nothing,
     [](const SimulationState& s) { return s.area.scroll_x == s.area.anim_width / 4 - 2.0; }},
    {"R", 'R', nothing,
     [](const SimulationState& s) { return s.area.scroll_x == s.area.anim_width / 4 + 2.0; }},
    {"m", 'm', nothing,
     [](const SimulationState& s) {
         // Screen y grows downwards, so m moves the axis down one pixel: for an animation height
         // of 300 the default is 150 + 50 = 200 and becomes 201.
         return s.area.axis_y_s1_default == s.area.anim_height / 2 + s.area.anim_height / 6 + 1;
     }},
    {"M", 'M', nothing,
     [](const SimulationState& s) {
         // The opposite direction to m: with the same height of 300 the axis goes from 200 to 199.
         return s.area.axis_y_s1_default == s.area.anim_height / 2 + s.area.anim_height / 6 - 1;
     }},
    {"c", 'c', nothing, [](const SimulationState& s) { return s.colours.background == s.colours.black; }},
    {"C", 'C', nothing, [](const SimulationState& s) { return s.colours.moving != s.colours.fg; }},
    {"Up", KEY_UP, nothing, [](const SimulationState& s) { return s.s1.speed > 0.0; }},
    {"Down", KEY_DOWN, nothing, [](const SimulationState& s) { return s.s1.speed < 0.0; }},
    {"V", 'V', third_system, [](const SimulationState& s) { return s.s2.speed > 0.0 && s.s1.speed == 0.0; }},
    {"v", 'v', third_system, [](const SimulationState& s) { return s.s2.speed < 0.0 && s.s1.speed == 0.0; }},
    {"=", '=',
     [](SimulationState& s) {
         // The two systems must differ in speed beforehand, so that an equal speed afterwards can
         // only come from the command.
         s.motion.third_system_on = true;
         s.s1.speed = 1.0;
     },
     [](const SimulationState& s) { return s.s2.speed == 1.0; }},
    {"o", 'o', [](SimulationState& s) { s.timing.time = 3.0; },
     [](const SimulationState& s) { return s.timing.time == 0.0; }},
    {"i", 'i', [](SimulationState& s) { s.s1.speed = 1.0; },
     [](const SimulationState& s) { return s.s1.speed == 0.0; }},
    {"Right", KEY_RIGHT, nothing, [](const SimulationState& s) { return s.motion.relative_origin > 0.0; }},
    {"Left", KEY_LEFT, [](SimulationState& s) { s.motion.relative_origin = 1.0; },
     [](const SimulationState& s) { return s.motion.relative_origin < 1.0; }},
    {"k", 'k', nothing, [](const SimulationState& s) { return s.clocks.count == 1; }},
    {"K", 'K', nothing, [](const SimulationState& s) { return s.clocks.count == 5; }},
    {"h", 'h', with_clock, [](const SimulationState& s) { return s.clocks.times_visible == 0; }},
    {"u", 'u', with_clock, [](const SimulationState& s) { return s.clocks.units_visible == 0; }},
    {"z", 'z', [](SimulationState& s) { s.motion.relative_origin = 0.5; },
     [](const SimulationState& s) { return s.clocks.unit_origin == 0.5; }},
    {"g", 'g', nothing, [](const SimulationState& s) { return s.motion.observer_follows_s1 == 1; }},
    {"PgDn", KEY_PGDN, nothing, [](const SimulationState& s) { return s.panel.help_offset == 1; }},
    {"PgUp", KEY_PGUP, [](SimulationState& s) { s.panel.help_offset = 5; },
     [](const SimulationState& s) { return s.panel.help_offset == 4; }},
};

// Each table row runs as a separate test with its own fixture, so a command's changes cannot leak
// into the next row.
class DispatchedKey : public CommandTestP<KeyCase> {};

TEST_P(DispatchedKey, RunsItsOwnCommand) {
    const KeyCase& c = GetParam();
    c.prepare(s);
    // The return value tells whether the program would end, which none of these commands may
    // cause.
    EXPECT_FALSE(dispatch(c.key)) << c.name;
    EXPECT_TRUE(c.done(s)) << "key " << c.name;
}
INSTANTIATE_TEST_SUITE_P(CommandOrder, DispatchedKey, ::testing::ValuesIn(KEY_CASES), [](const auto& info) {
    // Test names take letters and digits only: punctuation by its code.
    std::string name = "key_";
    // A letter or digit is kept as it is and any other character becomes its decimal code: "+" is
    // row 6 and gives key_43_6.
    for (const char* c = info.param.name; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? std::string(1, *c)
                                                             : std::to_string(static_cast<int>(*c));
    // The row index keeps the names distinct even if two rows carry the same key name, since the
    // test framework rejects duplicates.
    return name + "_" + std::to_string(info.index);
});

// A command that replaces current_key hands over to a later entry in the same pass.
struct HandOver {
    const char* name;
    int key;
    // Also serves as a marker: the test compares this pointer with third_system to decide how to
    // set up the case.
    void (*prepare)(SimulationState&);
    bool (*done)(const SimulationState&);
};
// The done checks look at what the later command does, not only the first: i must stop the system
// and also leave the third system off, which is the work of T.
const HandOver HAND_OVERS[] = {
    {"i then T hides the third system", 'i', third_system,
     [](const SimulationState& s) { return s.motion.third_system_on == 0 && s.s1.speed == 0.0; }},
    {"B then T hides the third system", 'B', third_system,
     [](const SimulationState& s) { return s.motion.third_system_on == 0; }},
    {"N then F goes back to the first set", 'N', [](SimulationState& s) { s.selection.wave_set_offset = 12; },
     [](const SimulationState& s) { return s.selection.wave_set_offset == 0; }},
};

// All rows share one state, unlike the table above. T toggles the third system, so each row using
// it relies on the row before having left the system hidden; then T shows it again.
TEST_F(Dispatcher, HandsOverToTheLaterCommandInTheSamePass) {
    for (const HandOver& h : HAND_OVERS) {
        // Shown properly first, so that hiding it restores a consistent panel.
        if (h.prepare == third_system)
            dispatch('T');
        else
            h.prepare(s);
        dispatch(h.key);
        EXPECT_TRUE(h.done(s)) << h.name;
    }
}

TEST_F(Dispatcher, KeysOutsideTheOrderChangeNothing) {
    // A sample of panel boxes, copied before the loop so that a command run by mistake shows up as
    // a changed light.
    const int boxes_before[4] = {s.panel.box_state[3], s.panel.box_state[32], s.panel.box_state[39],
                                 s.panel.box_state[43]};
    // Besides unassigned keys the list holds -1 and 100000, values outside the range of a
    // character, which the dispatcher must also pass over.
    for (int k : std::initializer_list<int>{KEY_F6, KEY_SPACE, 'Z', 'E', 'q', 'Q', -1, 100000,
                                            platform::KEY_PRINT_SCREEN, platform::KEY_RECORD}) {
        EXPECT_FALSE(dispatch(k)) << k;
        // A command may replace the current key to hand over to another; an unknown key must come
        // out unchanged.
        EXPECT_EQ(s.input.key, k);
    }
    EXPECT_EQ(s.timing.time, 0.0);
    EXPECT_EQ(s.timing.delay_ms, 0);
    EXPECT_EQ(s.panel.help_offset, 0);
    const int boxes_after[4] = {s.panel.box_state[3], s.panel.box_state[32], s.panel.box_state[39],
                                s.panel.box_state[43]};
    EXPECT_TRUE(std::equal(boxes_before, boxes_before + 4, boxes_after));
}

// ESC asks; only y or Y ends the program. Any other key, even a command key, is
// swallowed by the prompt.
TEST_F(Dispatcher, ExitPromptAnswers) {
    struct Answer {
        int key;
        bool ends;
    };
    const Answer answers[] = {{'n', false}, {KEY_SPACE, false}, {KEY_UP, false},
                              {'q', false}, {'y', true},        {'Y', true}};
    for (const Answer& a : answers) {
        platform.push_key(KEY_ESC);
        platform.push_key(a.key);
        EXPECT_EQ(pass(), a.ends) << "answer " << a.key;
        // One pass must consume both events: ESC opens the prompt and the answer is read inside
        // it, so nothing is left for the next pass to run as a command.
        EXPECT_EQ(platform.pending_events(), 0) << "answer " << a.key;
        // A confirmed exit leaves ESC as the current key, while a refusal clears it so that the
        // following pass starts with no key.
        EXPECT_EQ(s.input.key, a.ends ? KEY_ESC : KEY_NONE) << "answer " << a.key;
        // The Up key would raise this speed if it reached the dispatcher, so zero shows that the
        // prompt swallowed it.
        EXPECT_EQ(s.s1.speed, 0.0) << "answer " << a.key;
    }
}

TEST_F(Dispatcher, ExitPromptStandsRedOnBlackInTheMiddle) {
    // Queued before ESC is dispatched, because dispatch steps through the prompt until it has its
    // answer.
    platform.push_key('n');
    dispatch(KEY_ESC);
    // The prompt covers 288 x 48 pixels around the centre of the animation area, so its corner
    // lies half of each size, 144 and 24, up and to the left. The pixels are read after the
    // answer, while the prompt still stands on the screen.
    const int x0 = s.area.anim_width / 2 - 144, y0 = s.area.anim_height / 2 - 24;
    int red = 0, other = 0;
    for (int y = y0; y < y0 + 48; ++y) {
        for (int x = x0; x < x0 + 288; ++x) {
            const GrColor c = GrPixelC(GrScreenContext(), x, y);
            if (c == s.colours.red)
                ++red;
            else if (c != s.colours.black)
                ++other;
        }
    }
    // 288 * 48 / 20 is 691, so more than a twentieth of the area must be red: enough to prove that
    // lettering is there without fixing its exact shape.
    EXPECT_GT(red, 288 * 48 / 20);
    EXPECT_EQ(other, 0);
}

TEST_F(Dispatcher, CloseRequestDuringThePromptEndsTheProgram) {
    platform.push_key(KEY_ESC);
    platform.request_close();  // no answer will come
    EXPECT_TRUE(pass());
    // Unlike a confirmed exit, a close request ends the pass with no current key and without
    // setting exit_requested, so callers must go by the return value.
    EXPECT_EQ(s.input.key, KEY_NONE);
    EXPECT_EQ(s.loop.exit_requested, 0);
}

TEST_F(Dispatcher, ConfirmedExitReturnsTrueFromTheDispatcher) {
    platform.push_key('Y');
    EXPECT_TRUE(dispatch(KEY_ESC));
    EXPECT_EQ(s.loop.exit_requested, 1);
    // The "x" box sends ESC on release; the answer comes after it.
    press(inside(46));
    // The release and the answer are both queued before a single pass. The fixture's release()
    // would run a pass at once, and the prompt would open with no answer waiting.
    platform.mouse_release(platform::BUTTON_LEFT, inside(46).x, inside(46).y);
    platform.push_key('n');
    // False although an exit was confirmed earlier in this test: the refusal decides this pass,
    // and the earlier answer does not carry over.
    EXPECT_FALSE(pass());
    EXPECT_EQ(s.input.key, KEY_NONE);
    EXPECT_EQ(platform.pending_events(), 0);
}

// In the 320 x 200 mode the commands refresh no read-out.
TEST_F(Dispatcher, ModeZeroDrawsNoReadout) {
    s.selection.graphics_mode = 0;
    // The field alone does not switch the screen, so the mode is set as well. The context is
    // fetched only afterwards, so that it belongs to the new mode.
    ASSERT_TRUE(set_graphics_mode(s, 0)) << gfx_last_error();
    const GrContext* screen = GrScreenContext();
    const int w = GrContextWidth(screen), h = GrContextHeight(screen);
    // A copy of the pixels, one byte each, since the context's own memory goes on changing as
    // commands draw.
    const std::vector<uint8_t> before(gfx_context_pixels(screen), gfx_context_pixels(screen) + w * h);
    for (int k : std::initializer_list<int>{'W', 'w', 'D', 'd', 'P', '+', '-', KEY_UP, KEY_DOWN, KEY_LEFT,
                                            KEY_RIGHT, 'o', 'i', 'V', 'v', '='}) {
        // The third system on only for its own keys: the reset would hand over to T.
        s.motion.third_system_on = k == 'V' || k == 'v' || k == '=';
        dispatch(k);
        const std::vector<uint8_t> after(gfx_context_pixels(screen), gfx_context_pixels(screen) + w * h);
        // Compared with the first picture each time, not with the previous key's, so the keys
        // together must leave the screen untouched.
        EXPECT_TRUE(after == before) << "key " << k;
    }
    EXPECT_EQ(s.timing.delay_ms, 0) << "the commands ran";
}

}  // namespace
