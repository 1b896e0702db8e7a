// One frame of the animation, from the cleared buffer to the block copy on the
// screen: frame values, system overlays, the strings of the line shows and the
// renderer of the current space show.
//
// The animation reaches the screen only here, in one GrWRITE copy of the
// anim_width x anim_height rectangle, so no half-drawn frame is ever seen.
// Without an animation buffer nothing is drawn and the screen stays as it is.
#pragma once

#include "render/frame.h"
#include "state/simulation_state.h"

// Selects anim_buffer, clears it to colour_background, prepares the frame, draws
// the overlays (S0, S2, S1), the strings (S2, S1, S0) and the space show, then
// selects the screen and copies the buffer to (0, 0). Leaves the screen current.
void render_frame(SimulationState& state, FrameValues& frame);
