// Start-up constants of the wave model.
#include "wave/derived_constants.h"

#include <array>
#include <cmath>
#include <numbers>

#include "wave/kinematics.h"

namespace {

// The iteration converges fast; the count is fixed so the values never change.
constexpr int TAN_ROOT_ITERATIONS = 20;

}  // namespace

void compute_tan_roots(double out[TAN_ROOT_COUNT]) {
    out[0] = 0.0;
    for (int i = 1; i < TAN_ROOT_COUNT; ++i) {
        const double base = i * std::numbers::pi;
        double x = base;
        // A fixed point of this step has x - iπ = atan(x), hence tan x = x. Since atan stays
        // within ±π/2, the iterate cannot leave the branch around iπ. For i = 1 it runs 3.1416,
        // 4.4042, 4.4891 and settles near 4.4934.
        for (int step = 0; step < TAN_ROOT_ITERATIONS; ++step) x = std::atan(x) + base;
        out[i] = x;
    }
}

double tan_root(int i) {
    // Built once, on the first call; later calls only index it, and i is not range-checked.
    static const std::array<double, TAN_ROOT_COUNT> roots = [] {
        std::array<double, TAN_ROOT_COUNT> r{};
        compute_tan_roots(r.data());
        return r;
    }();
    return roots[i];
}

void derive_kinematic_factors(SimulationState& state) {
    const double c = state.motion.wave_speed;
    const MotionFactors s1 = motion_factors(state.s1.speed, c);
    state.s1.contraction = s1.contraction;
    state.s1.doppler_fwd = s1.doppler_fwd;
    state.s1.doppler_back = s1.doppler_back;

    // compose_speed multiplies by these Doppler factors and divides by this contraction, so they
    // must be set before the first speed step, with wave_speed above SPEED_INCREMENT.
    const MotionFactors increment = motion_factors(SPEED_INCREMENT, c);
    state.motion.contraction_increment = increment.contraction;
    state.motion.doppler_fwd_increment = increment.doppler_fwd;
    state.motion.doppler_back_increment = increment.doppler_back;

    const MotionFactors s2 = motion_factors(state.s2.speed, c);
    state.s2.contraction = s2.contraction;
    state.s2.doppler_fwd = s2.doppler_fwd;
    state.s2.doppler_back = s2.doppler_back;
}
