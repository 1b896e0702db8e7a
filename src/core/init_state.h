// Start-up of the simulation state: the start values, the derived constants and
// the order in which they are set. init_simulation_state touches no screen, so
// tests can build a state without a window; start_up adds the first screen.
#pragma once

#include "state/simulation_state.h"

// Steps 1-8 of the start-up: profiles, amplitude tables, time, view and plane
// constants, time steps, speed factors, profile indices, box states.
void init_simulation_state(SimulationState& state);

// Steps 9-11: the first graphics mode with its panel, the lit boxes of the wave
// and of "&", and the clocks of the automatic show and of the frame pacing.
// False when the window cannot be had.
bool start_up(SimulationState& state);
