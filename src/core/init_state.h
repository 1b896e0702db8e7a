// Start-up of the simulation state: init_simulation_state (wave/start_values.h)
// gives the start values its record does not give itself and touches no screen,
// so tests can build a state without a window; start_up adds the first screen.
#pragma once

#include "state/simulation_state.h"
#include "wave/start_values.h"

// The second part: the first graphics mode with its panel, the lit boxes of the wave
// and of "&", and the clocks of the automatic show and of the frame pacing.
// False when the window cannot be had.
bool start_up(SimulationState& state);

// A record as init_simulation_state leaves it, made once: the values a scene
// file's missing names take, and the start values a scene is written against.
const SimulationState& scene_start_values();
