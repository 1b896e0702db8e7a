#include "wave/start_values.h"

#include <cmath>
#include <numbers>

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
