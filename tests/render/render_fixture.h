// A simulation state ready to be rendered, without the panel or a window: the
// start values, the geometry of one graphics mode and the screen's colours, each
// by the program's own start-up and screen set-up code; the amplitudes, the two
// overlay text options and the animation buffer. Shared by the render tests and
// the line-show benchmark.
//
// The state owns its anim_buffer until release_render_state. The headless
// screen is set to the mode's window size.
#pragma once

#include "gfx/grx.h"
#include "screen/graphics_mode.h"
#include "state/area_defaults.h"
#include "state/mode_table.h"
#include "state/simulation_state.h"
#include "wave/start_values.h"

// Fills s for graphics mode `mode` (0..4) with show_type `show`.
inline void setup_render_state(SimulationState& s, int mode, int show = 0) {
    s = SimulationState{};
    init_simulation_state(s);

    const ModeTableRow& row = MODE_TABLE[mode];
    s.selection.graphics_mode = mode;
    s.selection.show_type = show;
    // The view that selecting the show sets.
    set_show_view(s);
    set_mode_geometry(s, mode);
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
    s.screen.anim_buffer = GrCreateContext(s.area.anim_width, s.area.anim_height);
}

inline void release_render_state(SimulationState& s) {
    GrSetContext(nullptr);
    GrDestroyContext(s.screen.anim_buffer);
    s.screen.anim_buffer = nullptr;
}
