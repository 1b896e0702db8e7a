#include "render/string_renderer.h"

#include <cmath>
#include <cstdint>

#include "gfx/grx.h"
#include "render/pixel_math.h"
#include "render/selected_profiles.h"
#include "render/system_view.h"
#include "wave/kinematics.h"
#include "wave/profiles.h"

namespace {

constexpr int SHOW_LINE = 0;
constexpr int SHOW_CENTRAL_LINE = 1;
constexpr int RED_POINT_RADIUS = 2;

// Everything one string needs, read once per call: the table's four profiles as
// they stand this frame, the system's factors and the scales.
struct StringPass {
    const SimulationState* state;
    WaveProfile ya, yb, xa, xb;
    double ct;
    double d_fwd, d_back, ph_fwd, ph_back;
    double origin, contraction;
    double px_per_unit, py_per_unit;
    double amp_x, amp_y;
    double centre_epsilon;
};

StringPass make_pass(const SimulationState& s, const FrameValues& frame, const SystemView& v) {
    const SelectedProfiles profiles = selected_profiles(s);
    return {&s,
            profiles.ya,
            profiles.yb,
            profiles.xa,
            profiles.xb,
            frame.ct,
            v.system.doppler_fwd,
            v.system.doppler_back,
            v.system.phase_fwd,
            v.system.phase_back,
            v.system.origin,
            v.system.contraction,
            static_cast<double>(s.area.pixels_per_unit),
            static_cast<double>(s.area.pixels_per_unit_y),
            s.amplitudes.x_central,
            s.amplitudes.y_central,
            s.area.centre_epsilon};
}

struct Displacement {
    int dx;
    int dy;
};

// Forward and backward arguments at lab position x. At rest they are ct -+ x;
// a moving system reads them in its own coordinates.
template <bool MOVING>
inline void wave_arguments(const StringPass& p, double x, double& u, double& w) {
    if constexpr (MOVING) {
        u = forward_argument(p.d_fwd, p.ph_fwd, p.ct, x);
        w = backward_argument(p.d_back, p.ph_back, p.ct, x);
    } else {
        u = p.ct - x;
        w = p.ct + x;
    }
}

// The central wave divides by the distance r to its centre, in the system's own
// frame. At the centre itself a small distance stands in for zero.
template <bool MOVING>
inline double central_distance(const StringPass& p, double& x) {
    double r = MOVING ? own_position(x, p.contraction, p.origin) : x;
    if (r == 0.0) {
        x = MOVING ? p.origin + p.centre_epsilon : p.centre_epsilon;
        r = MOVING ? p.centre_epsilon / p.contraction : p.centre_epsilon;
    }
    return r;
}

// y and x waves from the two arguments. On the far side of a centre the profiles
// change places, so that with the division by a negative r the value depends on
// the distance only.
template <bool CENTRAL>
inline void wave_values(const StringPass& p, double u, double w, double r, double& y, double& xl) {
    const SimulationState& st = *p.state;
    if (!CENTRAL || r > 0.0) {
        y = p.ya(st, u) - p.yb(st, w);
        xl = p.xa(st, u) - p.xb(st, w);
    } else {
        y = p.yb(st, u) - p.ya(st, w);
        xl = p.xb(st, u) - p.xa(st, w);
    }
}

template <bool CENTRAL>
inline Displacement to_pixels(const StringPass& p, double y, double xl, double r) {
    if constexpr (CENTRAL) {
        y = y / r;
        xl = xl / r;
    }
    return {round_px(p.px_per_unit * xl * p.amp_x), round_px(p.py_per_unit * y * p.amp_y)};
}

// Pixel displacement of the point at lab position x.
template <bool MOVING, bool CENTRAL>
inline Displacement displacement(const StringPass& p, double x) {
    const double r = CENTRAL ? central_distance<MOVING>(p, x) : 0.0;
    double u, w, y, xl;
    wave_arguments<MOVING>(p, x, u, w);
    wave_values<CENTRAL>(p, u, w, r, y, xl);
    return to_pixels<CENTRAL>(p, y, xl, r);
}

// Where the dots go: the scroll, the wrap width, the rest line and the colour.
struct Raster {
    double scroll_x;
    int width;
    double axis_y;
    GrColor colour;
};

// Small enough that a whole axis minus any rounded displacement stays an int.
constexpr double WHOLE_AXIS_LIMIT = 1 << 28;

// Row of a dot: trunc(axis_y - dy). On a whole-pixel axis (every axis the program
// sets is one) that is plain integer arithmetic; a result beyond the clamp of
// trunc_px lies outside every context either way, so no pixel differs.
struct DotRows {
    bool whole;
    int axis;
    double axis_y;

    explicit DotRows(double y)
        : whole(std::fabs(y) < WHOLE_AXIS_LIMIT && y == std::trunc(y)),
          axis(whole ? static_cast<int>(y) : 0),
          axis_y(y) {}
    int row(int dy) const { return whole ? axis - dy : trunc_px(axis_y - dy); }
};

// The dots of columns first..last, by the same steps as displacement(), a batch
// of columns at a time: first every argument, then every profile call, then the
// pixels. Kept apart, the profile calls of neighbouring columns overlap instead
// of each waiting on a division before it and a plot after it.
// Column of a dot: trunc(wrap(i + dx + scroll_x)). With a whole-pixel scroll (the
// usual case: every command moves it by whole pixels) that is an exact integer
// modulo, kept incrementally; otherwise the wrap is taken in doubles as written.
template <bool MOVING, bool CENTRAL, bool WHOLE_SCROLL>
void plot_dots(const StringPass& p, const Raster& r, int first, int last) {
    constexpr int BATCH = 128;
    double u[BATCH], w[BATCH], dist[BATCH], y[BATCH], xl[BATCH];
    const int width = r.width;
    const DotRows rows(r.axis_y);
    const int scroll = WHOLE_SCROLL ? static_cast<int>(r.scroll_x) : 0;
    int base = wrap_whole_column(static_cast<int64_t>(first) + scroll, width);  // wrap(i + scroll_x)
    for (int start = first; start <= last;) {
        const int n = last - start + 1 < BATCH ? last - start + 1 : BATCH;
        for (int k = 0; k < n; ++k) {
            double x = static_cast<double>(start + k) / p.px_per_unit;
            dist[k] = CENTRAL ? central_distance<MOVING>(p, x) : 0.0;
            wave_arguments<MOVING>(p, x, u[k], w[k]);
        }
        for (int k = 0; k < n; ++k) wave_values<CENTRAL>(p, u[k], w[k], dist[k], y[k], xl[k]);
        for (int k = 0; k < n; ++k) {
            const Displacement d = to_pixels<CENTRAL>(p, y[k], xl[k], dist[k]);
            int column;
            if constexpr (WHOLE_SCROLL) {
                column = wrap_whole_column(base + d.dx, width);
                if (++base == width) base = 0;
            } else {
                column = wrap_column((start + k + d.dx) + r.scroll_x, width);
            }
            GrPlot(column, rows.row(d.dy), r.colour);
        }
        if (n < BATCH) break;
        start += BATCH;
    }
}

using DotPlotter = void (*)(const StringPass&, const Raster&, int, int);

// Indexed by [moving][central][whole scroll].
constexpr DotPlotter DOT_PLOTTERS[2][2][2] = {
    {{plot_dots<false, false, false>, plot_dots<false, false, true>},
     {plot_dots<false, true, false>, plot_dots<false, true, true>}},
    {{plot_dots<true, false, false>, plot_dots<true, false, true>},
     {plot_dots<true, true, false>, plot_dots<true, true, true>}},
};

using PointEvaluator = Displacement (*)(const StringPass&, double);

constexpr PointEvaluator POINT_EVALUATORS[2][2] = {
    {displacement<false, false>, displacement<false, true>},
    {displacement<true, false>, displacement<true, true>},
};

// Small enough that (int)scroll_x plus a column and a displacement stays an int.
constexpr double WHOLE_SCROLL_LIMIT = 1 << 29;

bool whole_pixel_scroll(double scroll_x) {
    return std::fabs(scroll_x) < WHOLE_SCROLL_LIMIT && scroll_x == std::trunc(scroll_x);
}

// A legitimate string fits the area (twice its width at the very most); more
// columns than this can only come from nonsense values and would stall the frame.
int limited_last(int first, int last, int width) {
    const int64_t limit = static_cast<int64_t>(first) + 4 * static_cast<int64_t>(width);
    return last > limit ? static_cast<int>(limit) : last;
}

// The plain rest line where the string is not, and the ticks at its two ends.
void draw_rest_line(const SimulationState& s, double left, double right, double axis_y, GrColor colour) {
    const int y = trunc_px(axis_y);
    const int l = trunc_px(left);
    const int r = trunc_px(right);
    if (left <= right) {
        GrHLine(0, l, y, colour);
        GrHLine(r, s.area.anim_width, y, colour);
    } else {
        // The string crosses the wrap edge: the rest line lies between its ends.
        GrHLine(r, l, y, colour);
    }
    const int top = trunc_px(axis_y - s.area.tick_half_height);
    const int bottom = trunc_px(axis_y + s.area.tick_half_height);
    GrVLine(l, top, bottom, s.colours.fg);
    GrVLine(r, top, bottom, s.colours.fg);
}

void draw_red_marks(const SimulationState& s, double axis_y, int red_point_px, Displacement d) {
    const int column = wrap_column(red_point_px + s.area.scroll_x, s.area.anim_width);
    GrVLine(column, trunc_px(axis_y - s.area.tick_half_height), trunc_px(axis_y + s.area.tick_half_height),
            s.colours.red);
    GrCircle(wrap_column((red_point_px + d.dx) + s.area.scroll_x, s.area.anim_width), trunc_px(axis_y - d.dy),
             RED_POINT_RADIUS, s.colours.red);
}

void draw_rest_string(const SimulationState& s, const FrameValues& frame, const SystemView& v, bool central) {
    const StringPass pass = make_pass(s, frame, v);
    const double length_px = s.area.pixels_per_unit * frame.string_half_length;
    int n = round_px(length_px);  // floor, as the columns are whole pixels
    if (n > length_px) --n;
    const int first = central ? -n : 0;
    const Raster raster{s.area.scroll_x, s.area.anim_width, v.system.axis_y, s.colours.fg};
    DOT_PLOTTERS[0][central][whole_pixel_scroll(s.area.scroll_x)](pass, raster, first,
                                                                  limited_last(first, n, s.area.anim_width));

    const double left = wrap_px(central ? s.area.scroll_x - n : s.area.scroll_x, s.area.anim_width);
    const double right = wrap_px(s.area.scroll_x + length_px, s.area.anim_width);
    draw_rest_line(s, left, right, v.system.axis_y, s.colours.fg);
    draw_red_marks(s, v.system.axis_y, v.span.red_point_px,
                   POINT_EVALUATORS[0][central](pass, s.motion.relative_origin));
}

void draw_moving_string(const SimulationState& s, const FrameValues& frame, const SystemView& v,
                        bool central) {
    const StringPass pass = make_pass(s, frame, v);
    const Raster raster{s.area.scroll_x, s.area.anim_width, v.system.axis_y, s.colours.moving};
    DOT_PLOTTERS[1][central][whole_pixel_scroll(s.area.scroll_x)](
        pass, raster, v.span.first_px, limited_last(v.span.first_px, v.span.last_px, s.area.anim_width));

    const double left = wrap_px(v.span.left_px + s.area.scroll_x, s.area.anim_width);
    const double right = wrap_px(v.span.right_px + s.area.scroll_x, s.area.anim_width);
    draw_rest_line(s, left, right, v.system.axis_y, s.colours.moving);
    // The red point sits at b * or from the origin: own position or.
    const double red_x = lab_position(s.motion.relative_origin, v.system.contraction, v.system.origin);
    draw_red_marks(s, v.system.axis_y, v.span.red_point_px, POINT_EVALUATORS[1][central](pass, red_x));
}

}  // namespace

void draw_string(const SimulationState& s, const FrameValues& frame, int system) {
    if (s.selection.show_type != SHOW_LINE && s.selection.show_type != SHOW_CENTRAL_LINE) return;
    if (system < SYSTEM_S0 || system > SYSTEM_S2 || s.area.anim_width <= 0) return;
    const bool central = s.selection.show_type == SHOW_CENTRAL_LINE;
    const SystemView v = system_view(s, frame, system);
    if (system == SYSTEM_S0) {
        draw_rest_string(s, frame, v, central);
    } else {
        draw_moving_string(s, frame, v, central);
    }
}
