// The wave editor: a modal run, opened by key f, in which the user builds a new
// wave for the selected slot by drawing it with the mouse or picking up the
// wave marked with the star, then smooths, rotates or cancels, and leaves.
//
// Invariants: while a run is open only the editor's panel and the grid count:
// a click on an offered box, or the key its box shows (y p P e x d s c, the
// arrows, Y X o &), runs its command; other keys do nothing, except that any key
// ends a transverse drawing and ESC leaves the run from every stage, as its Exit
// box does, without reaching the exit prompt. A drawing's prompt is erased when
// the drawing ends. A run always ends with the panel, its boxes and the mouse limits
// of the control panel restored; a close request ends it at once, leaving the
// slot as the last finished drawing or pick-up left it.
#pragma once

#include "state/simulation_state.h"

// mode is graphics_mode; nothing happens in mode 0.
void run_wave_editor(SimulationState& state, int mode);
