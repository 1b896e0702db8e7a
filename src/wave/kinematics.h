// Kinematics of the moving systems S1 and S2 over the string at rest S0: speed
// steps by relativistic composition, re-alignment of the time origins, the copy of
// S1 into S2, and the coordinate formulas of a system (origins, own and S0
// positions, own times, the two wave arguments) the renderers and the speed step use.
//
// Each moving system holds v, b, a, a', phi, phi' and x0 (its origin at t = 0).
// Invariants kept by every operation here, up to rounding:
//   a * a' == 1,  b == 2 / (a + a'),  v == c (a^2 - 1) / (a^2 + 1),  |v| < c,
//   x0 / b == (phi - phi') / 2.
// S0 is the system at rest (v = 0, b = a = a' = 1, phases and origin 0).
#pragma once

#include <cmath>

#include "state/moving_system.h"
#include "state/simulation_state.h"

// The speed step: what the arrow keys compose into a system's speed.
inline constexpr double SPEED_INCREMENT = 0.02;

// Composes the speed step sign * SPEED_INCREMENT into the speed of S1 or S2,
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

// ---- A motion's factors. From a speed v (|v| < c): the contraction b and the
// Doppler factors of the forward and the backward wave; back from the factors:
// b = 2 / (a_fwd + a_back) and v = c (a_fwd^2 - 1) / (a_fwd^2 + 1), as a speed
// step composes them. The start-up, a speed step and an opened scene use these.
struct MotionFactors {
    double contraction;
    double doppler_fwd;
    double doppler_back;
};
inline MotionFactors motion_factors(double v, double c) {
    const double b = std::sqrt(1.0 - v * v / (c * c));
    return {b, (v / c + 1.0) / b, (1.0 - v / c) / b};
}
inline double contraction_of(double doppler_fwd, double doppler_back) {
    return 2.0 / (doppler_fwd + doppler_back);
}
inline double speed_of(double doppler_fwd, double c) {
    return c * (doppler_fwd * doppler_fwd - 1.0) / (doppler_fwd * doppler_fwd + 1.0);
}

// ---- Coordinates of a system (X and results in S0 units unless said otherwise).
// Each formula is written once, inline. The overloads on plain values are what
// the string renderer calls per pixel, on the copies of a system's values it
// holds for a frame (the origin x_k among them, as prepare_frame computed it).
// The overloads on a state and a system read its fields at state.timing.time:
// prepare_frame takes the origins from them, the clock overlay the own times and
// the speed step the red point.

inline double system_origin(const SimulationState& state, const SystemState& k) {
    return k.speed * state.timing.time + k.origin_at_t0;
}
inline double system_origin(const SimulationState& state, int system) {
    return system_origin(state, moving_system(state, system));
}

// X = b x' + x_k: the S0 position of own position x' of a system with
// contraction b whose origin stands at x_k.
inline double lab_position(double own_x, double contraction, double origin) {
    return contraction * own_x + origin;
}

// x' = (X - x_k) / b, in the system's own units.
inline double own_position(double x, double contraction, double origin) { return (x - origin) / contraction; }
inline double own_position(const SimulationState& state, int system, double x) {
    const SystemState& k = moving_system(state, system);
    return own_position(x, k.contraction, system_origin(state, k));
}

// The S0 position of the red point x' = relative_origin of the system.
inline double red_point_position(const SimulationState& state, int system) {
    const SystemState& k = moving_system(state, system);
    return lab_position(state.motion.relative_origin, k.contraction, system_origin(state, k));
}

// How far the red point of a system with contraction b whose origin stands at
// x_k lies from the red point of S0 (at or): b or + x_k - or, as the distance
// read-outs show it.
inline double red_point_distance(double relative_origin, double contraction, double origin) {
    return origin + (contraction - 1.0) * relative_origin;
}

// t' = (t - v X / c^2) / b + (phi + phi') / (2c): what a clock of the system at X reads.
inline double own_time(const SimulationState& state, int system, double x) {
    const SystemState& k = moving_system(state, system);
    const double c = state.motion.wave_speed;
    return (state.timing.time - k.speed * x / (c * c)) / k.contraction +
           (k.phase_fwd + k.phase_back) / (2.0 * c);
}

// The forward argument a (ct - X) + phi = c t' - x'.
inline double forward_argument(double doppler_fwd, double phase_fwd, double ct, double x) {
    return doppler_fwd * (ct - x) + phase_fwd;
}
inline double forward_argument(const SimulationState& state, int system, double x) {
    const SystemState& k = moving_system(state, system);
    return forward_argument(k.doppler_fwd, k.phase_fwd, state.motion.wave_speed * state.timing.time, x);
}

// The backward argument a' (ct + X) + phi' = c t' + x'.
inline double backward_argument(double doppler_back, double phase_back, double ct, double x) {
    return doppler_back * (ct + x) + phase_back;
}
inline double backward_argument(const SimulationState& state, int system, double x) {
    const SystemState& k = moving_system(state, system);
    return backward_argument(k.doppler_back, k.phase_back, state.motion.wave_speed * state.timing.time, x);
}
