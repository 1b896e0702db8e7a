#include "core/init_state.h"

#include <cmath>
#include <numbers>

#include "capture/recording.h"
#include "commands/wave_commands.h"
#include "core/demo_player.h"
#include "core/process_clock.h"
#include "editor/wave_editor.h"
#include "gfx/grx.h"
#include "screen/box_drawing.h"
#include "screen/box_layout.h"
#include "screen/graphics_mode.h"
#include "wave/derived_constants.h"
#include "wave/profiles.h"

namespace {

void fill_amplitude_tables(SimulationState& s) {
    for (int show = 0; show < SHOW_COUNT; ++show) {
        for (int k = 0; k < SELECTABLE_PROFILES; ++k) {
            s.amplitudes.x_line[show][k] = 1.0;
            s.amplitudes.y_line[show][k] = 1.0;
            s.amplitudes.x_plane_tab[show][k] = 0.2;
            s.amplitudes.y_plane_tab[show][k] = 0.2;
            s.amplitudes.x_line_built[show][k] = 1.0;
            s.amplitudes.y_line_built[show][k] = 1.0;
            s.amplitudes.x_plane_built[show][k] = 0.2;
            s.amplitudes.y_plane_built[show][k] = 0.2;
        }
        // Profile 0 has a large amplitude of its own.
        s.amplitudes.x_line[show][0] = 0.4;
        s.amplitudes.y_line[show][0] = show == 6 ? 1.0 : 0.4;
    }
}

}  // namespace

void init_simulation_state(SimulationState& s) {
    // Only what the record's in-class initialisers cannot give: derived values and
    // the constants built from pi.
    // Profiles, and the built-in copies of the selectable slots.
    register_profiles(s);
    fill_amplitude_tables(s);
    // View, tan roots, the compression wave number, plane wave.
    s.area.view_tilt = std::numbers::pi / 3.0;
    s.area.view_tilt_top = std::numbers::pi / 2.0;
    s.area.view_tilt_cos = std::cos(s.area.view_tilt);
    s.area.view_tilt_sin = std::sin(s.area.view_tilt);
    s.compression.k = std::numbers::pi / 4.0;
    s.plane.angle = -std::numbers::pi / 6.0;
    s.plane.angle_cos = std::cos(s.plane.angle);
    s.plane.angle_sin = std::sin(s.plane.angle);
    // Contraction and Doppler factors of S1, of the speed step, of S2.
    derive_kinematic_factors(s);
    // The longitudinal companion and the half-periods of the selected wave, 3.
    s.selection.profile_x_forward = s.selection.profile_x_backward = s.profiles.partner_index[3];
    s.selection.half_periods = s.profiles.profile_half_periods[3];
}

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
