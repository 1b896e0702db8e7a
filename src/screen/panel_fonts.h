// The two PC fonts of the panel texts, and their cell size, which the layout's
// geometry is built on (the captions move by whole cells); the big font's cell.
// A screen set-up fills the state's font references; until then, and whenever a
// reference is missing, the library's own PC fonts stand in.
#pragma once

#include "gfx/gr_font.h"
#include "state/simulation_state.h"

constexpr int PANEL_CELL_WIDTH = 8;    // both panel fonts are 8 pixels wide
constexpr int PANEL_CELL_HEIGHT = 16;  // cell height of the 8x16 font
constexpr int SMALL_CELL_HEIGHT = 8;   // cell height of the 8x8 font
// The big font's cell, the exit prompt's: the 8x16 PC font scaled by three.
constexpr int BIG_FONT_CELL_WIDTH = 24;
constexpr int BIG_FONT_CELL_HEIGHT = 48;

inline const GrFont* panel_font_8x16(const SimulationState& state) {
    return state.screen.panel_font_default ? state.screen.panel_font_default : &GrFont_PC8x16;
}
inline const GrFont* panel_font_8x8(const SimulationState& state) {
    return state.screen.panel_font_small ? state.screen.panel_font_small : &GrFont_PC8x8;
}
