// The per-frame geometry every renderer of one frame shares.
//
// FrameValues is filled by prepare_frame (frame.h) once per frame and only read
// afterwards; renderers of the same frame therefore all see the same ends and
// red points. Pixel offsets are relative to the S0 origin (before scrolling): a
// renderer adds scroll_x and wraps. Invariants after prepare_frame, for S1 (and
// S2 while it is visible): left_px <= first_px and last_px <= right_px;
// first_px == left_px in every show but 0; last_px == right_px in show 4/7.
#pragma once

#include "wave/kinematics.h"  // SYSTEM_S0, SYSTEM_S1, SYSTEM_S2

struct FrameValues {
    double string_half_length = 0.0;  // L, length units
    double string_length_px = 0.0;    // L * pixels_per_unit
    double ct = 0.0;                  // time * wave_speed
    int red_point_px_s0 = 0;          // R(N * relative_origin)

    int red_point_px_s1 = 0;
    int s1_left_px = 0, s1_right_px = 0;  // ends of the string (rest line meets it here)
    int s1_first_px = 0, s1_last_px = 0;  // first and last drawn columns

    // Meaningful only while s2_visible.
    int red_point_px_s2 = 0;
    int s2_left_px = 0, s2_right_px = 0;
    int s2_first_px = 0, s2_last_px = 0;
};

// The pixel extent of one moving system's string, as the renderers walk it.
struct StringSpan {
    int red_point_px;
    int left_px, right_px;
    int first_px, last_px;
};

inline StringSpan moving_span(const FrameValues& frame, int system) {
    if (system == SYSTEM_S2) {
        return {frame.red_point_px_s2, frame.s2_left_px, frame.s2_right_px, frame.s2_first_px,
                frame.s2_last_px};
    }
    return {frame.red_point_px_s1, frame.s1_left_px, frame.s1_right_px, frame.s1_first_px, frame.s1_last_px};
}
