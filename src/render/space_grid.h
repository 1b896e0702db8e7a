// Show 3/7: the space waves on a grid of dots. Rows every grid_row_step pixels,
// then columns every grid_col_step pixels, a dot every 5 pixels along each, every
// dot moved within the plane by the sum of what the visible sources give it and
// wrapped horizontally; then the red origin ticks (only while clocks exist), in the
// order S2, S1, S0.
//
// Draws into the current context; reads the state and the frame's values only.
// An area of no size draws nothing.
#pragma once

#include "render/frame.h"
#include "render/grid_sources.h"
#include "state/simulation_state.h"

void draw_space_grid(const SimulationState& state, const FrameValues& frame);

// The flat grid with the given displacement: draw_space_grid for the space wave,
// and the compression grid of show 4/7 for the compression wave.
void draw_flat_grid(const SimulationState& state, const FrameValues& frame, GridWave wave);
