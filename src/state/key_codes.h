// Key codes as the program sees them: a printable key is its character code,
// the others are 0x100 plus the PC scan code. The values are the platform's own;
// they are named here for the layers that deal in keys.
#pragma once

#include "platform/platform.h"

constexpr int KEY_NONE = -1;
using platform::KEY_DOWN;
using platform::KEY_ESC;
using platform::KEY_F1;
using platform::KEY_F2;
using platform::KEY_F3;
using platform::KEY_F4;
using platform::KEY_F5;
using platform::KEY_F6;
using platform::KEY_LEFT;
using platform::KEY_PGDN;
using platform::KEY_PGUP;
using platform::KEY_RIGHT;
using platform::KEY_SPACE;
using platform::KEY_UP;
