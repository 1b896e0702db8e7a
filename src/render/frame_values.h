// The per-frame geometry every renderer of one frame shares.
//
// FrameValues is filled by prepare_frame (frame.h) once per frame and only read
// afterwards; renderers of the same frame therefore all see the same ends and
// red points. Pixel offsets are relative to the S0 origin (before scrolling): a
// renderer adds scroll_x and wraps. Invariants after prepare_frame, for the spans
// of S1 (and S2 while it is visible): left_px <= first_px and last_px <= right_px;
// first_px == left_px in every show but 0; last_px == right_px in show 4/7.
#pragma once

#include "wave/kinematics.h"  // SYSTEM_S0, SYSTEM_S1, SYSTEM_S2

// The pixel extent of one system's string, as the renderers walk it. For S0
// only the red point is set: R(N * relative_origin).
struct StringSpan {
    int red_point_px = 0;
    int left_px = 0, right_px = 0;  // ends of the string (rest line meets it here)
    int first_px = 0, last_px = 0;  // first and last drawn columns
};

struct FrameValues {
    double string_half_length = 0.0;  // L, length units
    double string_length_px = 0.0;    // L * pixels_per_unit
    double ct = 0.0;                  // time * wave_speed
    // By system number (SYSTEM_S0..SYSTEM_S2); S2's is meaningful only while s2.visible.
    StringSpan spans[3];
};
