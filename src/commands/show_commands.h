// Graphics modes and shows: F1..F5, L, I, A, and select_show, the only way the
// show changes.
#pragma once

#include "state/simulation_state.h"

// Steps the show by delta (+1 or -1, wrapping over the seven shows) in graphics
// mode `mode`, keeping each family's time step and each show's scroll.
void select_show(SimulationState& state, int mode, int delta);

void switch_graphics_mode(SimulationState& state);  // F1..F5
void next_show(SimulationState& state);             // L
void back_to_first_show(SimulationState& state);    // I
void start_automatic_show(SimulationState& state);  // A
