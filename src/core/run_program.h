// The program's run from an open platform to its end: the first window, the
// fonts, the state's start, the main loop and the screen's release. The
// desktop's main and the browser page's share it; each brings its platform,
// and the page its own loop, which calls the same steps (start_program,
// run_step, end_program).
#pragma once

#include <string>

#include "platform/platform.h"
#include "state/simulation_state.h"

// Runs the program on platform into state (large: the caller keeps it, static).
// Returns the exit status: 0 at the end, 1 with one line on standard error when
// no window, no fonts or no start could be had.
// A scene path opens that scene once the first screen is up (a bad one is
// named in the title, and the program starts as without it).
int run_program(platform::Platform& platform, bool full_speed, SimulationState& state,
                const std::string& open_path = {});

// The start alone: 0 when the main loop may begin, else the status run_program returns.
int start_program(platform::Platform& platform, bool full_speed, SimulationState& state,
                  const std::string& open_path = {});
// The end once the loop is over: a recording written out, the mouse layer and the screen released.
void end_program(SimulationState& state);
