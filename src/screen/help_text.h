// The help window under the control panel (graphics modes 2, 3 and 4): a view of
// four to thirteen lines onto a 98-line French help text, moved by PgUp/PgDn,
// with a red banner on top while the automatic show runs.
//
// Invariants: 0 <= help_offset <= 97 after every call; modes 0 and 1 neither
// draw nor move the offset. Texts are UTF-8 here and drawn as CP437, converted
// once on first use.
#pragma once

#include <string>
#include <string_view>

#include "state/simulation_state.h"

// The help text, line by line (UTF-8 source of the CP437 text drawn).
extern const char* const HELP_LINES[HELP_LINE_COUNT];

// The whole help text as UTF-8, one line per help line, each ended by '\n':
// what `kelpra --help-text` prints and what the page's help panel is built from.
std::string help_text_document(int language = 0);

// Banners shown while the automatic show runs.
enum DemoBanner : int { DEMO_BANNER_MODES_2_4 = 0, DEMO_BANNER_MODE_3 = 1, DEMO_BANNER_COUNT = 2 };
extern const char* const DEMO_BANNERS[DEMO_BANNER_COUNT];

// CP437 text of help line k; empty outside 0..97.
std::string_view help_line(int k);
// CP437 banner of graphics mode `mode` (mode 3 has its own).
std::string_view demo_banner(int mode);

// Moves the window by delta lines (-1 PgUp, +1 PgDn, 0 redraw in place), keeping
// the offset within the text, and redraws it. Nothing in modes 0 and 1.
void draw_help_text(SimulationState& state, int mode, int delta);

// What a command does instead: moves the offset as above and marks the help
// text, which the pass's draw step draws once in the current mode.
void scroll_and_mark_help_text(SimulationState& state, int mode, int delta);
