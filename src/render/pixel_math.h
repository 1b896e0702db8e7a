// Rounding and horizontal wrap shared by every renderer of the animation area.
//
// round_px(z) is R(z): nearest integer, halves away from zero (z + 0.5 truncated
// when z > 0, z - 0.5 truncated otherwise). It saturates at +-ROUND_PX_LIMIT so
// that a runaway value (a central wave divided by a distance close to zero) gives
// a far off-screen pixel instead of an undefined conversion.
// wrap_px(p, w) folds a horizontal position into [0, w): p - w*trunc(p/w), plus w
// when that is negative. It stays a double; wrap_column truncates it to a column.
// trunc_px is the plain conversion to int, saturated the same way.
#pragma once

#include <cmath>
#include <cstdint>

// Far beyond any animation area, yet small enough that adding a column or a
// displacement to it cannot overflow an int.
inline constexpr double ROUND_PX_LIMIT = 1 << 28;

inline int round_px(double z) {
    // copysign keeps the two branches of the rule in one expression: for z > 0 it is
    // z + 0.5, for z < 0 it is z - 0.5, and both signs of zero give 0.
    double r = z + std::copysign(0.5, z);
    r = r < ROUND_PX_LIMIT ? r : ROUND_PX_LIMIT;  // NaN ends at the upper limit
    r = r > -ROUND_PX_LIMIT ? r : -ROUND_PX_LIMIT;
    return static_cast<int>(r);
}

inline double wrap_px(double p, int width) {
    const double w = width;
    double r = p - w * std::trunc(p / w);
    if (r < 0.0) r += w;
    return r;
}

// Plain truncation toward zero of a pixel coordinate, saturated like round_px so
// that no double (huge, infinite, NaN) turns into an undefined conversion.
inline int trunc_px(double z) {
    z = z < ROUND_PX_LIMIT ? z : ROUND_PX_LIMIT;
    z = z > -ROUND_PX_LIMIT ? z : -ROUND_PX_LIMIT;
    return static_cast<int>(z);
}

// A whole column folded into [0, width): the test comes first, since nearly
// every dot of a picture is already inside and needs no division.
inline int wrap_whole_column(int64_t column, int width) {
    if (column >= 0 && column < width) return static_cast<int>(column);
    const int m = static_cast<int>(column % width);
    return m < 0 ? m + width : m;
}

// A wrapped position as a screen column (plain truncation).
inline int wrap_column(double p, int width) { return trunc_px(wrap_px(p, width)); }
