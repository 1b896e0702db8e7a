// Clocks, units and the red origin: Right, Left (the red point by 1/80 of the
// period), k (one clock at the red point), K (all clocks off, or a predefined
// set), h (clock times), u (unit numbers), z (units counted from the red point),
// g (the view follows S1).
//
// Invariants kept: 0 <= clock_count <= MAX_CLOCKS and clock_positions[0..count)
// ascending; |relative_origin| <= half_periods * period / 2, and >= 0 in show 1/7.
// The distance captions are shown exactly while clocks exist (outside mode 0).
#pragma once

#include "state/simulation_state.h"

// The red point moves by this fraction of the selected profile's period.
constexpr int RED_POINT_STEPS_PER_PERIOD = 80;

void cmd_right(SimulationState& state);
void cmd_left(SimulationState& state);
void cmd_k(SimulationState& state);
void cmd_K(SimulationState& state);
void cmd_h(SimulationState& state);
void cmd_u(SimulationState& state);
void cmd_z(SimulationState& state);
void cmd_g(SimulationState& state);
