// The exit prompt's text over the animation: "Exit ? (y/n)" in the big font,
// centred on the animation area.
#pragma once

#include <string>

#include "state/simulation_state.h"

// The prompt in the chosen language (CP437).
std::string exit_prompt_text();

// What the prompt's command does instead of drawing: marks the text, which the
// pass's draw step writes after everything else it draws.
void mark_exit_prompt(SimulationState& state);
void draw_exit_prompt(const SimulationState& state);
