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

void move_red_point_right(SimulationState& state);              // Right
void move_red_point_left(SimulationState& state);               // Left
void add_or_remove_clock_at_red_point(SimulationState& state);  // k
void remove_clocks_or_place_clock_set(SimulationState& state);  // K
void show_or_hide_clock_times(SimulationState& state);          // h
void show_or_hide_unit_numbers(SimulationState& state);         // u
void count_units_from_red_point(SimulationState& state);        // z
void toggle_view_follows_s1(SimulationState& state);            // g
