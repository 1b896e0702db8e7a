// Where a panel box is on the screen, from the box table the layout built
// (box_layout.h): what drawing a box and answering a click ask.
#pragma once

#include "state/simulation_state.h"

// Screen corner of box i: its offset plus the offsets of its ancestors. A box
// number outside the table gives (0, 0).
ScreenPoint box_screen_position(const SimulationState& state, int i);
