// Show 4/7: the compression wave on the grid of show 3/7. A central source is a
// spherical standing (or outgoing, or incoming) wave inside the sphere of radius
// R = tan_roots[compression_node] / compression_k, whose boundary is a node; a
// plane source moves its dots back and forth along theta within the band L.
// Same rows, columns, wrap and red ticks as the space grid.
#pragma once

#include "render/frame.h"
#include "state/simulation_state.h"

void draw_compression_grid(const SimulationState& state, const FrameValues& frame);
