// Systems shown, the third system and the plane wave: s, S, T, H, B, n, j, J and
// the central-wave keys comma, semicolon, colon.
#pragma once

#include <numbers>

#include "state/simulation_state.h"

// j and J turn the plane wave by a degree; an angle nearer 0 than half a degree
// snaps to 0.
constexpr double PLANE_ANGLE_STEP = std::numbers::pi / 180.0;
constexpr double PLANE_ANGLE_STEP_FINE = std::numbers::pi / 360.0;

void show_or_hide_s0(SimulationState& state);             // s
void show_or_hide_s1(SimulationState& state);             // S
void add_or_remove_third_system(SimulationState& state);  // T
void show_or_hide_s2(SimulationState& state);             // H
void back_to_two_systems(SimulationState& state);         // B
void toggle_plane_wave(SimulationState& state);           // n
void smaller_plane_wave_angle(SimulationState& state);    // j
void larger_plane_wave_angle(SimulationState& state);     // J
void toggle_s0_central_wave(SimulationState& state);      // ,
void toggle_s1_central_wave(SimulationState& state);      // ;
void toggle_s2_central_wave(SimulationState& state);      // :
