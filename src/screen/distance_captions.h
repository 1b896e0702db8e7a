// The captions of the red-point distances under the animation area ("S0 S1 red
// pts dist.=" and "S0 S2 red pts dist.="): shown while clocks exist, the main
// loop writing the distances after them. Erasing writes 35 blanks over a caption.
//
// Invariants: drawn on the screen through distance_caption_text at the positions
// the screen set-up stored (dist_caption_s1, dist_caption_s2); the callers decide
// whether to draw at all (never in graphics mode 0).
#pragma once

#include <span>

#include "state/simulation_state.h"

enum class DistanceCaption { S0_S1, S0_S2 };

// The caption's text in the chosen language (CP437). A translation is at most
// as long as the program's own caption, so that the 35 blanks still cover it.
const char* distance_caption(DistanceCaption which);
// The program's own captions (UTF-8), for the checks of the catalogs.
std::span<const char* const> distance_caption_texts();

void draw_distance_caption(const SimulationState& state, DistanceCaption which);
void erase_distance_caption(const SimulationState& state, DistanceCaption which);

// What a command does instead: marks the caption to be written (shown) or
// blanked; the pass's draw step does what the last mark says.
void mark_distance_caption(SimulationState& state, DistanceCaption which, bool shown);
void draw_marked_distance_captions(SimulationState& state);
