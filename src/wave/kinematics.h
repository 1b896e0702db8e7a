// Kinematics of the moving systems S1 and S2 over the string at rest S0: speed
// steps by relativistic composition, re-alignment of the time origins, the copy of
// S1 into S2, and the coordinate helpers the renderers read (origins, own
// positions, own times, the two wave arguments).
//
// Each moving system holds v, b, a, a', phi, phi' and x0 (its origin at t = 0).
// Invariants kept by every operation here, up to rounding:
//   a * a' == 1,  b == 2 / (a + a'),  v == c (a^2 - 1) / (a^2 + 1),  |v| < c,
//   x0 / b == (phi - phi') / 2.
// S0 is the system at rest (v = 0, b = a = a' = 1, phases and origin 0).
#pragma once

#include "state/moving_system.h"
#include "state/simulation_state.h"

// Composes the speed step sign * speed_increment into the speed of S1 or S2,
// keeping both wave arguments and the position of the red point unchanged.
// Refused (false, nothing changed) at |v/c| >= 0.99999 in the direction of the
// step, for a sign other than +1/-1 and for a system other than S1/S2.
bool compose_speed(SimulationState& state, int system, int sign);

// time = 0, and phases and origins of S1 and S2 set so that each red point stands
// at X = relative_origin, where its clock reads 0 and its wave equals the wave at rest.
void align_time_origins(SimulationState& state);

// S2 takes S1's v, b, a, a', phi, phi' and x0.
void copy_s1_to_s2(SimulationState& state);

// The wave part of the reset key: time 0, both systems at rest, relative_origin 0.
void reset_kinematics(SimulationState& state);

// ---- Coordinates of a system at the current time (X and results in S0 units
// unless said otherwise). Inline: the renderers call them per pixel.

inline double system_origin(const SimulationState& state, const ConstMovingSystem& k) {
    return k.speed * state.time + k.origin_at_t0;
}
inline double system_origin(const SimulationState& state, int system) {
    return system_origin(state, moving_system(state, system));
}

// The S0 position of the red point x' = relative_origin of the system.
inline double red_point_position(const SimulationState& state, int system) {
    const ConstMovingSystem k = moving_system(state, system);
    return system_origin(state, k) + k.contraction * state.relative_origin;
}

// x' = (X - x_k(t)) / b, in the system's own units.
inline double own_position(const SimulationState& state, int system, double x) {
    const ConstMovingSystem k = moving_system(state, system);
    return (x - system_origin(state, k)) / k.contraction;
}

// t' = (t - v X / c^2) / b + (phi + phi') / (2c): what a clock of the system at X reads.
inline double own_time(const SimulationState& state, int system, double x) {
    const ConstMovingSystem k = moving_system(state, system);
    const double c = state.wave_speed;
    return (state.time - k.speed * x / (c * c)) / k.contraction + (k.phase_fwd + k.phase_back) / (2.0 * c);
}

// The forward argument a (ct - X) + phi = c t' - x'.
inline double forward_argument(const SimulationState& state, const ConstMovingSystem& k, double x) {
    return k.doppler_fwd * (state.wave_speed * state.time - x) + k.phase_fwd;
}
inline double forward_argument(const SimulationState& state, int system, double x) {
    return forward_argument(state, moving_system(state, system), x);
}

// The backward argument a' (ct + X) + phi' = c t' + x'.
inline double backward_argument(const SimulationState& state, const ConstMovingSystem& k, double x) {
    return k.doppler_back * (state.wave_speed * state.time + x) + k.phase_back;
}
inline double backward_argument(const SimulationState& state, int system, double x) {
    return backward_argument(state, moving_system(state, system), x);
}
