// The preparation of the per-frame geometry every renderer of one frame shares
// (frame_values.h), and the overlay of system names, clocks and unit numbers.
//
// The S1 red point of the previous frame lives in the state
// (red_point_px_s1_prev), because the observer following S1 needs it across frames.
#pragma once

#include "render/frame_values.h"
#include "state/simulation_state.h"

// Computes the frame's values and writes the per-frame state fields origin_s1,
// origin_s2 (while s2_visible), compression_radius, compression_radius_px,
// red_point_px_s1_prev, and scroll_x while the observer follows S1. Draws nothing.
void prepare_frame(SimulationState& state, FrameValues& frame);

// Name, clock ticks, clock times and unit numbers of one system (SYSTEM_S0..S2)
// into the current context: flat layout in shows 0..3, oblique in 4..6.
// Any other system number draws nothing.
void draw_system_overlay(const SimulationState& state, const FrameValues& frame, int system);
