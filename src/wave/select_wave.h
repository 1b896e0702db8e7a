// Choosing the current wave: select_wave makes a selectable slot the wave that is
// shown, swapping the slot between its built-in and its editor-built profile when
// its key is pressed twice; the fitting counts say how many half-periods of each
// slot fit in the animation width.
//
// Invariants kept: after select_wave or compute_fitting_counts,
// half_periods <= max_half_periods[selected slot] / half_period_divisor; a slot is
// only ever switched to tabulated_profile while built_slot_flags marks it built.
// Nothing here draws: the result tells the caller what to redraw.
#pragma once

#include "state/simulation_state.h"

struct SelectWaveResult {
    bool applied = false;      // false: k or components was not a valid choice, nothing changed
    bool swapped = false;      // the slot changed sides: redraw the twelve wave boxes
    bool readout_due = false;  // draw the half-period read-out, showing readout_value
    int readout_value = 0;     // half_periods, or compression_node in show 4/7 without plane waves
};

// Makes selectable slot k (0..23) the current wave with the given compression
// components (0 forward only, 1 backward only, 2 both). The swap test compares
// current_key with last_wave_key, so the caller updates last_wave_key after the call.
SelectWaveResult select_wave(SimulationState& state, int k, int components, bool show_readout);

// The effective amplitude scales of (show_type, selected_wave): built-in or
// editor-built factor tables depending on what the slot holds, times the mode factor.
void update_amplitude_scales(SimulationState& state);

// max_half_periods, max_half_periods_builtin and (for built slots) max_half_periods_built
// from anim_width and the periods, then the clamp of half_periods for selected_wave.
void compute_fitting_counts(SimulationState& state);

// half_periods = min(half_periods, max_half_periods[k] / half_period_divisor).
void clamp_half_periods(SimulationState& state, int k);
