// The control panel's layout: the 95 boxes computed for a graphics mode from the
// mode's main box size and animation-area height, the key each box stands for,
// and the first drawing of the panel with its pop-up group pictures.
//
// Invariants: after build_box_layout the box table is complete for the mode and
// stays constant until the next screen set-up; boxes 76..79 are all zero and send
// no key; a box's screen corner is always its own offset plus its ancestors'
// (box_screen_position), never a fixed coordinate.
#pragma once

#include "state/box_types.h"
#include "state/key_codes.h"
#include "state/simulation_state.h"

// The key each box stands for; -1 where a click sends no key.
inline constexpr int BOX_KEY_MAP[BOX_COUNT] = {
    // 0..11: wave boxes
    '0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'a', 'b',
    // 12..20: group boxes
    -1, -1, -1, -1, -1, -1, -1, -1, -1,
    // 21..34: key pairs of groups 12..18
    KEY_UP, KEY_DOWN, KEY_RIGHT, KEY_LEFT, 'D', 'd', '+', '-', 'W', 'w', 'p', 'P', 'o', 'i',
    // 35..46: groups 19 and 20
    KEY_F1, KEY_F2, KEY_F3, KEY_F4, KEY_F5, 'T', '>', '<', '&', 'f', 'F', KEY_ESC,
    // 47..70: small keys of groups 13, 15, 14, 16
    'k', 'u', 'K', 'z', 'h', 'g', 'r', 'R', 'm', 'M', 's', 'S', 'x', 'X', 'y', 'Y', 'z', 'Z', 'n', 'E', 'j',
    'q', 'J', 'Q',
    // 71..75: third-system group
    -1, 'V', 'v', '=', 'H',
    // 76..79 spare, 80 wave-editor group
    -1, -1, -1, -1, -1,
    // 81..94: wave-editor keys
    'x', 'd', 'e', 'y', 'p', 'P', 's', 'c', KEY_RIGHT, KEY_LEFT, 'Y', 'X', 'o', '&'};

// Boxes whose geometry exists but which are never pictured; an XOR highlight is
// all they ever show.
inline constexpr int HIDDEN_BOXES[] = {63, 64, 66, 68, 70};

bool is_hidden_box(int i);

// Number boxes used by the layout and its callers.
constexpr int WAVE_BOX_COUNT = 12;
constexpr int FIRST_KEY_BOX = 21;
constexpr int FIRST_SMALL_KEY_BOX = 47;
constexpr int LAST_MAIN_KEY_BOX = 70;
constexpr int S2_GROUP_BOX = 71;
constexpr int EDITOR_GROUP_BOX = 80;

// Key boxes whose light shows a setting, and how many boxes take clicks.
constexpr int BOX_KEY_FREEZE = 31;           // p
constexpr int BOX_KEY_RUN = 32;              // P
constexpr int BOX_KEY_F1 = 35;               // F1..F5 follow; 35 + graphics_mode is lit
constexpr int BOX_KEY_THIRD_SYSTEM = 40;     // T
constexpr int BOX_KEY_FORWARD = 41;          // ">", then "<" and "&"
constexpr int BOX_KEY_BOTH_COMPONENTS = 43;  // &
constexpr int BOX_KEY_UNITS = 48;            // u
constexpr int BOX_KEY_CLOCKS = 51;           // h
constexpr int BOX_KEY_OBSERVER = 52;         // g
constexpr int BOX_KEY_S0 = 57;               // s
constexpr int BOX_KEY_S1 = 58;               // S
constexpr int BOX_KEY_PLANE_WAVE = 65;       // n
constexpr int BOX_KEY_S2 = 75;               // H
constexpr int ACTIVE_BOXES_TWO_SYSTEMS = 70;
constexpr int ACTIVE_BOXES_THREE_SYSTEMS = 75;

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

// Screen corner of box i: its offset plus the offsets of its ancestors. A box
// number outside the table gives (0, 0).
ScreenPoint box_screen_position(const SimulationState& state, int i);
