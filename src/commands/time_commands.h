// Time, delay, size and colour commands: W, w (frame delay), D, d (time step),
// p, P (freeze, single step, run), +, - (half-periods, or compression nodes in
// show 4/7), r, R (horizontal scroll), m, M (vertical spacing), c, C (colours).
//
// Invariants kept: 0 <= frame_delay_ms <= 250 * frame_delay_step;
// time_step_saved >= 0.0001; time_step is 0 (frozen) or time_step_saved, and the
// lights of the p and P boxes flip together whenever freezing starts or ends;
// 1 <= half_periods and
// half_periods * half_period_divisor <= max_half_periods[selected_wave] after +;
// 1 <= compression_node <= TAN_ROOT_COUNT - 1. Read-outs are redrawn only
// outside graphics mode 0.
#pragma once

#include "state/simulation_state.h"

constexpr double TIME_STEP_INCREMENT = 0.0001;
constexpr double SMALLEST_TIME_STEP = 0.0001;
constexpr int LARGEST_DELAY_STEPS = 250;
constexpr double SCROLL_STEP_PX = 2.0;
constexpr double AXIS_STEP_PX = 1.0;

void longer_frame_delay(SimulationState& state);           // W
void shorter_frame_delay(SimulationState& state);          // w
void larger_time_step(SimulationState& state);             // D
void smaller_time_step(SimulationState& state);            // d
void freeze_or_single_step(SimulationState& state);        // p
void unfreeze(SimulationState& state);                     // P
void more_half_periods_or_nodes(SimulationState& state);   // +
void fewer_half_periods_or_nodes(SimulationState& state);  // -
void move_picture_left(SimulationState& state);            // r
void move_picture_right(SimulationState& state);           // R
void wider_axis_spacing(SimulationState& state);           // m
void narrower_axis_spacing(SimulationState& state);        // M
void cycle_background_colour(SimulationState& state);      // c
void switch_moving_string_colour(SimulationState& state);  // C
