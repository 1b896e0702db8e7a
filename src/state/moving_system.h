// One system's fields in the state record, reached by the system's number, so
// that code handling S1 and S2 alike (and reading S0 as the system at rest) is
// written once. The record keeps its own field names (speed_s1, speed_s2, ...);
// these views only gather them.
#pragma once

#include "state/simulation_state.h"

constexpr int SYSTEM_S0 = 0;
constexpr int SYSTEM_S1 = 1;
constexpr int SYSTEM_S2 = 2;

inline bool is_moving_system(int system) { return system == SYSTEM_S1 || system == SYSTEM_S2; }

// The fields of one moving system. Real is double for a system that is changed,
// const double for one that is read.
template <typename Real>
struct MovingSystemView {
    Real& speed;         // v
    Real& contraction;   // b
    Real& doppler_fwd;   // a
    Real& doppler_back;  // a'
    Real& phase_fwd;     // phi
    Real& phase_back;    // phi'
    Real& origin_at_t0;  // x0
    Real& origin;        // x_k(t) of the frame being drawn, written by prepare_frame
    Real& axis_y;        // its rest line on the screen
};
using MovingSystem = MovingSystemView<double>;
using ConstMovingSystem = MovingSystemView<const double>;

// Whether a system (S0, S1 or S2) is drawn, and whether it carries a central
// wave in the plane-wave mode of the space shows. Flag is int for flags that are
// changed, const int for flags that are read.
template <typename Flag>
struct SystemFlagsView {
    Flag& visible;
    Flag& central;
};

namespace moving_system_detail {

// The one list of which record field belongs to which system. Real and Flag are
// const exactly when State is.
template <typename Real, typename State>
MovingSystemView<Real> fields(State& s, int system) {
    if (system == SYSTEM_S2) {
        return {s.speed_s2,      s.contraction_s2,  s.doppler_fwd_s2, s.doppler_back_s2, s.phase_fwd_s2,
                s.phase_back_s2, s.origin_s2_at_t0, s.origin_s2,      s.axis_y_s2};
    }
    return {s.speed_s1,      s.contraction_s1,  s.doppler_fwd_s1, s.doppler_back_s1, s.phase_fwd_s1,
            s.phase_back_s1, s.origin_s1_at_t0, s.origin_s1,      s.axis_y_s1};
}

template <typename Flag, typename State>
SystemFlagsView<Flag> flags(State& s, int system) {
    if (system == SYSTEM_S1) return {s.s1_visible, s.s1_central};
    if (system == SYSTEM_S2) return {s.s2_visible, s.s2_central};
    return {s.s0_visible, s.s0_central};
}

}  // namespace moving_system_detail

// The values of S0, which never moves.
inline constexpr double rest_frame_zero = 0.0;
inline constexpr double rest_frame_one = 1.0;

// S1 or S2, to change. system must be SYSTEM_S1 or SYSTEM_S2 (anything else gives S1).
inline MovingSystem mutable_moving_system(SimulationState& s, int system) {
    return moving_system_detail::fields<double>(s, system);
}

// S1 or S2, to read; any other number reads as S0, the system at rest (v = 0,
// b = a = a' = 1, phases and origins 0) on its own rest line axis_y_s0.
inline ConstMovingSystem moving_system(const SimulationState& s, int system) {
    if (!is_moving_system(system)) {
        return {rest_frame_zero, rest_frame_one,  rest_frame_one,  rest_frame_one, rest_frame_zero,
                rest_frame_zero, rest_frame_zero, rest_frame_zero, s.axis_y_s0};
    }
    return moving_system_detail::fields<const double>(s, system);
}

// The flags of S0, S1 or S2 (system SYSTEM_S0..SYSTEM_S2; anything else gives S0's).
inline SystemFlagsView<int> system_flags(SimulationState& s, int system) {
    return moving_system_detail::flags<int>(s, system);
}
inline SystemFlagsView<const int> system_flags(const SimulationState& s, int system) {
    return moving_system_detail::flags<const int>(s, system);
}
