// One system (S0, S1 or S2) as the renderers see it in a frame: its name, its
// record in the state (rest line, motion) and its string extent in the frame.
//
// S0 is the system at rest: speed 0, contraction and both Doppler factors 1,
// phases and origin 0; of its span only the red point R(N * relative_origin)
// is set. The view refers to the state and the frame it was made from.
#pragma once

#include "render/frame_values.h"
#include "state/simulation_state.h"

struct SystemView {
    const char* name;  // two characters: "So", "S1", "S2"
    const SystemState& system;
    const StringSpan& span;
};

// system is SYSTEM_S0, SYSTEM_S1 or SYSTEM_S2; anything else gives S0.
SystemView system_view(const SimulationState& state, const FrameValues& frame, int system);
