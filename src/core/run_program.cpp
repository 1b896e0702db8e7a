/*
 * Brings the program up in a fixed order (window, fonts, state, first screen, then an optional
 * lesson or scene) and hands the state to the main loop. A failed step prints one line on standard
 * error and ends the start with status 1, so the loop never runs on a half-made start.
 */
#include "core/run_program.h"

#include <cstdio>

#include "core/init_state.h"
#include "core/lesson_player.h"
#include "core/main_loop.h"
#include "core/scene_commands.h"
#include "gfx/grx.h"
#include "screen/graphics_mode.h"
#include "state/mode_table.h"

int start_program(platform::Platform& platform, bool full_speed, SimulationState& state,
                  const std::string& open_path) {
    if (!platform.set_window(800, 600, INITIAL_WINDOW_TITLE)) {
        std::fprintf(stderr, "%s\n", platform.error().c_str());
        return 1;
    }
    gfx_set_platform(&platform);
    if (!gfx_load_fonts()) {
        std::fprintf(stderr, "%s\n", gfx_last_error());
        return 1;
    }
    init_simulation_state(state);
    // Set before start_up, so that the start already sees the caller's choice.
    state.timing.full_speed = full_speed ? 1 : 0;
    if (!start_up(state)) {
        std::fprintf(stderr, "kelpra: %s\n", gfx_last_error());
        return 1;
    }
    // The outcome of opening is not looked at: a bad file still gives status 0.
    if (is_lesson_path(open_path))
        open_lesson_path(state, open_path);
    else if (!open_path.empty())
        open_scene_path(state, open_path);
    return 0;
}

void end_program(SimulationState& state) {
    end_main_loop();
    release_screen(state);
}

int run_program(platform::Platform& platform, bool full_speed, SimulationState& state,
                const std::string& open_path) {
    if (const int status = start_program(platform, full_speed, state, open_path); status != 0) return status;
    const int status = run_main_loop(state);
    release_screen(state);
    return status;
}
