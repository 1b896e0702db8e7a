// The start values of the state record that its in-class initialisers cannot
// give: what is derived from the profiles, from pi and from the start speeds.
#pragma once

#include "state/simulation_state.h"

// The first part of the start-up, on a record as it is constructed (the program,
// its tools and the tests call it once, on a fresh record): the profiles, the
// amplitude tables, the view and plane constants and the compression wave
// number, the speed factors, and the selected wave's companion and half-periods.
// The start values that are plain constants are the record's in-class ones.
void init_simulation_state(SimulationState& state);
