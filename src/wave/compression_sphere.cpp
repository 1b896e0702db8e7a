/*
 * Steps the compression node down until its sphere fits the animation area, then derives both
 * radii from the node it kept.
 */
#include "wave/compression_sphere.h"

bool fit_compression_node(SimulationState& s) {
    const int node = s.compression.node;
    while (s.compression.node > 0 && node_sphere_too_wide(s, s.compression.node)) --s.compression.node;
    s.compression.radius = node_radius(s, s.compression.node);
    s.compression.radius_px = s.area.pixels_per_unit * s.compression.radius;
    return s.compression.node != node;
}
