// The per-pixel text path, kept as the reference for the row-wise one (private to
// the drawing library; its tests and benchmarks reach it here).
#pragma once

#include "gfx/gr_types.h"

namespace gfx_detail {

// GrDrawString with every cell drawn pixel by pixel through GrFont::pixel and a
// clip test each: what GrDrawString draws, by the slowest road.
void draw_string_per_pixel(const char* text, int len, int x, int y, const GrTextOption* opt);

}  // namespace gfx_detail
