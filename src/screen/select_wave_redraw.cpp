// Redraws after a wave selection.
#include "screen/select_wave_redraw.h"

#include "screen/box_drawing.h"
#include "screen/box_layout.h"
#include "screen/readouts.h"
#include "screen/title_panel.h"

void redraw_after_select_wave(SimulationState& state, bool swapped, bool show_readout) {
    if (swapped) {
        const int first = state.selection.wave_set_offset;
        draw_wave_thumbnails(state, first, first + WAVE_BOX_COUNT - 1, 0, state.selection.graphics_mode);
        // The thumbnails are all drawn dark; a box that is lit must look lit again.
        for (int box = 0; box < WAVE_BOX_COUNT; ++box) {
            if (state.panel.box_state[box]) draw_wave_box(state, first + box, box);
        }
    }
    if (show_readout) draw_half_periods_readout(state);
    draw_title_panel(state, state.selection.graphics_mode);
}

void redraw_after_select_wave(SimulationState& state, const SelectWaveResult& result) {
    if (!result.applied) return;
    redraw_after_select_wave(state, result.swapped, result.readout_due);
}
