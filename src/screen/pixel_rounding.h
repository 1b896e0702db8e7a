// Conversions from real drawing coordinates to pixels used by the panel drawings.
// Truncation toward zero as C does, but total: a value that no int can hold
// (a runaway profile, NaN) lands far outside every context instead of being
// undefined behaviour, and the clipping of the drawing library does the rest.
#pragma once

#include <cmath>

constexpr double PIXEL_LIMIT = 1.0e9;

inline int trunc_to_pixel(double v) {
    if (std::isnan(v)) return 0;
    if (v > PIXEL_LIMIT) return static_cast<int>(PIXEL_LIMIT);
    if (v < -PIXEL_LIMIT) return -static_cast<int>(PIXEL_LIMIT);
    return static_cast<int>(v);
}
