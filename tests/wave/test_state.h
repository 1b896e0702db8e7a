// A registered state for the wave tests: profiles in place and the kinematic factors
// derived, as start-up leaves them, without any screen.
#pragma once

#include <memory>

#include "state/simulation_state.h"
#include "wave/derived_constants.h"
#include "wave/profiles.h"

inline std::unique_ptr<SimulationState> make_wave_state() {
    auto state = std::make_unique<SimulationState>();
    register_profiles(*state);
    derive_kinematic_factors(*state);
    return state;
}
