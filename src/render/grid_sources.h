// The visible systems as wave sources of the space shows (3/7 to 7/7), and the
// displacement one source gives a dot of the grid.
//
// A dot is the grid point whose rest position is the screen pixel (X, Y). What a
// source makes of it is split in three, so that a renderer can compute each part
// as rarely as it changes:
//   - GridSource: per frame (kind, wrap shifts, own-frame terms, reach);
//   - GridColumn: per column X (lab and own-frame x, ct', side test);
//   - GridRow: per row Y (own-frame y).
// The displacement of the dot then needs only the column and the row. The plain
// point functions below and the renderers' batched loops compute it with the same
// expressions in the same order, so both give the same pixels bit for bit.
//
// Rounding as the shows require: dx, dy are rounded halves away from zero
// (round_px); the wrap rule takes the mathematical floor.
#pragma once

#include <cmath>

#include "render/frame.h"
#include "render/pixel_math.h"
#include "render/selected_profiles.h"
#include "state/simulation_state.h"
#include "wave/profiles.h"

struct GridDisplacement {
    int dx = 0;
    int dy = 0;  // positive upwards
};

// Which displacement the dots take: the transverse space wave (shows 3/7, 5/7 to
// 7/7) or the compression wave (show 4/7).
enum class GridWave { SPACE, COMPRESSION };

// One visible system as a source, for one frame.
struct GridSource {
    int system = 0;
    bool moving = false;  // S1 or S2: coordinates are carried into its own frame
    bool central = true;  // central wave (else plane wave)
    double reach = 0.0;   // radius of a central wave (L, or R for compression) or half band L
    // Wrap rule: u = X - scroll_x + shift_hi, or + shift_lo when that is past test_bound.
    double scroll_x = 0.0;
    double shift_hi = 0.0, shift_lo = 0.0, test_bound = 0.0;
    double px_per_unit = 25.0;
    // Own frame of a moving system: x' = g x + cht + ph_diff, ct' = h x + cgt + ph_sum.
    double g = 1.0, h = 0.0, cht = 0.0, ph_diff = 0.0, cgt = 0.0, ph_sum = 0.0;
    double ct = 0.0;  // ct of the frame, the ct' of S0
    // Plane wave: the lab x a dot may have, x_k -+ e_p / P.
    double side_lo = 0.0, side_hi = 0.0;
    double axis_y = 0.0;
    double py_per_unit = 25.0;
    double cos_theta = 1.0, sin_theta = 0.0;
};

// What a source needs of one column X. Filled whole by grid_column (no
// initialisers, so that the renderers' arrays of them cost nothing to set up).
struct GridColumn {
    double x_lab;      // u / P, length units from the S0 origin
    double x_own;      // x'
    double ct_own;     // ct'
    double x_own_sq;   // x' * x'
    double x_own_cos;  // x' * cos(theta)
    bool reached;      // false: no dot of this column can be moved by the source
};

// What a source needs of one row Y. Filled whole by grid_row.
struct GridRow {
    double y_own;  // (axis_y - Y) / Q
    double y_own_sq;
    double y_own_sin;  // y' * sin(theta)
    bool reached;      // false: no dot of this row can be moved by the source
};

// The source that `system` is in this frame, or false when it is not visible (or
// no system at all). Reads the frame's string extents for S1 and S2, which in show
// 4/7 prepare_frame has built from the compression radius.
bool make_grid_source(const SimulationState& s, const FrameValues& frame, int system, GridWave wave,
                      GridSource& source);

inline GridColumn grid_column(const GridSource& src, double X) {
    GridColumn c{};
    double u = (X - src.scroll_x) + src.shift_hi;
    if (u > src.test_bound) u = (X - src.scroll_x) + src.shift_lo;
    const double x = u / src.px_per_unit;
    c.x_lab = x;
    if (src.moving) {
        c.x_own = (src.g * x + src.cht) + src.ph_diff;
        c.ct_own = (src.h * x + src.cgt) + src.ph_sum;
    } else {
        c.x_own = x;
        c.ct_own = src.ct;
    }
    c.x_own_sq = c.x_own * c.x_own;
    c.x_own_cos = c.x_own * src.cos_theta;
    // A central wave cannot reach past |x'| (r >= |x'|); a plane wave stops at its
    // side extent.
    c.reached = src.central ? !(std::sqrt(c.x_own_sq) > src.reach) : !(x < src.side_lo || x > src.side_hi);
    return c;
}

inline GridRow grid_row(const GridSource& src, double Y) {
    GridRow r{};
    r.y_own = (src.axis_y - Y) / src.py_per_unit;
    r.y_own_sq = r.y_own * r.y_own;
    r.y_own_sin = r.y_own * src.sin_theta;
    r.reached = src.central ? !(std::sqrt(r.y_own_sq) > src.reach) : true;
    return r;
}

// ---- The four displacements. Each is a small record of what it reads of the
// state, with the three steps of the test of one dot (measure its distance to the
// source, whether that lies within the wave, the distance the wave then uses) and
// the pixels of one dot.

// What every profile wave has: the four profiles, its reach, the two arguments
// of a dot at distance d, and whether a component is made of a pair of zero
// profiles that gives 0 at every dot (decided once, when the record is made:
// the renderers then neither call nor convert it).
struct ProfileWave : SelectedProfiles {
    double reach;
    bool x_off = false, y_off = false;

    double minus_arg(const GridColumn& c, double d) const { return c.ct_own - d; }
    double plus_arg(const GridColumn& c, double d) const { return c.ct_own + d; }
    static bool zero_pair(WaveProfile a, WaveProfile b, double amp, double scale) {
        return a == zero_profile && b == zero_profile && std::isfinite(amp) && std::isfinite(scale);
    }
};

// Central space wave: radius L, divided by the distance (0.05 at the source).
struct SpaceCentralWave : ProfileWave {
    double centre_epsilon, amp_x, amp_y, px, py;

    // The distance r of the dot, whether it lies inside the disc, and the r the
    // wave is divided by (a small distance at the source itself).
    double measure(const GridColumn& c, const GridRow& w) const { return std::sqrt(w.y_own_sq + c.x_own_sq); }
    bool within(double r) const { return !(r > reach); }
    double effective(double r) const { return r == 0.0 ? centre_epsilon : r; }
    // dx and dy are each made of one profile pair only.
    static constexpr bool SEPARABLE = true;
    int pixel_x(double xa_v, double xb_v, double r) const {
        return round_px(px * ((xa_v - xb_v) / r * amp_x));
    }
    int pixel_y(double ya_v, double yb_v, double r) const {
        return round_px(py * ((ya_v - yb_v) / r * amp_y));
    }
};

// A plane wave's band: |s| <= L along theta (the side extent is the column's).
struct PlaneBandWave : ProfileWave {
    // The signed distance s along theta, and whether the dot lies in the band.
    double measure(const GridColumn& c, const GridRow& w) const { return w.y_own_sin + c.x_own_cos; }
    bool within(double s) const { return !(std::fabs(s) > reach); }
    double effective(double s) const { return s; }
};

// Plane space wave.
struct SpacePlaneWave : PlaneBandWave {
    double amp_x, amp_y, px, py;

    static constexpr bool SEPARABLE = true;
    int pixel_x(double xa_v, double xb_v, double) const { return round_px(px * ((xa_v - xb_v) * amp_x)); }
    int pixel_y(double ya_v, double yb_v, double) const { return round_px(py * ((ya_v - yb_v) * amp_y)); }
};

// Central compression wave: the radial displacement -dpsi/dr of the standing
// (or one-way) spherical wave inside the sphere of radius R; the source point
// itself never moves.
struct CompressionCentralWave {
    double reach, k, amplitude, px, py;
    int components;  // 0 outgoing, 1 incoming, 2 both (standing)

    double measure(const GridColumn& c, const GridRow& w) const { return std::sqrt(w.y_own_sq + c.x_own_sq); }
    bool within(double r) const { return !(r > reach) && r != 0.0; }
    double effective(double r) const { return r; }
    GridDisplacement displacement(const GridColumn& c, const GridRow& w, double r) const {
        const double rho2 = w.y_own_sq + c.x_own_sq;
        const double am = c.ct_own - r;
        const double ap = c.ct_own + r;
        double g;
        if (components == 0) {
            g = std::cos(k * am) / rho2 - k * std::sin(k * am) / r;
        } else if (components == 1) {
            g = -std::cos(k * ap) / rho2 - k * std::sin(k * ap) / r;
        } else {
            g = (std::cos(k * am) - std::cos(k * ap)) / rho2 - k * (std::sin(k * am) + std::sin(k * ap)) / r;
        }
        const double u = g * amplitude;
        return {round_px(px * c.x_own * u / r), round_px(py * w.y_own * u / r)};
    }
};

// Plane compression wave: both profile pairs in one displacement along theta.
struct CompressionPlaneWave : PlaneBandWave {
    double amp_x, amp_y, px, py, cos_theta, sin_theta;

    static constexpr bool SEPARABLE = false;
    GridDisplacement pixels(double xa_v, double xb_v, double ya_v, double yb_v, double) const {
        const double u = (ya_v - yb_v) * amp_y + (xa_v - xb_v) * amp_x;
        return {round_px(px * u * cos_theta), round_px(py * u * sin_theta)};
    }
};

SpaceCentralWave space_central_wave(const SimulationState& s, const FrameValues& frame);
SpacePlaneWave space_plane_wave(const SimulationState& s, const FrameValues& frame);
CompressionCentralWave compression_central_wave(const SimulationState& s);
CompressionPlaneWave compression_plane_wave(const SimulationState& s, const FrameValues& frame);

// One dot of a profile wave, as plainly as it reads: the test, then the four
// profile calls, then the pixels.
template <class Wave>
GridDisplacement profile_wave_displacement(const Wave& w, const GridColumn& c, const GridRow& r) {
    if (!c.reached || !r.reached) return {};
    const double raw = w.measure(c, r);
    if (!w.within(raw)) return {};
    const double d = w.effective(raw);
    const double m = w.minus_arg(c, d);
    const double p = w.plus_arg(c, d);
    const SimulationState& st = *w.state;
    const double xa = w.xa(st, m), xb = w.xb(st, p), ya = w.ya(st, m), yb = w.yb(st, p);
    if constexpr (Wave::SEPARABLE) {
        return {w.pixel_x(xa, xb, d), w.pixel_y(ya, yb, d)};
    } else {
        return w.pixels(xa, xb, ya, yb, d);
    }
}

inline GridDisplacement compression_central_displacement(const CompressionCentralWave& w, const GridColumn& c,
                                                         const GridRow& r) {
    if (!c.reached || !r.reached) return {};
    const double d = w.measure(c, r);
    if (!w.within(d)) return {};
    return w.displacement(c, r, d);
}

// The displacement that `system` causes at the dot whose rest position is the
// screen pixel (X, Y): (0, 0) when the system is not visible or the dot lies
// outside its wave. grid_displacement is the space wave of shows 3/7 and 5/7 to
// 7/7, compression_displacement the wave of show 4/7.
GridDisplacement grid_displacement(const SimulationState& s, const FrameValues& frame, int system, double X,
                                   double Y);
GridDisplacement compression_displacement(const SimulationState& s, const FrameValues& frame, int system,
                                          double X, double Y);
