// Key codes as the program sees them: a printable key is its character code,
// the others are 0x100 plus the PC scan code. Kept beside the state so that the
// layers above the drawing library can name keys without depending on the
// platform; the values equal the platform's own KEY_* constants.
#pragma once

constexpr int KEY_NONE = -1;
constexpr int KEY_ESC = 27;
constexpr int KEY_SPACE = 32;
constexpr int KEY_F1 = 0x13B;
constexpr int KEY_F2 = 0x13C;
constexpr int KEY_F3 = 0x13D;
constexpr int KEY_F4 = 0x13E;
constexpr int KEY_F5 = 0x13F;
constexpr int KEY_UP = 0x148;
constexpr int KEY_PGUP = 0x149;
constexpr int KEY_LEFT = 0x14B;
constexpr int KEY_RIGHT = 0x14D;
constexpr int KEY_DOWN = 0x150;
constexpr int KEY_PGDN = 0x151;
