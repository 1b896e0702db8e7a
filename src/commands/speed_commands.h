// Speed and time-origin commands: Up, Down (speed of S1), V, v (speed of S2),
// = (S2 takes S1's motion), o (time and red origins lined up) and i (reset of
// time, speeds, origins, clocks, scroll, axes and the display settings).
//
// Invariants: speeds change only by relativistic composition (|v| < c); V, v and
// = act only while the third system is on; i hands over to T (current_key
// becomes 'T') when the third system is on, so that the dispatcher's T command,
// later in the order, hides it. Read-outs are redrawn only outside graphics mode 0.
#pragma once

#include "state/simulation_state.h"

void increase_s1_velocity(SimulationState& state);   // Up
void decrease_s1_velocity(SimulationState& state);   // Down
void increase_s2_velocity(SimulationState& state);   // V
void decrease_s2_velocity(SimulationState& state);   // v
void copy_s1_motion_to_s2(SimulationState& state);   // =
void line_up_time_origins(SimulationState& state);   // o
void reset_motion_and_view(SimulationState& state);  // i
