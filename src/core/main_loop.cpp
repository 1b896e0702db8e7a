#include "core/main_loop.h"

#include <cstdio>
#include <cstdlib>

#include "capture/recording.h"
#include "capture/screenshot.h"
#include "commands/dispatcher.h"
#include "commands/exit_prompt.h"
#include "commands/panel_clicks.h"
#include "commands/wave_commands.h"
#include "core/demo_player.h"
#include "core/frame_pacing.h"
#include "core/lesson_player.h"
#include "core/pass_rate.h"
#include "core/scene_commands.h"
#include "editor/wave_editor.h"
#include "gfx/grx.h"
#include "screen/marked_parts.h"
#include "state/key_codes.h"

namespace {

constexpr int HIDDEN_WAIT_MS = 100;  // longest wait for the desktop while nobody sees the window
constexpr uint64_t PASS_RATE_EVERY_MS = 5000;

bool is_busy_event(const SimulationState& s) {
    const GrMouseEvent& ev = s.input.mouse_event;
    return (ev.flags & (GR_M_KEYPRESS | GR_M_LEFT_DOWN | GR_M_LEFT_UP | GR_M_RIGHT_DOWN)) ||
           (ev.buttons & GR_M_LEFT) || s.demo.intro_active || s.demo.step_due;
}

void open_dropped_scenes(SimulationState& s) {
    platform::Platform* p = gfx_platform();
    std::string path;
    while (p != nullptr && p->take_dropped_file(path)) {
        if (is_lesson_path(path))
            open_lesson_path(s, path);
        else
            open_scene_path(s, path);
    }
}

}  // namespace

namespace {

// The screen as the step left it, shown once the step has polled.
void show_screen() {
    gfx_present();
    record_shown_screen(GrScreenContext());
}

// The end of a pass: the program ends on a confirmed exit or a close request.
LoopStep end_of_pass(bool exit_confirmed) {
    LoopStep step;
    step.pass_ended = true;
    step.end = exit_confirmed || gfx_close_requested() != 0;
    return step;
}

// A step of the prompt or the editor; once either is done, the pass that opened it ends.
LoopStep after_mode_step(SimulationState& s, const ModeStep& done, bool editor) {
    if (s.loop.mode == LoopMode::ANIMATION) {
        if (editor) {
            select_built_wave(s);
            draw_marked_parts(s);
        }
        // The prompt leaves ESC in place only when the exit was confirmed.
        return end_of_pass(!editor && s.input.key == KEY_ESC);
    }
    LoopStep step;
    if (done.rest_ms > 0) step.wake_us = gfx_clock_us() + int64_t{done.rest_ms} * 1000;
    return step;
}

// The pass's first step: 1-4. the frame, composed off screen and copied in one
// block, 5. the red-point distances, 6. time, and the wait it asks for.
LoopStep frame_step(SimulationState& s, FrameValues& frame) {
    // Nobody can see the window: nothing is drawn, time stands still and the
    // show waits, and the pass waits until the desktop has news instead of
    // spinning. All of it goes on from here once the window is seen again.
    if (platform::Platform* p = gfx_platform(); p != nullptr && !p->picture_visible()) {
        s.loop.pass = PassPhase::HIDDEN_WAITED;
        LoopStep step;
        step.wake_us = gfx_clock_us() + int64_t{HIDDEN_WAIT_MS} * 1000;
        step.until_news = true;
        return step;
    }
    mark_animation(s);
    draw_marked_parts(s, &frame);
    const PaceDecision pace = pace_before_wait(pace_memory(s), pace_setting(s), pace_clock_now());
    apply_pace(s, pace);
    s.loop.pass = PassPhase::FRAME_PACED;
    LoopStep step;
    step.wake_us = pace.wake_us;
    return step;
}

// Keys that belong to the program, not to a command, each taken here and the
// pass going on as if no key had been pressed.
void take_program_keys(SimulationState& s) {
    GrMouseEvent& ev = s.input.mouse_event;
    auto take = [&ev](int key) {
        if (!(ev.flags & GR_M_KEYPRESS) || ev.key != key) return false;
        ev.flags &= ~GR_M_KEYPRESS;
        ev.key = 0;
        return true;
    };
    // PrintScreen: saved from the picture just shown.
    if (take(platform::KEY_PRINT_SCREEN)) save_screen_screenshot();
    // Scenes likewise: Ctrl+S saves one, a file dropped on the window is opened.
    if (take(platform::KEY_SAVE_SCENE)) save_scene_now(s);
    open_dropped_scenes(s);
    // ] and [ step a lesson forward and back.
    if (take(']')) step_lesson(s, 1);
    if (take('[')) step_lesson(s, -1);
}

// 10. The key of this pass: the introduction script, or a click, a pressed key
// winning. A key or a press while the introduction plays ends it at once, then
// counts. 11. A scripted step that is due, unless the user gave a key or a
// click: then the step waits for the next pass instead of overwriting it.
void choose_key(SimulationState& s, bool key_pressed, bool button_pressed, bool intro_was_playing) {
    if (intro_was_playing && (key_pressed || button_pressed)) {
        finish_intro_at_once(s);
        // What the introduction marked is drawn before the key counts, as its
        // own passes would have: its title panel without the notice of a show
        // the key (A) starts, which the show's first step draws.
        draw_parts_in_turn(s);
    }
    if (s.demo.intro_active && !s.demo.enabled) {
        play_intro_step(s);
    } else {
        s.input.key = click_to_key(s, 0, s.panel.active_box_count);
        if (key_pressed) s.input.key = s.input.mouse_event.key;
    }
    if (s.demo.step_due && s.demo.enabled && s.input.key == KEY_NONE) play_demo_step(s);
}

// The pass's second step, once its wait is over: 7-14.
LoopStep input_step(SimulationState& s) {
    apply_pace(s, pace_after_wait(pace_memory(s), pace_setting(s), pace_clock_now()));
    // The frame shown on its deadline, once the wait is over.
    show_screen();
    // 7. One event, without waiting.
    GrMouseGetEventT(GR_M_EVENT, &s.input.mouse_event, 0);
    take_program_keys(s);
    const bool key_pressed = (s.input.mouse_event.flags & GR_M_KEYPRESS) != 0;
    const bool intro_was_playing = s.demo.intro_active && !s.demo.enabled;
    // A press of a button is the user's, as a key is: a step of the show falling
    // due in the same pass would replace the click's key, and the show repeats
    // its steps pass after pass, so nearly every click during it was lost.
    const bool button_pressed = (s.input.mouse_event.flags & (GR_M_LEFT_DOWN | GR_M_RIGHT_DOWN)) != 0;
    // 8. The automatic show.
    if (s.demo.enabled) {
        if (key_pressed) {
            s.input.key = s.input.mouse_event.key;
            if (s.input.key == ' ') stop_demo_on_space(s);
        } else if (!button_pressed) {
            check_demo_wait(s);
        }
    }
    // 9. Nothing to do in this pass.
    if (!is_busy_event(s) && gfx_close_requested() == 0) {
        // A scene or a lesson step taken above may have marked parts.
        draw_marked_parts(s);
        LoopStep step;
        step.pass_ended = true;
        return step;
    }
    choose_key(s, key_pressed, button_pressed, intro_was_playing);
    // 12-13. The exit prompt opens here (ESC); the editor once the commands are done (f).
    if (s.input.mouse_event.flags & GR_M_RIGHT_DOWN) handle_right_click(s);
    dispatch_key(s);
    // The draw step: what the commands marked.
    draw_marked_parts(s);
    if (s.loop.editor_asked) {
        s.loop.editor_asked = false;
        if (!open_wave_editor_run(s, s.selection.graphics_mode)) {
            select_built_wave(s);
            draw_marked_parts(s);
        }
    }
    // 14. The pass goes on in the prompt's or the editor's steps.
    if (s.loop.mode != LoopMode::ANIMATION) return LoopStep{};
    return end_of_pass(false);
}

bool mode_polls_next(const SimulationState& s) {
    switch (s.loop.mode) {
        case LoopMode::EXIT_PROMPT: return true;
        case LoopMode::WAVE_EDITOR: return wave_editor_polls_next(s);
        case LoopMode::ANIMATION: break;
    }
    return false;
}

LoopStep mode_step(SimulationState& s, FrameValues& frame) {
    if (s.loop.mode != LoopMode::ANIMATION && mode_polls_next(s) && !s.loop.screen_shown) {
        show_screen();
        s.loop.screen_shown = true;
        return LoopStep{};
    }
    s.loop.screen_shown = false;
    switch (s.loop.mode) {
        case LoopMode::EXIT_PROMPT: return after_mode_step(s, exit_prompt_step(s), false);
        case LoopMode::WAVE_EDITOR: return after_mode_step(s, wave_editor_step(s), true);
        case LoopMode::ANIMATION: break;
    }
    switch (s.loop.pass) {
        case PassPhase::FRAME_PACED: s.loop.pass = PassPhase::START; return input_step(s);
        case PassPhase::HIDDEN_WAITED:
            s.loop.pass = PassPhase::START;
            check_recording_cap();  // the clock runs on for a recording, seen or not
            return {gfx_close_requested() != 0, true, 0, false};
        case PassPhase::START: break;
    }
    return frame_step(s, frame);
}

}  // namespace

LoopStep run_step(SimulationState& s, FrameValues& frame) {
    gfx_begin_step();
    const LoopStep step = mode_step(s, frame);
    take_recording_key();  // F9 wherever a step polled
    return step;
}

bool loop_waits_for_input(const SimulationState& s) { return s.loop.screen_shown && mode_polls_next(s); }

void wait_for_step(const LoopStep& step) {
    platform::Platform* p = gfx_platform();
    if (p == nullptr || step.wake_us <= 0) return;
    const int64_t now = p->clock_us();
    if (step.wake_us <= now) return;
    // Whole milliseconds rounded up: waking a little late is made up by the
    // next deadline, which does not move.
    const int ms = static_cast<int>((step.wake_us - now + 999) / 1000);
    if (step.until_news)
        p->wait_for_events(ms);
    else
        p->sleep_ms(ms);
}

bool run_pass(SimulationState& s, FrameValues& frame) {
    for (;;) {
        const LoopStep step = run_step(s, frame);
        if (step.end) return true;
        if (step.pass_ended) return false;
        wait_for_step(step);
    }
}

bool finish_loop_modes(SimulationState& s, FrameValues& frame) {
    while (s.loop.mode != LoopMode::ANIMATION) {
        const LoopStep step = run_step(s, frame);
        if (step.end) return true;
        wait_for_step(step);
    }
    return false;
}

int run_main_loop(SimulationState& s) {
    FrameValues frame{};
    // A development aid: KELPRA_PASS_RATE=1 prints the passes per second now and then.
    std::string rate_warning;
    const bool report_rate = pass_rate_wanted(std::getenv("KELPRA_PASS_RATE"), &rate_warning);
    if (!rate_warning.empty()) std::fprintf(stderr, "%s\n", rate_warning.c_str());
    PassRateMeter meter(PASS_RATE_EVERY_MS);
    for (;;) {
        const LoopStep step = run_step(s, frame);
        if (step.end) break;
        platform::Platform* p = gfx_platform();
        if (step.pass_ended && report_rate && p != nullptr && meter.count_pass(p->clock_ms()))
            std::fprintf(stderr, "kelpra: %.0f passes/s\n", meter.passes_per_second());
        wait_for_step(step);
    }
    end_main_loop();
    return 0;
}

void end_main_loop() {
    // A recording still running is written out before the program ends.
    std::string unsaved;
    finish_recording(unsaved);
    GrMouseUnInit();
}
