/*
 * Draws the shared flat grid with the compression wave selected.
 */
#include "render/compression_grid.h"

#include "render/space_grid.h"

void draw_compression_grid(const SimulationState& s, const FrameValues& frame) {
    draw_flat_grid(s, frame, GridWave::COMPRESSION);
}
