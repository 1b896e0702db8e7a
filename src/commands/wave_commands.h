// Wave choice, components and amplitudes: the keys 0..9, a, b, F, N, f, >, <, &,
// x, X, y, Y. Each command reads state.current_key where it serves several keys.
#pragma once

#include "state/simulation_state.h"

void choose_wave(SimulationState& state);             // 0..9, a, b
void switch_wave_set(SimulationState& state);         // F
void back_to_first_wave_set(SimulationState& state);  // N
// f, in every mode but 0: asks for the wave editor, which stands above the
// commands (it reads clicks as they do); the loop opens it once the pass's
// commands are done (loop.editor_asked) and, when its run is over, calls
// show_built_wave.
void open_wave_editor(SimulationState& state);
// After an editor run: the thumbnails (the new wave with the star) and the
// current slot selected and drawn again.
void show_built_wave(SimulationState& state);
void show_forward_component_only(SimulationState& state);         // >
void show_backward_component_only(SimulationState& state);        // <
void show_both_components(SimulationState& state);                // &
void smaller_x_amplitude_or_wave_number(SimulationState& state);  // x
void larger_x_amplitude_or_wave_number(SimulationState& state);   // X
void smaller_y_amplitude(SimulationState& state);                 // y
void larger_y_amplitude(SimulationState& state);                  // Y
