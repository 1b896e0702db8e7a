// Wave choice, components and amplitudes: the keys 0..9, a, b, F, N, f, >, <, &,
// x, X, y, Y. Each command reads state.input.key where it serves several keys.
#pragma once

#include <numbers>

#include "state/simulation_state.h"

// Steps and bounds of the amplitude factors (0 .. AMPLITUDE_MAX) and of the
// compression wave: its wave number k, and k^2 * A, which a change of k keeps.
inline constexpr double AMPLITUDE_STEP = 0.0125;
inline constexpr double AMPLITUDE_MAX = 4.0;
inline constexpr double COMPRESSION_K_STEP = std::numbers::pi / 100.0;
inline constexpr double COMPRESSION_K_MIN = std::numbers::pi / 5.0;
inline constexpr double COMPRESSION_K_MAX = 2.0 * std::numbers::pi;
inline constexpr double COMPRESSION_ENERGY_STEP = 0.025;
inline constexpr double COMPRESSION_ENERGY_MAX = 7.0;

void choose_wave(SimulationState& state);             // 0..9, a, b
void switch_wave_set(SimulationState& state);         // F
void back_to_first_wave_set(SimulationState& state);  // N
// f, in every mode but 0: asks for the wave editor, which stands above the
// commands (it reads clicks as they do); the loop opens it once the pass's
// commands are done (loop.editor_asked) and, when its run is over, calls
// select_built_wave.
void open_wave_editor(SimulationState& state);
// After an editor run: the current slot selected again, its thumbnails (the
// new wave with the star) and its box marked to be drawn again.
void select_built_wave(SimulationState& state);
void show_forward_component_only(SimulationState& state);         // >
void show_backward_component_only(SimulationState& state);        // <
void show_both_components(SimulationState& state);                // &
void smaller_x_amplitude_or_wave_number(SimulationState& state);  // x
void larger_x_amplitude_or_wave_number(SimulationState& state);   // X
void smaller_y_amplitude(SimulationState& state);                 // y
void larger_y_amplitude(SimulationState& state);                  // Y
