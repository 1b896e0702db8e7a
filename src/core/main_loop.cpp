#include "core/main_loop.h"

#include <cstdio>
#include <cstdlib>

#include "commands/dispatcher.h"
#include "commands/panel_clicks.h"
#include "core/demo_player.h"
#include "core/frame_pacing.h"
#include "core/lesson_player.h"
#include "core/pass_rate.h"
#include "core/recording.h"
#include "core/scene_commands.h"
#include "core/screenshot.h"
#include "gfx/grx.h"
#include "render/frame_renderer.h"
#include "state/key_codes.h"

namespace {

constexpr int DISTANCE_CHARS = 8;
constexpr int HIDDEN_WAIT_MS = 100;  // longest wait for the desktop while nobody sees the window
constexpr uint64_t PASS_RATE_EVERY_MS = 5000;

void draw_distance(const SimulationState& s, double origin, double contraction, ScreenPoint at) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f        ",
                  red_point_distance(s.relative_origin, contraction, origin));
    GrDrawString(text, DISTANCE_CHARS, at.x, at.y, &s.screen.distance_caption_text);
}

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

void draw_distance_readouts(const SimulationState& s) {
    if (s.clocks.count == 0 || s.graphics_mode == 0) return;
    draw_distance(s, s.s1.origin, s.s1.contraction, s.screen.dist_value_s1);
    if (s.s2.visible) draw_distance(s, s.s2.origin, s.s2.contraction, s.screen.dist_value_s2);
}

bool run_pass(SimulationState& s, FrameValues& frame) {
    // Nobody can see the window: nothing is drawn, time stands still and the
    // show waits, and the pass sleeps until the desktop has news instead of
    // spinning. All of it goes on from here once the window is seen again.
    if (platform::Platform* p = gfx_platform(); p != nullptr && !p->picture_visible()) {
        p->wait_for_events(HIDDEN_WAIT_MS);
        check_recording_cap();  // the clock runs on for a recording, seen or not
        return gfx_close_requested() != 0;
    }
    // 1-4. The frame, composed off screen and copied in one block.
    render_frame(s, frame);
    // 5. Red-point distances.
    draw_distance_readouts(s);
    // 6. Time.
    pace_frame(s);
    // 7. One event, without waiting.
    GrMouseGetEventT(GR_M_EVENT, &s.input.mouse_event, 0);
    // PrintScreen belongs to the program, not to a command: saved here from the
    // picture just shown, and the pass goes on as if no key had been pressed.
    if ((s.input.mouse_event.flags & GR_M_KEYPRESS) &&
        s.input.mouse_event.key == platform::KEY_PRINT_SCREEN) {
        save_screen_screenshot();
        s.input.mouse_event.flags &= ~GR_M_KEYPRESS;
        s.input.mouse_event.key = 0;
    }
    // Scenes likewise: Ctrl+S saves one, a file dropped on the window is opened.
    if ((s.input.mouse_event.flags & GR_M_KEYPRESS) && s.input.mouse_event.key == platform::KEY_SAVE_SCENE) {
        save_scene_now(s);
        s.input.mouse_event.flags &= ~GR_M_KEYPRESS;
        s.input.mouse_event.key = 0;
    }
    open_dropped_scenes(s);
    // ] and [ step a lesson forward and back; no command takes them.
    if ((s.input.mouse_event.flags & GR_M_KEYPRESS) &&
        (s.input.mouse_event.key == ']' || s.input.mouse_event.key == '[')) {
        step_lesson(s, s.input.mouse_event.key == ']' ? 1 : -1);
        s.input.mouse_event.flags &= ~GR_M_KEYPRESS;
        s.input.mouse_event.key = 0;
    }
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
    if (!is_busy_event(s) && gfx_close_requested() == 0) return false;
    // 10. The key of this pass: the introduction script, or a click, a pressed key winning.
    // A key or a press while the introduction plays ends it at once, then counts.
    if (intro_was_playing && (key_pressed || button_pressed)) finish_intro_at_once(s);
    if (s.demo.intro_active && !s.demo.enabled) {
        play_intro_step(s);
    } else {
        s.input.key = click_to_key(s, 0, s.panel.active_box_count);
        if (key_pressed) s.input.key = s.input.mouse_event.key;
    }
    // 11. A scripted step that is due, unless the user gave a key or a click: then
    // the step waits for the next pass instead of overwriting it.
    if (s.demo.step_due && s.demo.enabled && s.input.key == KEY_NONE) play_demo_step(s);
    // 12-13.
    if (s.input.mouse_event.flags & GR_M_RIGHT_DOWN) handle_right_click(s);
    const bool exit_confirmed = dispatch_key(s);
    // 14.
    return exit_confirmed || gfx_close_requested() != 0;
}

int run_main_loop(SimulationState& s) {
    FrameValues frame{};
    // A development aid: KELPRA_PASS_RATE=1 prints the passes per second now and then.
    std::string rate_warning;
    const bool report_rate = pass_rate_wanted(std::getenv("KELPRA_PASS_RATE"), &rate_warning);
    if (!rate_warning.empty()) std::fprintf(stderr, "%s\n", rate_warning.c_str());
    PassRateMeter meter(PASS_RATE_EVERY_MS);
    while (!run_pass(s, frame)) {
        platform::Platform* p = gfx_platform();
        if (report_rate && p != nullptr && meter.count_pass(p->clock_ms()))
            std::fprintf(stderr, "kelpra: %.0f passes/s\n", meter.passes_per_second());
    }
    // A recording still running is written out before the program ends.
    std::string unsaved;
    finish_recording(unsaved);
    GrMouseUnInit();
    return 0;
}
