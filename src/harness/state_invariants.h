// The checks a state must pass after every pass of the main loop, whatever input
// came before: every double finite, every index and count inside the range the
// program relies on, speeds below c, the two Doppler factors of a system
// reciprocal, the rules of the systems shown, and each box light that shows a
// setting as the setting is.
#pragma once

#include <string>

#include "state/simulation_state.h"

// Empty when the state is sound; otherwise the first failed check, naming the
// field and its value.
std::string check_state_invariants(const SimulationState& state);
