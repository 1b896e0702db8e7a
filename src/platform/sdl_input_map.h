// What SDL's key, modifier and button values mean to us. Pure functions over
// SDL's numbers (taken as plain integers, so this header needs no SDL).
//
// The key-down rule: printable keys arrive as text input (layout-aware), so a
// key-down reports a key only for the non-printable keys of the table in
// sdl_input_map.cpp; every other key-down is left to the text that follows it
// (or to nothing), which is how each press is reported exactly once.
#pragma once

#include <cstdint>

namespace platform {

constexpr int NO_KEY = -1;

// The key code a key-down of this SDL keycode reports, or NO_KEY.
int key_from_keydown(int32_t sdl_keycode);

// Our kbstat bits (KBSTAT_*) for an SDL modifier state.
int kbstat_from_sdl_mod(uint16_t sdl_mod);

// Our BUTTON_* bit for an SDL mouse button number, or 0 for buttons we ignore.
int button_from_sdl(uint8_t sdl_button);

}  // namespace platform
