/*
 * Turns the state and the frame's values into the records from which a dot's displacement is
 * computed. make_grid_source comes first: it settles visibility, central or plane form, wrap
 * shifts and own-frame terms. The wave record must then match that form, and be built from the
 * same state and frame, since source and record each carry a reach. The two point functions run
 * this whole chain anew on every call.
 */
#include "render/grid_sources.h"

#include <cmath>

#include "render/system_view.h"
#include "state/moving_system.h"
#include "wave/profiles.h"

namespace {

// W * floor((scroll_x + edge) / W): the whole number of wraps that brings the
// system's extent edge back to the lab.
double wrap_shift(double scroll_x, double edge, double width) {
    return width * std::floor((scroll_x + edge) / width);
}

}  // namespace

bool make_grid_source(const SimulationState& s, const FrameValues& frame, int system, GridWave wave,
                      GridSource& src) {
    if (system < SYSTEM_S0 || system > SYSTEM_S2 || !system_state(s, system).visible) return false;
    // wrap_shift divides by this width. On either false return src is left untouched, so its
    // contents mean nothing to the caller.
    if (s.area.anim_width <= 0) return false;
    const SystemView v = system_view(s, frame, system);
    const double p = s.area.pixels_per_unit;
    const double width = s.area.anim_width;
    const double L = frame.string_half_length;
    // Half width, in pixels, of a plane wave about its source.
    const double e_p = (s.area.anim_width / 2) - s.area.grid_col_step;

    // Clears a reused record: side_lo and side_hi are set below only for a plane wave, g to ph_sum
    // only for a moving system.
    src = GridSource{};
    src.system = system;
    src.moving = system != SYSTEM_S0;
    src.central = !s.plane.on || system_state(s, system).central;
    // Needs src.central settled. Only a central compression wave takes the radius; a plane one
    // keeps the half band L.
    src.reach = wave == GridWave::COMPRESSION && src.central ? s.compression.radius : L;
    src.scroll_x = s.area.scroll_x;
    src.px_per_unit = p;
    src.py_per_unit = s.area.pixels_per_unit_y;
    src.axis_y = v.system.axis_y;
    src.ct = frame.ct;
    src.cos_theta = s.plane.angle_cos;
    src.sin_theta = s.plane.angle_sin;

    double lo, hi;
    if (src.central) {
        if (src.moving) {
            lo = v.span.first_px;
            hi = v.span.last_px;
            src.test_bound = v.span.right_px;
        } else {
            lo = -p * src.reach;
            hi = p * src.reach;
            src.test_bound = p * src.reach;
        }
    } else {
        const double x_k = src.moving ? v.system.origin : 0.0;  // S0: exactly -e_p .. e_p
        lo = p * x_k - e_p;
        hi = p * x_k + e_p;
        src.test_bound = hi;
        src.side_lo = x_k - e_p / p;
        src.side_hi = x_k + e_p / p;
    }
    // Example: width 800, scroll_x 100, lo -200 and hi 200 give shift_hi 0 and shift_lo -800. The
    // dot at X = 750 first gets u = 650, past the bound 200, then u = -150, inside the extent.
    // Truncating instead of flooring would make shift_lo 0 and lose that dot.
    src.shift_hi = wrap_shift(s.area.scroll_x, hi, width);
    src.shift_lo = wrap_shift(s.area.scroll_x, lo, width);

    if (src.moving) {
        const double c = s.motion.wave_speed;
        const double t = s.timing.time;
        // These terms make ct' - x' = doppler_fwd (ct - x) + phase_fwd and ct' + x' = doppler_back
        // (ct + x) + phase_back. With factors 0.5 and 2, no phases, ct = 4 and x = 2: g = 1.25, h
        // = 0.75, x' = 5.5, ct' = 6.5; the difference 1 is 0.5 * 2, the sum 12 is 2 * 6.
        src.g = (v.system.doppler_fwd + v.system.doppler_back) / 2.0;
        src.h = (v.system.doppler_back - v.system.doppler_fwd) / 2.0;
        src.cht = c * src.h * t;
        src.ph_diff = (v.system.phase_back - v.system.phase_fwd) / 2.0;
        src.cgt = c * src.g * t;
        src.ph_sum = (v.system.phase_back + v.system.phase_fwd) / 2.0;
    }
    return true;
}

SpaceCentralWave space_central_wave(const SimulationState& s, const FrameValues& frame) {
    const double px = s.area.pixels_per_unit, py = s.area.pixels_per_unit_y;
    SpaceCentralWave w{{selected_profiles(s), frame.string_half_length},
                       s.area.centre_epsilon,
                       s.amplitudes.x_central,
                       s.amplitudes.y_central,
                       px,
                       py};
    // 0 / r is 0 only while the distance at the source is a number other than 0.
    const bool divisor_ok = w.centre_epsilon != 0.0 && !std::isnan(w.centre_epsilon);
    // Zero times an infinite amplitude or scale is NaN, which round_px turns into its upper limit,
    // not 0; zero_pair refuses such a pair, so it is still computed.
    w.x_off = divisor_ok && ProfileWave::zero_pair(w.xa, w.xb, w.amp_x, px);
    w.y_off = divisor_ok && ProfileWave::zero_pair(w.ya, w.yb, w.amp_y, py);
    return w;
}

SpacePlaneWave space_plane_wave(const SimulationState& s, const FrameValues& frame) {
    const double px = s.area.pixels_per_unit, py = s.area.pixels_per_unit_y;
    SpacePlaneWave w{{{selected_profiles(s), frame.string_half_length}},
                     s.amplitudes.x_plane,
                     s.amplitudes.y_plane,
                     px,
                     py};
    // No divisor test here: a plane wave is not divided by a distance.
    w.x_off = ProfileWave::zero_pair(w.xa, w.xb, w.amp_x, px);
    w.y_off = ProfileWave::zero_pair(w.ya, w.yb, w.amp_y, py);
    return w;
}

CompressionCentralWave compression_central_wave(const SimulationState& s) {
    return {s.compression.radius,
            s.compression.k,
            s.compression.amplitude,
            static_cast<double>(s.area.pixels_per_unit),
            static_cast<double>(s.area.pixels_per_unit_y),
            s.selection.compression_components};
}

CompressionPlaneWave compression_plane_wave(const SimulationState& s, const FrameValues& frame) {
    // Both pairs make one value: every profile is called, so x_off and y_off stay off.
    return {{{selected_profiles(s), frame.string_half_length}},
            s.amplitudes.x_plane,
            s.amplitudes.y_plane,
            static_cast<double>(s.area.pixels_per_unit),
            static_cast<double>(s.area.pixels_per_unit_y),
            s.plane.angle_cos,
            s.plane.angle_sin};
}

GridDisplacement grid_displacement(const SimulationState& s, const FrameValues& frame, int system, double X,
                                   double Y) {
    GridSource src;
    if (!make_grid_source(s, frame, system, GridWave::SPACE, src)) return {};
    const GridColumn c = grid_column(src, X);
    const GridRow r = grid_row(src, Y);
    return src.central ? profile_wave_displacement(space_central_wave(s, frame), c, r)
                       : profile_wave_displacement(space_plane_wave(s, frame), c, r);
}

GridDisplacement compression_displacement(const SimulationState& s, const FrameValues& frame, int system,
                                          double X, double Y) {
    GridSource src;
    if (!make_grid_source(s, frame, system, GridWave::COMPRESSION, src)) return {};
    const GridColumn c = grid_column(src, X);
    const GridRow r = grid_row(src, Y);
    // The central form has a closed formula and reads no profiles; the plane form goes through the
    // same template as the space waves.
    return src.central ? compression_central_displacement(compression_central_wave(s), c, r)
                       : profile_wave_displacement(compression_plane_wave(s, frame), c, r);
}
