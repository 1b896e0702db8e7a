// Passes of the main loop on the headless platform: the bare pace on the virtual
// clock (with the wrap of the 32-bit microsecond count), keys and the close path.
// The reference pace has tests of its own (frame_pacing_test.cpp).
#include "core/main_loop.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

#include "gfx/grx.h"
#include "harness/session_runner.h"

namespace {

class MainLoop : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(run.ok()) << run.start_error();
        s().demo.enabled = false;
        s().demo.step_due = false;
    }
    SimulationState& s() { return run.state(); }
    SessionRunner run;
};

TEST_F(MainLoop, NoDelayAdvancesTimeByOneStepAPass) {
    s().timing.delay_ms = 0;
    const double step = s().timing.step;
    double expected = s().timing.time;
    for (int i = 0; i < 50; ++i) {
        run.passes(1);
        expected += step;
        ASSERT_EQ(s().timing.time, expected) << "pass " << i;
    }
}

TEST_F(MainLoop, ShortDelaySleepsEveryPass) {
    s().timing.full_speed = true;
    s().timing.delay_ms = 10;
    const int64_t before = run.headless().clock_us();
    const double t0 = s().timing.time;
    run.passes(20);
    EXPECT_DOUBLE_EQ(s().timing.time, t0 + 20 * s().timing.step);
    EXPECT_GE(run.headless().clock_us() - before, 20 * 10 * 1000);
}

// A long delay: redrawn about every 20 ms, but time moves once per delay.
void expect_long_delay_pacing(SessionRunner& run, int passes) {
    SimulationState& s = run.state();
    s.timing.full_speed = true;
    s.timing.delay_ms = 100;
    s.timing.time = 0.0;
    int advances = 0;
    int64_t last_advance_us = run.headless().clock_us();
    for (int i = 0; i < passes; ++i) {
        const double before = s.timing.time;
        run.passes(1);
        if (s.timing.time != before) {
            ++advances;
            const int64_t now = run.headless().clock_us();
            if (advances > 1) {
                EXPECT_GE(now - last_advance_us, 100000) << "pass " << i;
            }
            last_advance_us = now;
        }
    }
    // About 21 ms a pass (20 ms sleep + poll cost): one advance every five passes.
    EXPECT_GE(advances, passes / 6);
    EXPECT_LE(advances, passes / 4);
}

TEST_F(MainLoop, LongDelayAdvancesOncePerDelay) {
    s().timing.last_frame_us = static_cast<int32_t>(run.headless().clock_us());
    expect_long_delay_pacing(run, 200);
}

TEST_F(MainLoop, LongDelaySurvivesTheWrapOfTheMicrosecondCount) {
    // Just before the signed and the unsigned 32-bit microsecond counts overflow.
    for (uint64_t wrap_ms : {uint64_t{2147483}, uint64_t{4294967}}) {
        run.headless().set_clock_ms(wrap_ms - 1000);
        s().timing.last_frame_us = static_cast<int32_t>(static_cast<uint32_t>((wrap_ms - 1000) * 1000));
        SCOPED_TRACE(wrap_ms);
        expect_long_delay_pacing(run, 200);
    }
}

TEST_F(MainLoop, FrozenPictureStillTakesKeys) {
    s().timing.step = 0.0;
    const double t = s().timing.time;
    run.headless().push_key(platform::KEY_PGDN);
    run.passes(5);
    EXPECT_EQ(s().timing.time, t);
    EXPECT_EQ(s().panel.help_offset, 1);
}

// During the automatic show a click counts as a key does, also in the passes
// where the show's next step falls due (which, repeating, is nearly all of them).
TEST_F(MainLoop, ClickDuringTheShowIsNotReplacedByItsStep) {
    s().demo.enabled = true;
    s().selection.wave = 1;
    s().demo.wait_s = 0.0;  // a step due in every pass
    run.headless().mouse_move(135, 510);
    run.headless().mouse_press(platform::BUTTON_LEFT, 135, 510);  // the box of wave 5
    run.passes(2);
    EXPECT_EQ(s().selection.wave, 5);
    EXPECT_EQ(s().demo.enabled, 1);
}

// Nobody sees the window (minimised or hidden): nothing is drawn or presented,
// time and the introduction stand, and each pass waits for the desktop instead
// of spinning; everything goes on from where it was once the window is seen.
TEST_F(MainLoop, HiddenWindowDrawsNothingAndTimeStandsUntilItIsSeenAgain) {
    s().timing.delay_ms = 0;
    s().demo.intro_active = true;  // its steps are played one a pass
    run.passes(2);
    platform::HeadlessPlatform& h = run.headless();
    const double t = s().timing.time;
    auto intro_at = [&] { return std::make_pair(s().demo.intro_position, s().demo.intro_repeat); };
    const auto intro_before = intro_at();
    const int presents = h.present_count();
    const int64_t clock_before = h.clock_us();
    h.set_picture_visible(false);
    run.passes(30);
    EXPECT_EQ(s().timing.time, t);
    EXPECT_EQ(intro_at(), intro_before);
    EXPECT_EQ(h.present_count(), presents);
    EXPECT_EQ(h.wait_count(), 30);
    EXPECT_GE(h.clock_us() - clock_before, 30 * 100 * 1000) << "a pass waits its 100 ms";

    h.set_picture_visible(true);
    run.passes(1);
    EXPECT_EQ(s().timing.time, t + s().timing.step);
    EXPECT_EQ(h.present_count(), presents + 1);
    run.passes(3);
    EXPECT_GT(intro_at(), intro_before);
    EXPECT_EQ(h.wait_count(), 30);

    // Closed from the taskbar while hidden: the loop still ends.
    h.set_picture_visible(false);
    h.request_close();
    run.passes(1);
    EXPECT_TRUE(run.ended());
}

TEST_F(MainLoop, CloseRequestEndsTheLoopWithoutAPrompt) {
    run.passes(3);
    run.headless().request_close();
    run.passes(1);
    EXPECT_TRUE(run.ended());
    EXPECT_EQ(run.exit_status(), 0);
    EXPECT_FALSE(run.headless().closed_before_armed());
}

TEST_F(MainLoop, AnimationReachesTheScreenInOneCopy) {
    run.passes(2);
    // The animation area of the screen is the buffer, pixel for pixel.
    const GrContext* screen = GrScreenContext();
    for (int y = 0; y < s().area.anim_height; y += 7)
        for (int x = 0; x < s().area.anim_width; x += 5)
            ASSERT_EQ(GrPixelC(screen, x, y), GrPixelC(s().screen.anim_buffer, x, y)) << x << "," << y;
}

}  // namespace

// The loop as steps: in every mode a step takes at most one event and never
// waits (the virtual clock moves only by the poll's own cost); the waits are
// the outer loop's. The pass that opens the prompt or the editor lasts until
// it is done.
class LoopSteps : public MainLoop {
  protected:
    // Runs `steps` steps, with the outer loop's wait between them, checking each one.
    void step_and_check(int steps) {
        platform::HeadlessPlatform& h = run.headless();
        h.set_poll_cost_ms(0.0);
        for (int i = 0; i < steps; ++i) {
            const int64_t clock = h.clock_us();
            const int events = h.pending_events();
            const LoopStep step = run_step(s(), frame);
            ASSERT_FALSE(step.end) << "step " << i;
            EXPECT_EQ(h.clock_us(), clock) << "step " << i << " waited";
            EXPECT_GE(events - h.pending_events(), 0) << "step " << i;
            EXPECT_LE(events - h.pending_events(), 1) << "step " << i << " took more than one event";
            wait_for_step(step);
        }
    }
    FrameValues frame{};
};

TEST_F(LoopSteps, NoStepWaitsOrTakesMoreThanOneEventInAnyMode) {
    platform::HeadlessPlatform& h = run.headless();
    h.push_key(' ');
    step_and_check(40);
    h.push_key(KEY_ESC);
    h.push_key(KEY_UP);  // a mouse event and a key the prompt swallows, then the answer
    h.mouse_move(10, 10);
    h.push_key('n');
    step_and_check(12);
    EXPECT_EQ(s().loop.mode, LoopMode::ANIMATION);
    EXPECT_EQ(s().s1.speed, 0.0) << "the prompt swallowed Up";
    h.push_key('f');
    step_and_check(4);
    EXPECT_EQ(s().loop.mode, LoopMode::WAVE_EDITOR);
    h.push_key('y');  // the transverse drawing: the pen traces while the button is held
    h.mouse_press(platform::BUTTON_LEFT, 200, 180);
    step_and_check(200);
    EXPECT_EQ(s().editor.drawing, 1);
    h.push_key(KEY_ESC);
    step_and_check(10);
    EXPECT_EQ(s().loop.mode, LoopMode::ANIMATION);
    EXPECT_GT(s().editor.drawn_length, 0);
}

// A pass that opens the prompt ends with its answer, however many steps it takes.
TEST_F(LoopSteps, APassLastsAsLongAsThePromptItOpened) {
    platform::HeadlessPlatform& h = run.headless();
    h.push_key(' ');
    run.passes(40);
    h.push_key(KEY_ESC);
    int fed = 0;
    run.set_modal_feeder([&] {
        if (++fed == 30) h.push_key('n');
    });
    const int64_t before = h.clock_us();
    EXPECT_EQ(run.passes(1), 1);
    EXPECT_EQ(fed, 30);
    EXPECT_EQ(s().loop.mode, LoopMode::ANIMATION);
    EXPECT_GE(h.clock_us() - before, 29 * 5000) << "the prompt rests 5 ms between empty polls";
    EXPECT_FALSE(run.ended());
}
