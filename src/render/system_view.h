// One system (S0, S1 or S2) as the renderers see it in a frame: its name, rest
// line, kinematic factors and string extent, gathered from the state's fields.
//
// S0 is the system at rest: speed 0, contraction and both Doppler factors 1,
// phases and origin 0, red point R(N * relative_origin); its span is unused.
// The values are copies taken when the view is made; they do not track the state.
#pragma once

#include "render/frame_values.h"
#include "state/simulation_state.h"

struct SystemView {
    const char* name;  // two characters: "So", "S1", "S2"
    double axis_y;
    double speed;
    double contraction;
    double doppler_fwd, doppler_back;
    double phase_fwd, phase_back;
    double origin;  // x_k(t), length units
    int red_point_px;
    StringSpan span;
};

// system is SYSTEM_S0, SYSTEM_S1 or SYSTEM_S2; anything else gives S0.
SystemView system_view(const SimulationState& state, const FrameValues& frame, int system);
