// The sphere of the compression wave (show 4/7): bounded by a node of the wave,
// a root of tan x = x, it must fit across the animation area.
#pragma once

#include "state/simulation_state.h"
#include "wave/derived_constants.h"

// R = tan_root(node) / k: the radius of the compression sphere whose boundary
// is that node. node within 0..TAN_ROOT_COUNT - 1; k = compression.k > 0.
inline double node_radius(const SimulationState& state, int node) {
    return tan_root(node) / state.compression.k;
}

// Whether the sphere of that node is wider than the animation area.
inline bool node_sphere_too_wide(const SimulationState& state, int node) {
    return 2.0 * state.area.pixels_per_unit * node_radius(state, node) > state.area.anim_width - 1;
}

// Lowers compression.node until its sphere fits (node 0 stays whatever its
// size) and sets compression.radius and radius_px from it. Returns whether the
// node changed.
bool fit_compression_node(SimulationState& state);
