// Graphics modes and shows: F1..F5, L, I, A, and select_show, the only way the
// show changes.
#pragma once

#include "state/simulation_state.h"

// Steps the show by delta (+1 or -1, wrapping over the seven shows) in graphics
// mode `mode`, keeping each family's time step and each show's scroll.
void select_show(SimulationState& state, int mode, int delta);

void cmd_mode_key(SimulationState& state);  // F1..F5
void cmd_L(SimulationState& state);
void cmd_I(SimulationState& state);
void cmd_A(SimulationState& state);
