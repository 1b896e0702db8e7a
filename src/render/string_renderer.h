// The vibrating strings of the line shows (show types 0 and 1): S0 at rest and
// the moving systems S1, S2, each point displaced across (y) and along (x) the
// string by the four selected profiles, read in the system's own coordinates.
//
// Draws into the current context only; reads the state and the frame's values,
// never writes them. Every drawn column costs exactly one call of each of the
// four profiles; nothing is allocated. Show types other than 0 and 1, a system
// number other than SYSTEM_S0..S2 or an area of no width draw nothing.
#pragma once

#include "render/frame.h"
#include "state/simulation_state.h"

void draw_string(const SimulationState& state, const FrameValues& frame, int system);
