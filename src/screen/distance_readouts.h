// The two red-point distance read-outs under the animation: how far each moving
// system's red point is from S0's, in its own units, written every frame while
// clocks exist (never in graphics mode 0).
//
// Invariants: each text is exactly DISTANCE_READOUT_CHARS long (its trailing
// blanks cover a longer older one); S2's only while S2 is shown.
#pragma once

#include "state/simulation_state.h"

inline constexpr int DISTANCE_READOUT_CHARS = 8;

void draw_distance_readouts(const SimulationState& state);
