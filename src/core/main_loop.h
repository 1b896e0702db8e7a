// The main loop, as steps that never wait. A pass of the animation draws the
// animation off screen and copies it to the screen, writes the red-point
// distances and paces the frame (time advances there); the loop then waits
// out the pass; the pass's second step polls one event, lets the automatic
// show or a click supply the key, and dispatches it. The exit prompt and the
// wave editor are modes of the loop: a step of theirs polls one event, and the
// pass that opened them ends when they are done. While nobody can see the
// window (minimised or hidden) a pass only waits for the desktop: no drawing,
// time stands.
//
// Only the outer loop waits: wait_for_step on the desktop and the headless
// platform (its clock is virtual), the page's own scheduler in the browser.
#pragma once

#include <cstdint>

#include "render/frame.h"
#include "state/simulation_state.h"

struct LoopStep {
    bool end = false;         // the program is to end
    bool pass_ended = false;  // a pass of the main loop is over
    int64_t wake_us = 0;      // the next step is due at this platform clock time (0: at once)
    bool until_news = false;  // or earlier, when the desktop has news for the window
};

// One step of the loop, in the mode it is in. `frame` keeps the per-frame
// values and what must carry over between frames.
LoopStep run_step(SimulationState& state, FrameValues& frame);

// Whether the next step polls for a prompt of the program (the exit prompt,
// the wave editor): where a script gives its input.
bool loop_waits_for_input(const SimulationState& state);

// The outer loop's wait on the desktop and the headless platform: until the
// step's wake-up time (whole milliseconds, rounded up).
void wait_for_step(const LoopStep& step);

// Steps (and waits) until a pass ends. Returns true when the program is to end
// (confirmed exit or a close request).
bool run_pass(SimulationState& state, FrameValues& frame);

// Steps (and waits) until the loop is back in the animation mode, for a
// command run outside a pass that opened the prompt or the editor. Returns
// true when the program is to end.
bool finish_loop_modes(SimulationState& state, FrameValues& frame);

// Passes until the program is to end; shuts the mouse layer down and returns 0.
int run_main_loop(SimulationState& state);

// The end of a run: a recording still running is written out, the mouse layer shut down.
void end_main_loop();
