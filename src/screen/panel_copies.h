// Drawing that covers part of the panel: the third system's group put on or
// taken off, the wave boxes' thumbnails drawn again. A command marks it; the
// pass's draw step does each in the order marked, each after the lights and
// the read-outs in turn marked before it, which it may cover or save.
//
// Invariant: marking one moves boxes_to_draw and readouts_in_turn into it, so
// what is marked after a copy is drawn after it.
#pragma once

#include "state/simulation_state.h"

void mark_panel_copy(SimulationState& state, PanelCopy copy);

// The copies marked so far, each with the marks made before it; clears them.
void draw_marked_copies(SimulationState& state);

// The twelve wave boxes of the current set drawn dark, then those lit drawn lit.
void redraw_wave_boxes(SimulationState& state);
