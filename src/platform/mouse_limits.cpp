/*
 * Builds ordered limit rectangles and clamps points to them.
 */
#include "platform/mouse_limits.h"

#include <algorithm>
#include <utility>

namespace platform {

MouseLimits make_mouse_limits(int x1, int y1, int x2, int y2, int pic_w, int pic_h) {
    // Ordering comes before the clamp, which preserves it: in a picture 320 wide, 400 and -5
    // become 0 and 319.
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    if (pic_w > 0 && pic_h > 0) {
        x1 = std::clamp(x1, 0, pic_w - 1);
        x2 = std::clamp(x2, 0, pic_w - 1);
        y1 = std::clamp(y1, 0, pic_h - 1);
        y2 = std::clamp(y2, 0, pic_h - 1);
    }
    return {x1, y1, x2, y2};
}

void clamp_to_limits(const MouseLimits& limits, int& x, int& y) {
    x = std::clamp(x, limits.x1, limits.x2);
    y = std::clamp(y, limits.y1, limits.y2);
}

}  // namespace platform
