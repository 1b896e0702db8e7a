// The main loop: one pass per frame draws the animation off screen and copies it
// to the screen, writes the red-point distances, paces the frame (time advances
// there), polls one event without waiting, lets the automatic show or a click
// supply the key, and dispatches it. While nobody can see the window (minimised
// or hidden) a pass only waits for the desktop: no drawing, time stands.
#pragma once

#include "render/frame.h"
#include "state/simulation_state.h"

// One pass. Returns true when the program is to end (confirmed exit or a close
// request). `frame` keeps the per-frame values and what must carry over between
// frames.
bool run_pass(SimulationState& state, FrameValues& frame);

// Passes until the program is to end; shuts the mouse layer down and returns 0.
int run_main_loop(SimulationState& state);

// The two red-point distance read-outs under the animation (while clocks exist).
void draw_distance_readouts(const SimulationState& state);
