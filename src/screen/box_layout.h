// The control panel's layout: the 95 boxes computed for a graphics mode from the
// mode's main box size and animation-area height, the key each box stands for,
// and the first drawing of the panel with its pop-up group pictures.
//
// Invariants: after build_box_layout the box table is complete for the mode and
// stays constant until the next screen set-up; the spare boxes are all zero and send
// no key; a box's screen corner is always its own offset plus its ancestors'
// (box_screen_position), never a fixed coordinate.
#pragma once

#include <array>

#include "screen/box_position.h"  // box_screen_position, asked with the layout
#include "state/box_types.h"
#include "state/simulation_state.h"

// Views of the box table (state/box_types.h): the key each box stands for (-1
// where a click sends no key), and the hidden boxes.
inline constexpr std::array<int, BOX_COUNT> BOX_KEY_MAP = [] {
    std::array<int, BOX_COUNT> keys{};
    for (int i = 0; i < BOX_COUNT; ++i) keys[i] = PANEL_BOXES[i].key;
    return keys;
}();
inline constexpr auto HIDDEN_BOXES = boxes_where<0, BOX_COUNT - 1, is_hidden_row>();

bool is_hidden_box(int i);

// The program's own text of the editor group's label j (UTF-8), for the checks
// of the catalogs; "" outside the labels.
const char* editor_label_text(int j);

// Group captions are drawn as strips of this many cells, so a shorter caption
// also clears what an older one left (and a longer one is cut).
constexpr int GROUP_CAPTION_CELLS = 8;

// The editor group's label that the smoothing count is written after: the layout
// moves its x past its text, where the wave editor writes the count.
constexpr int EDITOR_SMOOTHING_LABEL = 4;

// Key-box geometry of a mode, derived from the main box size (all integer maths).
struct KeyGeometry {
    int kw, kh;               // key box size
    int ya, yb;               // upper and lower key rows inside a group
    int col[3];               // key columns inside a group
    int small_col[3];         // small-key columns
    int small_row[2];         // small-key rows (upper, lower)
    int small_w[3], small_h;  // small-key widths per column, and height
    int caption_column;       // x of the group captions
};
KeyGeometry key_geometry(int box_w, int box_h);

// Fills box_table for mode (0..4; other values are ignored), draws the panel on
// the screen with every box off, and creates and fills box_tile and the pictures
// of the two pop-up groups. Leaves panel_text in the 8x16 font, grey on navy, and
// the screen as the current context. The previous pictures must already have been
// destroyed by the screen set-up.
void build_box_layout(SimulationState& state, int mode);
