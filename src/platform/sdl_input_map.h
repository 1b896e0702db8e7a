// What SDL's key, modifier and button values mean to us. Pure functions over
// SDL's numbers (taken as plain integers, so this header needs no SDL).
//
// The key-down rule: printable keys arrive as text input (layout-aware), so a
// key-down reports a key only for the non-printable keys of the tables in
// sdl_input_map.cpp; every other key-down is left to the text that follows it
// (or to nothing), which is how each press is reported exactly once.
//
// The keypad: while it types digits (NumLock on, no Shift) its digit keys are
// left to their text like any printable key. Otherwise they are the arrow and
// page keys they are labelled with (keypad 8 is Up, 3 is PgDn); keys we have no
// code for (Home, End, Insert, Delete, the middle key) report nothing. In that
// state the text some of them still send ('.' from the keypad's Delete on X) is
// dropped, so a keypad key is never both a key and a character. +, -, *, / come
// as text in both states; keypad Enter is Return.
#pragma once

#include <cstdint>

namespace platform {

constexpr int NO_KEY = -1;

// The key code a key-down of this SDL keycode with this SDL modifier state
// reports, or NO_KEY.
int key_from_keydown(int32_t sdl_keycode, uint16_t sdl_mod);

// Whether the text input that follows this key-down is to be dropped (a keypad
// key that is not typing digits).
bool keydown_drops_text(int32_t sdl_keycode, uint16_t sdl_mod);

// Our kbstat bits (KBSTAT_*) for an SDL modifier state.
int kbstat_from_sdl_mod(uint16_t sdl_mod);

// Our BUTTON_* bit for an SDL mouse button number, or 0 for buttons we ignore.
int button_from_sdl(uint8_t sdl_button);

}  // namespace platform
