// Graphics modes and shows.
#include "commands/show_commands.h"

void select_show(SimulationState&, int, int) {}
void cmd_mode_key(SimulationState&) {}
void cmd_L(SimulationState&) {}
void cmd_I(SimulationState&) {}
void cmd_A(SimulationState&) {}
