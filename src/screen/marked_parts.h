// The pass's draw step: what the commands marked, each part drawn once after
// them, in the order the commands would have drawn them (the boxes, then the
// read-outs beside their captions, the help text under the panel).
#pragma once

#include "state/simulation_state.h"

void draw_marked_parts(SimulationState& state);
