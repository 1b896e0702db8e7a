// A simulation state ready to be rendered, without the panel or a window: the
// profiles and derived constants of the start-up, the geometry of one graphics
// mode, the screen's colours (by the screen set-up's own code), the plane-wave
// angle and amplitudes, the two overlay text options and the animation buffer.
// Shared by the render tests and the line-show benchmark.
//
// The values follow the screen set-up of a graphics mode (axes, area width, view
// centre, scroll per show); the state owns its anim_buffer until
// release_render_state. The headless screen is set to the mode's window size.
#pragma once

#include <cmath>
#include <numbers>

#include "gfx/grx.h"
#include "screen/graphics_mode.h"
#include "state/area_defaults.h"
#include "state/mode_table.h"
#include "state/simulation_state.h"
#include "wave/derived_constants.h"
#include "wave/profiles.h"

// The fields the screen set-up derives from the size of the animation area: the
// axes, the view centre and the scroll of each show (scroll_x for the current one).
inline void set_area_geometry(SimulationState& s, int w, int h) {
    s.area.anim_width = w;
    s.area.anim_height = h;
    set_default_axes(s);
    s.s0.axis_y = s.area.axis_y_s0_default;
    s.s1.axis_y = s.area.axis_y_s1_default;
    s.area.view_centre_x = (w / 2) - 1e-13;
    s.area.view_centre_y = (h / 2) - 1e-13;
    set_start_scrolls(s);
    s.area.scroll_x = s.area.scroll_x_per_show[s.selection.show_type];
}

// Fills s for graphics mode `mode` (0..4) with show_type `show`.
inline void setup_render_state(SimulationState& s, int mode, int show = 0) {
    s = SimulationState{};
    register_profiles(s);
    derive_kinematic_factors(s);
    s.area.view_tilt = std::numbers::pi / 3.0;
    s.area.view_tilt_cos = std::cos(s.area.view_tilt);
    s.area.view_tilt_sin = std::sin(s.area.view_tilt);
    s.area.view_tilt_top = std::numbers::pi / 2.0;
    s.compression.k = std::numbers::pi / 4.0;
    s.plane.angle = -std::numbers::pi / 6.0;
    s.plane.angle_cos = std::cos(s.plane.angle);
    s.plane.angle_sin = std::sin(s.plane.angle);
    s.selection.profile_x_forward = s.selection.profile_x_backward = s.profiles.partner_index[3];
    s.selection.half_periods = s.profiles.profile_half_periods[3];

    const ModeTableRow& row = MODE_TABLE[mode];
    s.selection.graphics_mode = mode;
    s.selection.show_type = show;
    // The view that selecting the show sets: from above and small for 6/7 and 7/7.
    const bool top_view = show >= 5;
    s.area.view_tilt_cos = std::cos(top_view ? s.area.view_tilt_top : s.area.view_tilt);
    s.area.view_tilt_sin = std::sin(top_view ? s.area.view_tilt_top : s.area.view_tilt);
    s.area.view_scale = top_view ? VIEW_SCALE_SMALL : VIEW_SCALE_DEFAULT;
    s.area.tick_half_height = mode == 0 ? 2.0 : 3.0;
    const int w = static_cast<int>(std::floor(row.width / s.area.grid_col_step) * s.area.grid_col_step);
    set_area_geometry(s, w, row.anim_height);
    s.amplitudes.x_mode_factor = row.amp_x_mode_factor;
    s.amplitudes.y_mode_factor = row.amp_y_mode_factor;
    // The amplitude tables hold 1.0 for the start-up wave.
    s.amplitudes.x_central = s.amplitudes.x_mode_factor * 1.0;
    s.amplitudes.y_central = s.amplitudes.y_mode_factor * 1.0;
    s.amplitudes.x_plane = s.amplitudes.x_mode_factor * 0.2;
    s.amplitudes.y_plane = s.amplitudes.y_mode_factor * 0.2;
    GrSetMode(row.width, row.height, 8);
    set_screen_colours(s);
    s.screen.clock_time_text = {&GrFont_PC8x8, s.colours.brown, s.colours.background,
                                GR_TEXT_UP,    GR_ALIGN_LEFT,   GR_ALIGN_BOTTOM};
    s.screen.unit_number_text = {&GrFont_PC8x8, s.colours.grey, s.colours.background,
                                 GR_TEXT_UP,    GR_ALIGN_LEFT,  GR_ALIGN_TOP};
    s.screen.anim_buffer = GrCreateContext(w, row.anim_height);
}

inline void release_render_state(SimulationState& s) {
    GrSetContext(nullptr);
    GrDestroyContext(s.screen.anim_buffer);
    s.screen.anim_buffer = nullptr;
}
