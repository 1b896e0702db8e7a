// Wave choice, components and amplitudes: the keys 0..9, a, b, F, N, f, >, <, &,
// x, X, y, Y. Each command reads state.current_key where it serves several keys.
#pragma once

#include "state/simulation_state.h"

void cmd_wave_key(SimulationState& state);  // 0..9, a, b
void cmd_F(SimulationState& state);
void cmd_N(SimulationState& state);
void cmd_f(SimulationState& state);  // the wave editor, in every mode but 0

// The wave editor stands above the commands (it reads clicks as they do), so
// key f reaches it through this entry, registered by the program's start-up.
// Without one, f does nothing.
using WaveEditorEntry = void (*)(SimulationState& state, int mode);
void set_wave_editor(WaveEditorEntry entry);
void cmd_forward_only(SimulationState& state);   // >
void cmd_backward_only(SimulationState& state);  // <
void cmd_both_components(SimulationState& state);  // &
void cmd_x(SimulationState& state);
void cmd_X(SimulationState& state);
void cmd_y(SimulationState& state);
void cmd_Y(SimulationState& state);
