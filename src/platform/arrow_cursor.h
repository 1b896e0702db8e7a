// The mouse cursor's picture: an arrow, filled in the cursor colour and
// outlined in the background colour, hot spot at its tip (0, 0).
// Invariant: the picture is ARROW_CURSOR_W x ARROW_CURSOR_H cells; painting at
// a whole scale s gives (W*s) x (H*s) pixels, so it grows with the window.
#pragma once

#include <cstdint>

#include "platform/platform.h"

namespace platform {

constexpr int ARROW_CURSOR_W = 12;
constexpr int ARROW_CURSOR_H = 19;

// Writes (W*scale) x (H*scale) ARGB8888 pixels, rows packed; outside the arrow transparent.
void paint_arrow_cursor(uint32_t* argb, int scale, Rgb fill, Rgb outline);

}  // namespace platform
