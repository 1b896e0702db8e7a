#include "core/init_state.h"

#include "capture/recording.h"
#include "commands/wave_commands.h"
#include "core/demo_player.h"
#include "core/process_clock.h"
#include "editor/wave_editor.h"
#include "gfx/grx.h"
#include "screen/box_drawing.h"
#include "screen/box_layout.h"
#include "screen/graphics_mode.h"

bool start_up(SimulationState& s) {
    // The first screen.
    if (!set_graphics_mode(s, s.selection.graphics_mode)) return false;
    // Light the selected wave and the "both components" key.
    toggle_box(s, s.selection.wave - s.selection.wave_set_offset);
    toggle_box(s, BOX_KEY_BOTH_COMPONENTS);
    // Clocks of the automatic show and of the frame pacing.
    s.demo.step_time = wall_clock_seconds();
    s.demo.wait_s = demo_wait_at(s.demo.position);
    s.timing.last_frame_us = process_clock_us();
    // The recording key and the pictures it records, in every loop from here on.
    install_recording();
    return true;
}

const SimulationState& scene_start_values() {
    static const SimulationState values = [] {
        SimulationState s;
        init_simulation_state(s);
        return s;
    }();
    return values;
}
