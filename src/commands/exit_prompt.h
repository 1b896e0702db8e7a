// The exit command (ESC, and the "x" box): shows "Exit ? (y/n)" over the
// animation, and the loop's prompt mode waits for the answer, one poll a step.
//
// Invariants: while the prompt waits nothing else runs (the animation stands
// still); the wait ends only on a key press or a close request. Afterwards
// current_key is ESC when the exit was confirmed (y or Y, or the chosen
// language's letter for yes, which its prompt names; exit_requested is set
// then), else -1.
#pragma once

#include "state/simulation_state.h"

// Marks the prompt's text (screen/exit_prompt_text.h) and puts the loop in its prompt mode.
void open_exit_prompt(SimulationState& state);

// One step of the prompt mode: polls one event without waiting. Once answered
// (or on a close request) the loop is back in the animation mode.
ModeStep exit_prompt_step(SimulationState& state);
