// Systems shown, the third system and the plane wave.
#include "commands/system_commands.h"

void cmd_s(SimulationState&) {}
void cmd_S(SimulationState&) {}
void cmd_T(SimulationState&) {}
void cmd_H(SimulationState&) {}
void cmd_B(SimulationState&) {}
void cmd_n(SimulationState&) {}
void cmd_j(SimulationState&) {}
void cmd_J(SimulationState&) {}
void cmd_comma(SimulationState&) {}
void cmd_semicolon(SimulationState&) {}
void cmd_colon(SimulationState&) {}
