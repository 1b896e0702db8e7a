// Screen set-up of a graphics mode: the window in the mode's size, colours and
// grey palette, fonts and text options, every mode-dependent field of the state,
// the control panel with its read-outs and lit boxes, the off-screen pictures,
// the mouse, the distance captions, the help text and the title panel.
#pragma once

#include <span>

#include "state/simulation_state.h"

// The caller sets graphics_mode first. Returns false when the window cannot be
// had (the reason is in gfx_last_error()); the program cannot go on drawing then.
bool set_graphics_mode(SimulationState& state, int mode);

// The part of that set-up that gives the animation area of mode m (0..4) its
// geometry: the clocks' tick, the size (the width a whole number of grid
// columns) as set_area_size sets it, and the mode's amplitude factors.
void set_mode_geometry(SimulationState& state, int mode);
// An animation area of that size, with what follows from it: the systems' rest
// lines at their defaults, the view's centre, each show's start scroll and the
// current show's.
void set_area_size(SimulationState& state, int width, int height);

// Frees what the screen set-up made: the off-screen pictures and the big font.
void release_screen(SimulationState& state);

// The big font of the exit prompt and the text options of every screen text.
void build_fonts(SimulationState& state);

// The colour table of every mode: the named colours in their order, the key
// and wave box colours, then the grey ramp from what is left of the table.
void set_screen_colours(SimulationState& state);

// Mouse detection and set-up for mode m: the pointer is kept on the panel.
void setup_mouse(SimulationState& state, int mode);
// The positions the program reads are held on the control panel of mode m,
// below the animation area (the desktop's pointer itself stays free).
void confine_mouse_to_panel(const SimulationState& state, int mode);

// The text of the line under the animation area in mode m (CP437).
const char* credit_line_for_mode(int mode);
// The program's own texts of that line (UTF-8), for the checks of the catalogs.
std::span<const char* const> credit_line_texts();
