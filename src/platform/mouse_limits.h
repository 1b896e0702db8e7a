// The rectangle the program reads pointer positions within, and the clamp both
// platforms apply to every reported position (the desktop pointer itself is free).
// Invariants: x1 <= x2 and y1 <= y2; when a picture size is known the rectangle
// lies inside the picture, so a clamped position is always a picture pixel.
#pragma once

namespace platform {

struct MouseLimits {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // inclusive picture coordinates
};

// Orders the corners and keeps them inside a pic_w x pic_h picture (no picture
// bound when pic_w or pic_h is not positive).
MouseLimits make_mouse_limits(int x1, int y1, int x2, int y2, int pic_w, int pic_h);

// Moves (x, y) to the nearest point of the limits.
void clamp_to_limits(const MouseLimits& limits, int& x, int& y);

}  // namespace platform
