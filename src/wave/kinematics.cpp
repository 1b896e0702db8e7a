// Speed steps, time-origin alignment, the S1 -> S2 copy and the kinematic reset.
#include "wave/kinematics.h"

namespace {

// A system may step further only while |v/c| stays below this in the step's direction.
constexpr double SPEED_LIMIT_FRACTION = 0.99999;

// The system at rest, its origin of this frame at 0 too; its rest line stays.
void set_at_rest(SystemState& k) {
    k.speed = 0.0;
    k.contraction = 1.0;
    k.doppler_fwd = 1.0;
    k.doppler_back = 1.0;
    k.phase_fwd = 0.0;
    k.phase_back = 0.0;
    k.origin_at_t0 = 0.0;
    k.origin = 0.0;
}

}  // namespace

bool compose_speed(SimulationState& state, int system, int sign) {
    if (!is_moving_system(system) || (sign != 1 && sign != -1)) return false;
    SystemState& k = mutable_moving_system(state, system);
    const double c = state.motion.wave_speed;
    const double t = state.timing.time;
    const double xr = state.motion.relative_origin;

    const double beta = k.speed / c;
    if (sign == 1 ? !(beta < SPEED_LIMIT_FRACTION) : !(beta > -SPEED_LIMIT_FRACTION)) return false;

    // The red point now, and the same event seen from a frame moving at u.
    const double u = sign * SPEED_INCREMENT;
    const double x = red_point_position(state, system);
    const double t2 = (t - u * x / (c * c)) / state.motion.contraction_increment;
    const double x2 = (x - u * t) / state.motion.contraction_increment;

    // New phases with the old Doppler factors: the wave arguments at the red point stay put.
    k.phase_fwd = k.phase_fwd + k.doppler_fwd * (c * (t - t2) - (x - x2));
    k.phase_back = k.phase_back + k.doppler_back * (c * (t - t2) + (x - x2));

    if (sign == 1) {
        k.doppler_fwd = k.doppler_fwd * state.motion.doppler_fwd_increment;
        k.doppler_back = k.doppler_back * state.motion.doppler_back_increment;
    } else {
        k.doppler_fwd = k.doppler_fwd * state.motion.doppler_back_increment;
        k.doppler_back = k.doppler_back * state.motion.doppler_fwd_increment;
    }

    const double b_new = contraction_of(k.doppler_fwd, k.doppler_back);
    const double v_new = speed_of(k.doppler_fwd, c);

    // The red point keeps its place while the rest of the string takes the new contraction.
    k.origin_at_t0 = k.origin_at_t0 + xr * (k.contraction - b_new) + t * (k.speed - v_new);
    k.contraction = b_new;
    k.speed = v_new;
    return true;
}

void align_time_origins(SimulationState& state) {
    state.timing.time = 0.0;
    const double c = state.motion.wave_speed;
    const double xr = state.motion.relative_origin;
    for (const int system : {SYSTEM_S1, SYSTEM_S2}) {
        SystemState& k = mutable_moving_system(state, system);
        const double b = k.contraction;
        const double clock_shift = c * k.speed * xr / (b * (c * c));
        k.origin_at_t0 = xr - b * xr;
        k.phase_fwd = clock_shift - (xr - xr / b);
        k.phase_back = clock_shift + (xr - xr / b);
    }
}

void copy_s1_to_s2(SimulationState& state) {
    SystemState& from = mutable_moving_system(state, SYSTEM_S1);
    SystemState& to = mutable_moving_system(state, SYSTEM_S2);
    to.speed = from.speed;
    to.contraction = from.contraction;
    to.doppler_fwd = from.doppler_fwd;
    to.doppler_back = from.doppler_back;
    to.phase_fwd = from.phase_fwd;
    to.phase_back = from.phase_back;
    to.origin_at_t0 = from.origin_at_t0;
}

void reset_kinematics(SimulationState& state) {
    state.timing.time = 0.0;
    set_at_rest(mutable_moving_system(state, SYSTEM_S1));
    set_at_rest(mutable_moving_system(state, SYSTEM_S2));
    state.motion.relative_origin = 0.0;
}
