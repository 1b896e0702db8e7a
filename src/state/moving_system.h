// The systems S0, S1 and S2 of the state record by number, so that code handling
// S1 and S2 alike (and reading S0 as the system at rest) is written once. Each
// system is one SystemState in the record (s0, s1, s2); these give references to it.
#pragma once

#include "state/simulation_state.h"

constexpr int SYSTEM_S0 = 0;
constexpr int SYSTEM_S1 = 1;
constexpr int SYSTEM_S2 = 2;

inline bool is_moving_system(int system) { return system == SYSTEM_S1 || system == SYSTEM_S2; }

// S0, S1 or S2 (any other number gives S0, the system at rest: v = 0,
// b = a = a' = 1, phases and origins 0, on its own rest line s0.axis_y).
inline SystemState& system_state(SimulationState& s, int system) {
    if (system == SYSTEM_S1) return s.s1;
    if (system == SYSTEM_S2) return s.s2;
    return s.s0;
}
inline const SystemState& system_state(const SimulationState& s, int system) {
    return system_state(const_cast<SimulationState&>(s), system);
}

// S1 or S2, to change. system must be SYSTEM_S1 or SYSTEM_S2 (anything else gives S1).
inline SystemState& mutable_moving_system(SimulationState& s, int system) {
    return system == SYSTEM_S2 ? s.s2 : s.s1;
}

// S1 or S2, to read; any other number reads as S0.
inline const SystemState& moving_system(const SimulationState& s, int system) {
    return system_state(s, system);
}
