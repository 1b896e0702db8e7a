// Write modes as small policies, applied by one span loop each for fills and
// copies. A GrColor carries its mode in GR_WRITE_MODE_MASK; an unknown mode
// writes like GrWRITE.
#pragma once

#include <cstdint>

#include "gfx/gr_types.h"

namespace gfx_detail {

// Fills n pixels at p with the index of c in c's write mode.
void fill_span(uint8_t* p, int n, GrColor c);
// Combines n source pixels into dst in the write mode of op. When the two spans
// overlap, backwards (dst after src) walks from the right so each source pixel
// is read before it is overwritten.
void copy_span(uint8_t* dst, const uint8_t* src, int n, GrColor op, bool backwards);

}  // namespace gfx_detail
