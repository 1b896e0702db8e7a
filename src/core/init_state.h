// Start-up of the simulation state: the start values its record does not give
// itself, the derived constants and the order in which they are set.
// init_simulation_state touches no screen, so tests can build a state without a
// window; start_up adds the first screen.
#pragma once

#include "state/simulation_state.h"

// The first part of the start-up, on a record as it is constructed (the program
// and its tools call it once, on a fresh record): the profiles, the amplitude
// tables, the view and plane constants, the tan roots and the compression wave
// number, the speed factors, and the selected wave's companion and half-periods.
// The start values that are plain constants are the record's in-class ones.
void init_simulation_state(SimulationState& state);

// The second part: the first graphics mode with its panel, the lit boxes of the wave
// and of "&", and the clocks of the automatic show and of the frame pacing.
// False when the window cannot be had.
bool start_up(SimulationState& state);

// A record as init_simulation_state leaves it, made once: the values a scene
// file's missing names take, and the start values a scene is written against.
const SimulationState& scene_start_values();
