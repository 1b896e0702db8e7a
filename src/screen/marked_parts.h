// The pass's draw step: what was marked, each part drawn once, in the order the
// marks reproduce. First the animation's frame and the red-point distances
// under it; then the parts drawn in turn (the delay a player of the show set,
// the copies over the panel, each after the lights and read-outs marked before
// it, then the remaining lights and read-outs in turn, the title panel, the
// show captions, the distance captions); then the read-outs and the help text marked for after all, and
// the exit prompt over the animation.
#pragma once

#include "render/frame_values.h"
#include "state/simulation_state.h"

// The frame is drawn only with frame values to draw it with.
void draw_marked_parts(SimulationState& state, FrameValues* frame = nullptr);

// The parts drawn in turn alone: for drawing that covers or copies the screen
// (a new graphics mode, a scene's set-up) and must come after them.
void draw_parts_in_turn(SimulationState& state);

// Marks the animation's frame for the draw step.
void mark_animation(SimulationState& state);
