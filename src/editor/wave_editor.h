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

// Opens a run in graphics mode `mode` and puts the loop in its editor mode;
// false (nothing opened) in mode 0 or without the panel's pictures.
bool open_wave_editor_run(SimulationState& state, int mode);

// One step of the editor mode: a poll and the command it brings, or a step of
// the pen while it traces. Never waits. When the run is over the panel is
// restored and the loop is back in the animation mode.
ModeStep wave_editor_step(SimulationState& state);

// Whether the editor's next step polls (a tracing has steps between its polls).
bool wave_editor_polls_next(const SimulationState& state);
