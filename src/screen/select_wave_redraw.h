// What the screen shows again after a wave has been selected: the wave boxes when
// the selected slot changed sides (built-in / editor-built), the half-period
// read-out and the title panel, marked for the pass's draw step.
//
// Invariant: box_state is never changed here; the wave boxes are redrawn in the
// look their box_state gives, so the caller's own mark_box calls stay valid.
#pragma once

#include "state/simulation_state.h"
#include "wave/select_wave.h"

// swapped: the slot of selected_wave changed its profile; show_readout: the
// half-period field is shown (graphics mode not 0).
void mark_after_select_wave(SimulationState& state, bool swapped, bool show_readout);

// The same from what select_wave reports; nothing when it changed nothing.
void mark_after_select_wave(SimulationState& state, const SelectWaveResult& result);
