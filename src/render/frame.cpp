#include "render/frame.h"

#include <charconv>
#include <cstdio>
#include <system_error>

#include "gfx/grx.h"
#include "platform/toolchain_compat.h"
#include "render/pixel_math.h"
#include "render/system_view.h"
#include "wave/compression_sphere.h"
#include "wave/kinematics.h"

namespace {

constexpr int SHOW_COMPRESSION = 3;     // show 4/7: strings end at the compression sphere
constexpr int FIRST_OBLIQUE_SHOW = 4;   // shows 5/7..7/7 project the overlay
constexpr int OVERLAY_TEXT_OFFSET = 3;  // half the 8x8 character height, minus 1
constexpr int NAME_LENGTH = 2;
constexpr int CLOCK_TIME_DECIMALS = 4;
constexpr int UNIT_NUMBER_DECIMALS = 2;

// String ends of one moving system with contraction b and origin x_k (pixels
// relative to the S0 origin). The rounding of each term is part of the picture:
// the red point is rounded once and the ends are placed from it, so that the
// string keeps its length in whole pixels while the system moves.
StringSpan moving_string_span(const SimulationState& s, double b, double origin, double L) {
    const double n = s.area.pixels_per_unit;
    const double xr = s.motion.relative_origin;
    StringSpan span{};
    const int a = round_px(n * lab_position(xr, b, origin));
    span.red_point_px = a;
    span.left_px = a - round_px(n * b * xr);
    span.first_px = span.left_px <= n * origin ? span.left_px + 1 : span.left_px;
    span.right_px = a + round_px(n * b * (L - xr));
    span.last_px = n * lab_position(L, b, origin) <= span.right_px ? span.right_px - 1 : span.right_px;
    if (s.selection.show_type == SHOW_COMPRESSION) {
        span.right_px = a + round_px(n * (s.compression.radius - xr) * b);
        span.last_px = span.right_px;
    }
    if (s.selection.show_type != 0) {
        // Every show but the first draws a central wave: symmetric about the origin.
        span.left_px = 2 * span.left_px - span.right_px;
        span.first_px = span.left_px;
    }
    return span;
}

// value with `decimals` decimals as printf's "%.Nf" writes it, into a fixed
// buffer; the length drawn never exceeds what the buffer holds. to_chars gives
// printf's digits (the same correctly rounded text) several times faster, and
// 126 numbers are written every frame; printf takes what does not fit.
template <int SIZE>
int format_value(char (&buffer)[SIZE], int decimals, double value) {
    const auto [end, error] = kelpra_compat::to_chars_fixed(buffer, buffer + SIZE, value, decimals);
    if (error == std::errc()) return static_cast<int>(end - buffer);
    const int n = std::snprintf(buffer, SIZE, "%.*f", decimals, value);
    if (n < 0) return 0;
    return n < SIZE ? n : SIZE - 1;
}

// Own time of a clock at own position x' of a system: t' = (t - v X / c^2) / b +
// (phi + phi') / (2c) with X = b x' + x_k. For S0 this is t itself.
double clock_time(const SimulationState& s, const SystemView& v, int system, double position) {
    if (system == SYSTEM_S0) return s.timing.time;
    return own_time(s, system, lab_position(position, v.system.contraction, v.system.origin));
}

// Wrapped column of clock i, before any projection. Clocks of a moving system are
// locked to its red point's pixel so that they never jitter against it.
double clock_column(const SimulationState& s, const SystemView& v, int system, double position) {
    const double n = s.area.pixels_per_unit;
    if (system == SYSTEM_S0) return wrap_px(round_px(n * position) + s.area.scroll_x, s.area.anim_width);
    const int offset = round_px(n * (position - s.motion.relative_origin) * v.system.contraction);
    return wrap_px(offset + v.span.red_point_px + s.area.scroll_x, s.area.anim_width);
}

// Where the overlay items of one clock go: the tick's column and ends, and the
// left/top of its texts. The flat layout uses the axis as it is; the oblique one
// projects the point of the axis into the tilted plane.
struct OverlayPlace {
    int column;
    int tick_top, tick_bottom;
    int text_x;
    int text_row;  // texts above at text_row - 15, below at text_row + 10
};

struct ObliqueProjection {
    double centre_x, centre_y, scale, cos_tilt, sin_tilt;

    double y(double axis_y) const { return centre_y - (centre_y - axis_y) * sin_tilt * scale; }
    double x(double column, double axis_y) const {
        return centre_x + ((column - centre_x) + cos_tilt * (centre_y - axis_y)) * scale;
    }
};

OverlayPlace flat_place(double column, double axis_y, double tick_half_height) {
    return {trunc_px(column), trunc_px(axis_y - tick_half_height), trunc_px(axis_y + tick_half_height),
            trunc_px(column - OVERLAY_TEXT_OFFSET), trunc_px(axis_y)};
}

OverlayPlace oblique_place(const ObliqueProjection& view, double column, double axis_y,
                           double tick_half_height) {
    const double y = view.y(axis_y);
    const int x = trunc_px(view.x(column, axis_y));
    return {x, trunc_px(y - view.scale * tick_half_height), trunc_px(y + view.scale * tick_half_height),
            x - OVERLAY_TEXT_OFFSET, trunc_px(y)};
}

}  // namespace

void prepare_frame(SimulationState& s, FrameValues& frame) {
    const double n = s.area.pixels_per_unit;
    const bool wave_ok = s.selection.wave >= 0 && s.selection.wave < PROFILE_SLOTS;
    frame.string_half_length =
        wave_ok ? s.selection.half_periods * s.profiles.profile_period[s.selection.wave] * 0.5 : 0.0;
    frame.string_length_px = frame.string_half_length * n;
    // A node out of the table, or a wave number k <= 0 (which the commands never
    // give: they keep k within [pi/5, 2 pi]), gives the radius 0.
    const bool node_ok = s.compression.node >= 0 && s.compression.node < TAN_ROOT_COUNT;
    s.compression.radius = node_ok && s.compression.k > 0.0 ? node_radius(s, s.compression.node) : 0.0;
    s.compression.radius_px = s.compression.radius * n;
    frame.ct = s.timing.time * s.motion.wave_speed;
    frame.spans[SYSTEM_S0] = {.red_point_px = round_px(n * s.motion.relative_origin)};

    const double L = frame.string_half_length;
    s.s1.origin = system_origin(s, SYSTEM_S1);
    const StringSpan& s1 = frame.spans[SYSTEM_S1] = moving_string_span(s, s.s1.contraction, s.s1.origin, L);

    // The observer travels with S1's red point: the whole picture moves the other way.
    if (s.motion.observer_follows_s1) {
        s.area.scroll_x -=
            static_cast<double>(s1.red_point_px) - static_cast<double>(s.motion.red_point_px_s1_prev);
    }
    s.motion.red_point_px_s1_prev = s1.red_point_px;

    frame.spans[SYSTEM_S2] = {};
    if (s.s2.visible) {
        s.s2.origin = system_origin(s, SYSTEM_S2);
        frame.spans[SYSTEM_S2] = moving_string_span(s, s.s2.contraction, s.s2.origin, L);
    }
}

void draw_system_overlay(const SimulationState& s, const FrameValues& frame, int system) {
    if (system < SYSTEM_S0 || system > SYSTEM_S2 || s.area.anim_width <= 0) return;
    const SystemView v = system_view(s, frame, system);
    const bool oblique = s.selection.show_type >= FIRST_OBLIQUE_SHOW;
    const ObliqueProjection view{s.area.view_centre_x, s.area.view_centre_y, s.area.view_scale,
                                 s.area.view_tilt_cos, s.area.view_tilt_sin};

    const int name_y = oblique ? trunc_px(view.y(v.system.axis_y)) - 10 : trunc_px(v.system.axis_y) - 18;
    GrDrawString(v.name, NAME_LENGTH, 0, name_y, &s.screen.unit_number_text);

    const int count = s.clocks.count < MAX_CLOCKS ? s.clocks.count : MAX_CLOCKS;
    char time_text[48];
    char unit_text[48];
    for (int i = 0; i < count; ++i) {
        const double position = s.clocks.positions[i];
        const double column = clock_column(s, v, system, position);
        const OverlayPlace place = oblique
                                       ? oblique_place(view, column, v.system.axis_y, s.area.tick_half_height)
                                       : flat_place(column, v.system.axis_y, s.area.tick_half_height);
        GrVLine(place.column, place.tick_top, place.tick_bottom, s.colours.grey);
        if (s.clocks.times_visible) {
            const int len = format_value(time_text, CLOCK_TIME_DECIMALS, clock_time(s, v, system, position));
            GrDrawString(time_text, len, place.text_x, place.text_row - 15, &s.screen.clock_time_text);
        }
        if (s.clocks.units_visible) {
            const int len = format_value(unit_text, UNIT_NUMBER_DECIMALS, position - s.clocks.unit_origin);
            GrDrawString(unit_text, len, place.text_x, place.text_row + 10, &s.screen.unit_number_text);
        }
    }
}
