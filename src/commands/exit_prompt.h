// The exit command (ESC, and the "x" box): asks "Exit ? (y/n)" over the animation
// and waits for the answer in a polling loop of its own.
//
// Invariants: while the prompt waits nothing else runs (the animation stands
// still); the wait ends only on a key press or a close request. Afterwards
// current_key is ESC when the exit was confirmed (y or Y), else -1.
#pragma once

#include <string>

#include "state/simulation_state.h"

// The prompt in the chosen language (CP437), drawn centred on the animation.
std::string exit_prompt_text();

// Returns true when the user confirmed with y or Y (or the chosen language's
// letter for yes, which its prompt names); also sets exit_requested then.
bool confirm_exit(SimulationState& state);
