// Wave choice, components and amplitudes.
#include "commands/wave_commands.h"

void cmd_wave_key(SimulationState&) {}
void cmd_F(SimulationState&) {}
void cmd_N(SimulationState&) {}
void cmd_f(SimulationState&) {}
void cmd_forward_only(SimulationState&) {}
void cmd_backward_only(SimulationState&) {}
void cmd_both_components(SimulationState&) {}
void cmd_x(SimulationState&) {}
void cmd_X(SimulationState&) {}
void cmd_y(SimulationState&) {}
void cmd_Y(SimulationState&) {}
