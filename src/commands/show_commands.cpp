// Graphics modes and shows: select_show keeps what belongs to each show (its
// scroll) and to each family of shows (its time step) while another is on, and
// the mode keys rebuild the screen with the time steps rescaled to the mode.
#include "commands/show_commands.h"

#include <ctime>
#include <initializer_list>

#include "gfx/grx.h"
#include "screen/box_drawing.h"
#include "screen/box_layout.h"
#include "screen/graphics_mode.h"
#include "screen/help_text.h"
#include "screen/readouts.h"
#include "screen/title_panel.h"
#include "state/area_defaults.h"
#include "state/key_codes.h"
#include "state/mode_table.h"
#include "state/simulation_state.h"
#include "wave/select_wave.h"

namespace {

constexpr int FIRST_SPACE_SHOW = 2;  // shows 0 and 1 are the line shows

bool is_line_show(int show) { return show < FIRST_SPACE_SHOW; }

bool valid_mode(int mode) { return mode >= 0 && mode < GRAPHICS_MODE_COUNT; }

int64_t wall_clock_seconds() {
    platform::Platform* p = gfx_platform();
    return p ? p->wall_seconds() : static_cast<int64_t>(std::time(nullptr));
}

}  // namespace

void select_show(SimulationState& state, int mode, int delta) {
    SimulationState& s = state;
    if (s.selection.show_type < 0 || s.selection.show_type >= SHOW_COUNT) s.selection.show_type = 0;
    // What belongs to the show being left.
    s.area.scroll_x_per_show[s.selection.show_type] = s.area.scroll_x;
    if (is_line_show(s.selection.show_type)) {
        s.timing.step_line_shows = s.timing.step_saved;
    } else {
        s.timing.step_space_shows = s.timing.step_saved;
    }
    // Wraps both ways over the seven shows.
    s.selection.show_type = ((s.selection.show_type + delta) % SHOW_COUNT + SHOW_COUNT) % SHOW_COUNT;
    s.area.scroll_x = s.area.scroll_x_per_show[s.selection.show_type];

    s.profiles.half_period_divisor = s.selection.show_type == 0 ? 1 : 2;
    if (s.selection.wave >= 0 && s.selection.wave < SELECTABLE_PROFILES) {
        const int m = s.profiles.max_half_periods[s.selection.wave] / s.profiles.half_period_divisor;
        if (s.selection.half_periods > m) s.selection.half_periods = m;
    }
    if (mode != 0) mark_readout(s, Readout::READOUT_HALF_PERIODS);

    s.timing.step_saved =
        is_line_show(s.selection.show_type) ? s.timing.step_line_shows : s.timing.step_space_shows;
    // A frozen animation stays frozen; only the remembered step changes.
    if (s.timing.step != 0.0) s.timing.step = s.timing.step_saved;
    if (mode != 0) mark_readout(s, Readout::READOUT_TIME_STEP);

    if (is_line_show(s.selection.show_type) && s.plane.on) {
        s.plane.on = false;
        mark_box(s, BOX_KEY_PLANE_WAVE);
    }

    update_amplitude_scales(s);

    set_show_view(s);

    mark_title_panel(s);
    mark_show_captions(s);
}

void switch_graphics_mode(SimulationState& state) {
    const int k = state.input.key - KEY_F1;
    if (!valid_mode(k) || !valid_mode(state.selection.graphics_mode)) return;
    if (state.selection.graphics_mode == k) {
        select_show(state, k, +1);
        return;
    }
    // Rescaled by new scale / old scale, divided first and multiplied after:
    // the start steps 0.01 and 0.025 then come back exactly when the mode is
    // changed back, whatever modes were passed through. A product with the
    // ratio drifts by an ulp (0.01 went to 0.009999999999999998 by F2 and F5).
    const double from = MODE_TABLE[state.selection.graphics_mode].mode_time_scale;
    const double to = MODE_TABLE[k].mode_time_scale;
    for (double* step : {&state.timing.step, &state.timing.step_saved, &state.timing.step_line_shows,
                         &state.timing.step_space_shows}) {
        *step = *step / from * to;
    }
    if (k < 3) {
        // The third system is not brought back in the smaller modes: keep a
        // system on screen if it was the only one.
        if (!state.s1.visible) state.s0.visible = true;
    } else if (state.motion.third_system_on) {
        // Shown again in the new panel by the T command later in this dispatch.
        state.input.key = 'T';
    }
    state.motion.third_system_on = false;
    state.s2.visible = false;
    // The new panel has no third-system group until T shows it.
    state.panel.active_box_count = ACTIVE_BOXES_TWO_SYSTEMS;
    state.selection.graphics_mode = k;
    if (!set_graphics_mode(state, k)) return;
    mark_box(state, state.selection.wave - state.selection.wave_set_offset);
    mark_box(state, BOX_KEY_FORWARD + state.selection.compression_components);
}

void next_show(SimulationState& state) { select_show(state, state.selection.graphics_mode, +1); }

void back_to_first_show(SimulationState& state) {
    for (int n = 0; n < SHOW_COUNT && state.selection.show_type != 0; ++n)
        select_show(state, state.selection.graphics_mode, +1);
}

void start_automatic_show(SimulationState& state) {
    // A lesson still playing gives way to the show, and its caption to the show's.
    if (state.demo.lesson_playing) {
        state.demo.lesson_playing = false;
        state.demo.lesson_caption.clear();
        mark_show_captions(state);
    }
    state.demo.enabled = true;
    state.demo.step_due = true;
    state.demo.position = 0;
    state.demo.repeat = 0;
    state.demo.step_time = wall_clock_seconds();
    state.demo.wait_s = 0.0;
    scroll_and_mark_help_text(state, state.selection.graphics_mode, 0);
}
