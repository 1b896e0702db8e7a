#include "core/demo_player.h"

#include "commands/dispatcher.h"
#include "core/process_clock.h"
#include "screen/help_text.h"
#include "screen/readouts.h"
#include "screen/title_panel.h"
#include "state/key_codes.h"

namespace {

// The player shows the delay in every graphics mode, also in the smallest one.
void show_delay(SimulationState& s) { mark_delay_as_set(s); }

PlayedScript lesson_script{nullptr, 0, nullptr, nullptr};

bool playing_lesson(const SimulationState& s) {
    return s.demo.lesson_playing && lesson_script.steps != nullptr;
}

const DemoStep& step_at(const SimulationState& s, int position) {
    return playing_lesson(s) ? lesson_script.steps[position] : demo_step_at(position);
}

}  // namespace

void set_played_script(const PlayedScript& script) { lesson_script = script; }

void check_demo_wait(SimulationState& s) {
    s.demo.now = wall_clock_seconds();
    if (static_cast<double>(s.demo.now - s.demo.step_time) >= s.demo.wait_s) s.demo.step_due = true;
}

void stop_demo_on_space(SimulationState& s) {
    s.demo.enabled = false;
    s.demo.step_due = false;
    if (playing_lesson(s)) {
        lesson_script.end(s);
        return;
    }
    s.demo.intro_active = true;
    // Without the show's notice and banner, drawn by the pass's draw step.
    mark_title_panel(s);
    scroll_and_mark_help_text(s, s.selection.graphics_mode, 0);
}

void play_intro_step(SimulationState& s) {
    s.timing.delay_ms = 0;
    show_delay(s);
    if (s.demo.intro_position < INTRO_SCRIPT_LENGTH) {
        const DemoStep& step = intro_step_at(s.demo.intro_position);
        s.input.key = step.key;
        if (++s.demo.intro_repeat >= step.count) {
            ++s.demo.intro_position;
            s.demo.intro_repeat = 0;
        }
    }
    if (s.demo.intro_position >= INTRO_SCRIPT_LENGTH) {
        s.timing.delay_ms = s.timing.saved_delay_ms;
        show_delay(s);
        s.demo.intro_active = false;
    }
}

void finish_intro_at_once(SimulationState& s) {
    // The introduction holds no exit key, so dispatching its steps never ends the run.
    while (s.demo.intro_active) {
        play_intro_step(s);
        dispatch_key(s);
    }
    s.input.key = KEY_NONE;
}

void play_demo_step(SimulationState& s) {
    const bool lesson = playing_lesson(s);
    const int length = lesson ? lesson_script.length : DEMO_SCRIPT_LENGTH;
    int p = s.demo.position;
    if (lesson && (p < 0 || p >= length)) {
        // The last step's wait is over: a lesson ends where the show would start over.
        s.demo.enabled = false;
        s.demo.step_due = false;
        lesson_script.end(s);
        return;
    }
    // Every cycle has steps with a positive count, so this ends.
    while (step_at(s, p).count <= 0) p = (p + 1) % length;
    s.demo.position = p;
    if (lesson && s.demo.repeat == 0) lesson_script.arrive(s, p);
    const DemoStep& step = step_at(s, p);
    s.input.key = step.key;
    ++s.demo.repeat;
    s.demo.wait_s = 0.0;
    s.demo.step_due = false;
    if (s.demo.repeat < step.count) {
        s.timing.delay_ms = 0;
        show_delay(s);
        return;
    }
    s.demo.step_time = wall_clock_seconds();
    s.demo.wait_s = step.wait_s;
    s.demo.position = lesson ? p + 1 : (p + 1) % length;
    s.timing.delay_ms = s.timing.saved_delay_ms;
    show_delay(s);
    s.demo.repeat = 0;
}
