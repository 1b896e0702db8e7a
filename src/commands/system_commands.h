// Systems shown, the third system and the plane wave: s, S, T, H, B, n, j, J and
// the central-wave keys comma, semicolon, colon.
#pragma once

#include "state/simulation_state.h"

void cmd_s(SimulationState& state);
void cmd_S(SimulationState& state);
void cmd_T(SimulationState& state);
void cmd_H(SimulationState& state);
void cmd_B(SimulationState& state);
void cmd_n(SimulationState& state);
void cmd_j(SimulationState& state);
void cmd_J(SimulationState& state);
void cmd_comma(SimulationState& state);
void cmd_semicolon(SimulationState& state);
void cmd_colon(SimulationState& state);
