// Helpers of the space-show tests (3/7 to 7/7): a smaller animation area, the
// choice of a wave, the renderer of the current show, and an independent
// reference of what the shows draw.
//
// The reference is written from the drawing rules of the shows, as plainly as
// they read: the wrap rule and the own-frame coordinates of one dot, and the
// pictures dot by dot (rows, then columns, or the lattice; the wrap or the
// projection; the red ticks). It shares nothing with the renderers but the point
// functions grid_displacement and compression_displacement, which the point
// tests check against the formulas on their own. Pictures are palette
// indices, row-major, one byte a pixel, as the buffer holds them.
#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "gfx/grx.h"
#include "render/compression_grid.h"
#include "render/frame.h"
#include "render/grid_sources.h"
#include "render/height_views.h"
#include "render/space_grid.h"
#include "render_fixture.h"
#include "state/simulation_state.h"
#include "wave/kinematics.h"
#include "wave/profiles.h"

namespace grid_test {

// ---- set-up

// Gives the state an animation area of w x h with the axes, view centre and
// scrolls the mode set-up derives from the size, and a new buffer for it.
inline void use_area(SimulationState& s, int w, int h) {
    GrSetContext(nullptr);
    GrDestroyContext(s.screen.anim_buffer);
    set_area_size(s, w, h);
    s.screen.anim_buffer = GrCreateContext(w, h);
}

// Selectable slot `slot` for y and its companion for x, in both directions.
inline void use_wave(SimulationState& s, int slot, int half_periods) {
    s.selection.wave = slot;
    s.selection.profile_y_forward = s.selection.profile_y_backward = slot;
    s.selection.profile_x_forward = s.selection.profile_x_backward = s.profiles.partner_index[slot];
    s.selection.half_periods = half_periods;
}

// Show `show` as selecting it sets it up: its own scroll, and the small view from
// above for 6/7 and 7/7 (tilt pi/2, scale 0.4), the oblique one otherwise.
inline void enter_show(SimulationState& s, int show) {
    s.selection.show_type = show;
    s.area.scroll_x = s.area.scroll_x_per_show[show];
    const bool top_view = show >= 5;
    s.area.view_tilt_cos = std::cos(top_view ? s.area.view_tilt_top : s.area.view_tilt);
    s.area.view_tilt_sin = std::sin(top_view ? s.area.view_tilt_top : s.area.view_tilt);
    s.area.view_scale = top_view ? VIEW_SCALE_SMALL : VIEW_SCALE_DEFAULT;
}

// The third system on its lower line, S0 and S1 above it, as key T shows them.
inline void show_third_system(SimulationState& s) {
    s.motion.third_system_on = true;
    s.s2.visible = true;
    s.s0.axis_y = s.area.axis_y_upper;
    s.s1.axis_y = s.area.axis_y_mid;
    s.s2.axis_y = s.area.axis_y_lower;
}

inline void set_plane_angle(SimulationState& s, double theta) {
    s.plane.angle = theta;
    s.plane.angle_cos = std::cos(theta);
    s.plane.angle_sin = std::sin(theta);
}

// The renderer of the current show type (2..6).
inline void draw_show(const SimulationState& s, const FrameValues& frame) {
    if (s.selection.show_type == 2) draw_space_grid(s, frame);
    if (s.selection.show_type == 3) draw_compression_grid(s, frame);
    if (s.selection.show_type >= 4) draw_height_views(s, frame);
}

inline std::vector<uint8_t> buffer_indices(const GrContext* ctx) {
    const uint8_t* p = gfx_context_pixels(ctx);
    return std::vector<uint8_t>(p, p + GrContextWidth(ctx) * GrContextHeight(ctx));
}

// ---- rounding and wrap, as the shows define them

// Nearest integer, halves away from zero.
inline int round_half_away(double z) { return static_cast<int>(z > 0 ? z + 0.5 : z - 0.5); }
// How far z lies from the nearest tie of round_half_away: values closer than a
// few ulps to a half may round either way under another order of operations.
inline double distance_from_tie(double z) { return std::fabs(std::fabs(z - std::floor(z)) - 0.5); }
// The wrap of the red ticks: p - W trunc(p / W), plus W when that is negative.
inline double wrap_trunc(double p, double w) {
    double r = p - w * std::trunc(p / w);
    return r < 0.0 ? r + w : r;
}

// ---- one dot of one source

inline bool system_visible(const SimulationState& s, int system) {
    return system == SYSTEM_S0 ? s.s0.visible : system == SYSTEM_S1 ? s.s1.visible : s.s2.visible;
}
inline bool system_central(const SimulationState& s, int system) {
    const int flag = system == SYSTEM_S0 ? s.s0.central : system == SYSTEM_S1 ? s.s1.central : s.s2.central;
    return !s.plane.on || flag;
}
inline double axis_of(const SimulationState& s, int system) {
    return system == SYSTEM_S0 ? s.s0.axis_y : system == SYSTEM_S1 ? s.s1.axis_y : s.s2.axis_y;
}
inline double half_length(const SimulationState& s) {
    return s.selection.half_periods * s.profiles.profile_period[s.selection.wave] * 0.5;
}

// Where one dot (X, Y) stands for one source.
struct DotPlace {
    double x_lab;   // length units from the S0 origin, after the wrap rule
    double x_own;   // x'
    double ct_own;  // ct'
    double y_own;   // y', positive upwards
    double origin;  // x_k(t) of the source, 0 for S0
};

// The wrap rule with the extent [lo, hi] and test bound T of the source, then
// the linear change to the source's own frame. `radius` is the reach of a central
// source of S0 (L for the space wave, R for the compression wave).
inline DotPlace place_dot(const SimulationState& s, const FrameValues& frame, int system, bool central,
                          double radius, double X, double Y) {
    const double P = s.area.pixels_per_unit;
    const double W = s.area.anim_width;
    const double e_p = (s.area.anim_width / 2) - s.area.grid_col_step;
    const SystemState& k = moving_system(s, system);
    const double x_k = system == SYSTEM_S0 ? 0.0 : k.speed * s.timing.time + k.origin_at_t0;
    double lo, hi, T;
    if (!central) {
        lo = P * x_k - e_p;
        hi = P * x_k + e_p;
        T = hi;
    } else if (system == SYSTEM_S0) {
        lo = -P * radius;
        hi = P * radius;
        T = P * radius;
    } else {
        const StringSpan& span = frame.spans[system];
        lo = span.first_px;
        hi = span.last_px;
        T = span.right_px;
    }
    double u = X - s.area.scroll_x + W * std::floor((s.area.scroll_x + hi) / W);
    if (u > T) u = X - s.area.scroll_x + W * std::floor((s.area.scroll_x + lo) / W);
    DotPlace d;
    d.x_lab = u / P;
    d.origin = x_k;
    const double x = d.x_lab;
    const double c = s.motion.wave_speed;
    const double t = s.timing.time;
    if (system == SYSTEM_S0) {
        d.x_own = x;
        d.ct_own = t * c;
    } else {
        const double g = (k.doppler_fwd + k.doppler_back) / 2.0;
        const double h = (k.doppler_back - k.doppler_fwd) / 2.0;
        d.x_own = g * x + c * h * t + (k.phase_back - k.phase_fwd) / 2.0;
        d.ct_own = h * x + c * g * t + (k.phase_back + k.phase_fwd) / 2.0;
    }
    d.y_own = (axis_of(s, system) - Y) / s.area.pixels_per_unit_y;
    return d;
}

// True when the lab position lies within e_p pixels of the source along x.
inline bool inside_side_extent(const SimulationState& s, const DotPlace& d) {
    const double e_p = (s.area.anim_width / 2) - s.area.grid_col_step;
    const double P = s.area.pixels_per_unit;
    return !(d.x_lab < d.origin - e_p / P || d.x_lab > d.origin + e_p / P);
}

// ---- the pictures

// An 8-bit picture in the background colour, with the drawing calls the shows use.
struct Picture {
    int w, h;
    std::vector<uint8_t> px;
    Picture(int width, int height, GrColor background)
        : w(width), h(height), px(static_cast<size_t>(width) * height, static_cast<uint8_t>(background)) {}
    void plot(int x, int y, GrColor c) {
        if (x >= 0 && x < w && y >= 0 && y < h) px[static_cast<size_t>(y) * w + x] = static_cast<uint8_t>(c);
    }
    void vline(int x, int y1, int y2, GrColor c) {
        for (int y = y1 < y2 ? y1 : y2; y <= (y1 < y2 ? y2 : y1); ++y) plot(x, y, c);
    }
};

// Positions first, first + step, ... up to last, where last - first is a whole
// number of steps by construction (the count is rounded, not truncated, so a
// fractional anchor cannot lose the last position to rounding).
inline std::vector<double> positions(double first, double last, double step) {
    std::vector<double> out;
    const long n = std::lround((last - first) / step);
    for (long i = 0; i <= n; ++i) out.push_back(first + step * static_cast<double>(i));
    return out;
}

struct DotSum {
    int dx = 0, dy = 0;
};

inline DotSum summed_displacement(const SimulationState& s, const FrameValues& frame, double X, double Y) {
    DotSum sum;
    for (int system : {SYSTEM_S0, SYSTEM_S1, SYSTEM_S2}) {
        const GridDisplacement d = s.selection.show_type == 3
                                       ? compression_displacement(s, frame, system, X, Y)
                                       : grid_displacement(s, frame, system, X, Y);
        sum.dx += d.dx;
        sum.dy += d.dy;
    }
    return sum;
}

// Red-point pixel of a system, relative to the S0 origin.
inline int red_point_px(const SimulationState& s, const FrameValues& frame, int system) {
    if (system == SYSTEM_S0) return round_half_away(s.area.pixels_per_unit * s.motion.relative_origin);
    return frame.spans[system == SYSTEM_S1 ? SYSTEM_S1 : SYSTEM_S2].red_point_px;
}

struct ReferenceFrame {
    std::vector<uint8_t> pixels;
    int dots = 0;   // dots drawn (before clipping)
    int moved = 0;  // of which a source moved
};

// The frame that the renderer of s.selection.show_type draws over a cleared buffer.
inline ReferenceFrame reference_frame(const SimulationState& s, const FrameValues& frame) {
    ReferenceFrame out;
    const int W = s.area.anim_width;
    const int H = s.area.anim_height;
    Picture pic(W, H, s.colours.background);
    const double w = W;
    const double sm = s.area.scroll_x - w * std::floor(s.area.scroll_x / w);
    const double y0 = s.s0.axis_y;
    const double cx = s.area.view_centre_x, cy = s.area.view_centre_y, sc = s.area.view_scale;
    const double cos_a = s.area.view_tilt_cos, sin_a = s.area.view_tilt_sin;
    const bool flat = s.selection.show_type <= 3;

    auto draw_dot = [&](double X, double Y) {
        const DotSum d = summed_displacement(s, frame, X, Y);
        ++out.dots;
        out.moved += d.dx != 0 || d.dy != 0;
        if (flat) {
            const double xs = X + d.dx;
            pic.plot(static_cast<int>(xs - w * std::floor(xs / w)), static_cast<int>(Y - d.dy), s.colours.fg);
            return;
        }
        const int z = d.dx + d.dy;
        const double xs = cx + sc * ((X - cx) + cos_a * (cy - Y));
        if (s.selection.show_type == 6) {
            const int level = z + 128 < 0 ? 0 : z + 128 > 255 ? 255 : z + 128;
            pic.plot(static_cast<int>(xs), static_cast<int>(cy - (sc * sin_a * (cy - Y) + 0)),
                     s.colours.grey_palette[level]);
        } else {
            pic.plot(static_cast<int>(xs), static_cast<int>(cy - (sc * sin_a * (cy - Y) + z)), s.colours.fg);
        }
    };

    if (s.selection.show_type <= 4) {
        // Rows every R from two beyond the top to two beyond the bottom, a dot
        // every 5 pixels along each; then columns every S, a dot every 5 down each.
        const double R = s.area.grid_row_step;
        const double S = s.area.grid_col_step;
        const double y_first = y0 - R * std::floor(y0 / R) - 2 * R;
        const double y_last = y0 + R * std::floor((H - y0) / R) + 2 * R;
        const double n_first = -(std::floor(y0 / R) + 2);
        const double n_last = std::floor((H - y0) / R) + 2;
        const std::vector<double> row_dots =
            positions(sm - 5 * std::floor(sm / 5), sm + 5 * std::floor((W - sm) / 5), 5);
        for (double n = n_first; n <= n_last; n += 1) {
            for (double X : row_dots) draw_dot(X, y0 + n * R);
        }
        const std::vector<double> column_dots = positions(y_first, y_last, 5);
        for (double X : positions(sm - S * std::floor(sm / S), sm + S * std::floor((W - sm) / S), S)) {
            for (double Y : column_dots) draw_dot(X, Y);
        }
    } else {
        // The dense lattice: columns every c, dots every 5 from two l beyond each edge.
        const double l = s.area.lattice_row_step;
        const double c = s.area.lattice_col_step;
        const std::vector<double> column_dots =
            positions(y0 - l * std::floor(y0 / l) - 2 * l, y0 + l * std::floor((H - y0) / l) + 2 * l, 5);
        for (double X : positions(sm - c * std::floor(sm / c), sm + c * std::floor((W - sm) / c), c)) {
            for (double Y : column_dots) draw_dot(X, Y);
        }
    }

    if (s.clocks.count != 0) {
        const double h = s.area.tick_half_height;
        for (int system : {SYSTEM_S2, SYSTEM_S1, SYSTEM_S0}) {
            if (!system_visible(s, system)) continue;
            const double x = wrap_trunc(s.area.scroll_x + red_point_px(s, frame, system), w);
            const double y = axis_of(s, system);
            if (flat) {
                pic.vline(static_cast<int>(x), static_cast<int>(y - h), static_cast<int>(y + h),
                          s.colours.red);
            } else {
                const double xp = cx + sc * ((x - cx) + cos_a * (cy - y));
                const double yp = cy - sc * sin_a * (cy - y);
                pic.vline(static_cast<int>(xp), static_cast<int>(yp - sc * h), static_cast<int>(yp + sc * h),
                          s.colours.red);
            }
        }
    }
    out.pixels = pic.px;
    return out;
}

// "" when the pictures agree, else how many pixels differ and the first of them.
inline std::string picture_difference(const std::vector<uint8_t>& actual,
                                      const std::vector<uint8_t>& expected, int w) {
    if (actual.size() != expected.size()) return "pictures of different sizes";
    long count = 0;
    size_t first = 0;
    for (size_t i = 0; i < actual.size(); ++i) {
        if (actual[i] != expected[i] && count++ == 0) first = i;
    }
    if (count == 0) return "";
    const size_t x = first % static_cast<size_t>(w), y = first / static_cast<size_t>(w);
    return std::to_string(count) + " pixels differ, first at (" + std::to_string(x) + ", " +
           std::to_string(y) + "): drawn " + std::to_string(actual[first]) + ", expected " +
           std::to_string(expected[first]);
}

// Draws the current show over a cleared buffer, as a frame does (without the
// overlay), and compares it with the reference.
struct FrameCheck {
    std::string difference;  // "" when the pictures agree
    int dots = 0;
    int moved = 0;
};

inline FrameCheck check_frame(SimulationState& s, FrameValues& frame) {
    GrSetContext(s.screen.anim_buffer);
    GrClearContext(s.colours.background);
    prepare_frame(s, frame);
    draw_show(s, frame);
    const ReferenceFrame ref = reference_frame(s, frame);
    return {picture_difference(buffer_indices(s.screen.anim_buffer), ref.pixels, s.area.anim_width), ref.dots,
            ref.moved};
}

// ---- configurations of whole frames

// An area of 300 x 160 (rows of 25 with two beyond each edge, 61 dots a row)
// where the waves reach across most of it: L = 5 units (125 pixels) with the
// two-cosine wave of slot 14 and its longitudinal companion, and R = 4.92 units
// (123 pixels) for the compression wave.
inline void small_area(SimulationState& s) {
    use_area(s, 300, 160);
    use_wave(s, 14, 1);
    s.compression.k = std::numbers::pi / 2.0;
}

// Speeds composed away from t = 0 and the red point, so that the phases and the
// origins at t = 0 are not zero either; then the picture's time.
inline void set_moving(SimulationState& s, int s1_steps, int s2_steps) {
    s.timing.time = 0.8;
    s.motion.relative_origin = 1.5;
    for (int i = 0; i < s1_steps; ++i) compose_speed(s, SYSTEM_S1, +1);
    for (int i = 0; i < s2_steps; ++i) compose_speed(s, SYSTEM_S2, -1);
    s.timing.time = 1.9;
}

inline void place_clocks(SimulationState& s, int n) {
    s.clocks.count = n;
    for (int i = 0; i < n; ++i) s.clocks.positions[i] = 2.0 * i;
}

inline void case_mode4_start_up(SimulationState& s) {
    s.timing.time = 0.6;
    place_clocks(s, 2);
}
inline void case_mode4_three_moving_outgoing(SimulationState& s) {
    show_third_system(s);
    use_wave(s, 14, 2);
    // The outgoing component only, as key > selects it: the backward profiles are zero.
    s.selection.profile_y_backward = s.selection.profile_x_backward = ZERO_PROFILE_SLOT;
    set_moving(s, 60, 45);
    place_clocks(s, 3);
}
inline void case_longitudinal_only(SimulationState& s) {
    small_area(s);
    s.selection.profile_y_forward = s.selection.profile_y_backward = ZERO_PROFILE_SLOT;
    set_moving(s, 30, 0);
}
inline void case_one_system(SimulationState& s) {
    small_area(s);
    s.s1.visible = false;
    s.timing.time = 1.1;
}
inline void case_three_central_moving(SimulationState& s) {
    small_area(s);
    show_third_system(s);
    set_moving(s, 60, 45);
    place_clocks(s, 1);
}
inline void case_three_plane_moving(SimulationState& s) {
    case_three_central_moving(s);
    s.plane.on = true;
}
inline void case_plane_s1_central(SimulationState& s) {
    small_area(s);
    s.plane.on = true;
    s.s1.central = true;
    set_moving(s, 70, 0);
}
inline void case_plane_s0_s2_central(SimulationState& s) {
    small_area(s);
    show_third_system(s);
    s.plane.on = true;
    s.s0.central = true;
    s.s2.central = true;
    set_moving(s, 50, 30);
    place_clocks(s, 2);
}
inline void case_observer_follows_s1(SimulationState& s) {
    small_area(s);
    set_moving(s, 80, 0);
    s.area.scroll_x = 150.25;
    s.motion.observer_follows_s1 = true;
    FrameValues f;
    for (int i = 0; i < 17; ++i) {
        prepare_frame(s, f);
        s.timing.time += 0.05;
    }
    place_clocks(s, 1);
}
inline void case_fractional_scroll_and_axis(SimulationState& s) {
    small_area(s);
    s.area.scroll_x = 137.375;
    s.s0.axis_y = 52.6;
    set_moving(s, 40, 0);
    place_clocks(s, 1);
}
inline void case_far_negative_scroll(SimulationState& s) {
    small_area(s);
    s.area.scroll_x = -1234.5;
    s.plane.on = true;
    set_plane_angle(s, 2.2);
    set_moving(s, 30, 0);
}
inline void case_source_at_right_edge(SimulationState& s) {
    small_area(s);
    s.area.scroll_x = 288.0;
    set_moving(s, 25, 0);
    place_clocks(s, 1);
}
inline void case_mode0_area(SimulationState& s) {
    const int show = s.selection.show_type;
    release_render_state(s);
    setup_render_state(s, 0, show);
    enter_show(s, show);
    use_wave(s, 14, 1);
    s.timing.time = 0.45;
    place_clocks(s, 1);
}
inline void case_heights_beyond_grey_range(SimulationState& s) {
    small_area(s);
    show_third_system(s);
    s.amplitudes.x_central = 3.0;
    s.amplitudes.y_central = 4.0;
    s.timing.time = 0.3;
}
inline void case_compression_outgoing(SimulationState& s) {
    small_area(s);
    s.selection.compression_components = 0;
    set_moving(s, 40, 0);
}
inline void case_compression_incoming(SimulationState& s) {
    small_area(s);
    show_third_system(s);
    s.selection.compression_components = 1;
    set_moving(s, 30, 20);
    place_clocks(s, 1);
}
inline void case_compression_standing_node1(SimulationState& s) {
    small_area(s);
    s.compression.node = 1;
    s.compression.k = 1.3;
    s.timing.time = 0.7;
}

struct FrameCase {
    const char* name;
    unsigned shows;  // bit n set: run in show type n
    void (*configure)(SimulationState& s);
};

inline constexpr unsigned SPACE_SHOWS = 0x7Cu;  // show types 2..6
inline constexpr unsigned COMPRESSION_SHOW = 1u << 3;

inline constexpr FrameCase FRAME_CASES[] = {
    {"mode 4 area, start-up wave, S0 and S1 at rest, clocks", SPACE_SHOWS, case_mode4_start_up},
    {"mode 4 area, three systems moving, outgoing component", SPACE_SHOWS, case_mode4_three_moving_outgoing},
    {"longitudinal wave only", SPACE_SHOWS, case_longitudinal_only},
    {"S0 alone", SPACE_SHOWS, case_one_system},
    {"three systems, central, S1 and S2 moving apart", SPACE_SHOWS, case_three_central_moving},
    {"three systems, plane wave, moving", SPACE_SHOWS, case_three_plane_moving},
    {"plane wave, S1 central and moving", SPACE_SHOWS, case_plane_s1_central},
    {"plane wave, S0 and S2 central", SPACE_SHOWS, case_plane_s0_s2_central},
    {"observer following S1", SPACE_SHOWS, case_observer_follows_s1},
    {"fractional scroll_x, non-integer S0 axis", SPACE_SHOWS, case_fractional_scroll_and_axis},
    {"scroll far to the left, plane wave at 2.2 rad", SPACE_SHOWS, case_far_negative_scroll},
    {"sources at the right edge", SPACE_SHOWS, case_source_at_right_edge},
    {"mode 0 area", SPACE_SHOWS, case_mode0_area},
    {"heights beyond the grey range", SPACE_SHOWS, case_heights_beyond_grey_range},
    {"compression, outgoing component", COMPRESSION_SHOW, case_compression_outgoing},
    {"compression, incoming component, three systems", COMPRESSION_SHOW, case_compression_incoming},
    {"compression, standing, node 1, k = 1.3", COMPRESSION_SHOW, case_compression_standing_node1},
};

// One configuration in one show.
struct FrameRun {
    const FrameCase* config;
    int show;
};

inline void PrintTo(const FrameRun& run, std::ostream* os) {
    *os << run.config->name << ", show type " << run.show;
}

inline std::vector<FrameRun> frame_runs(std::initializer_list<int> shows) {
    std::vector<FrameRun> out;
    for (int show : shows) {
        for (const FrameCase& c : FRAME_CASES) {
            if (c.shows & (1u << show)) out.push_back({&c, show});
        }
    }
    return out;
}

// Sets the run up in `s` (show first, then the configuration) and checks its frame.
inline FrameCheck check_run(SimulationState& s, FrameValues& frame, const FrameRun& run) {
    enter_show(s, run.show);
    run.config->configure(s);
    return check_frame(s, frame);
}

}  // namespace grid_test
