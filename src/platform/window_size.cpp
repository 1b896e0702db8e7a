/*
 * Works out a window's size and position from plain integer extents; no state is kept between
 * calls. choose_window_size multiplies the user's factor by picture_base_factor and
 * user_window_factor divides by the same base, so both must go on using one rule for the factor to
 * carry over between picture sizes. An extent with a side of zero or less counts as unknown, and
 * each caller of known() has its own fallback for it.
 */
#include "platform/window_size.h"

#include <algorithm>
#include <cstdlib>

#include "platform/picture_fit.h"

namespace platform {

namespace {

bool known(WindowExtent e) { return e.w > 0 && e.h > 0; }

bool fits(WindowExtent size, WindowExtent room) { return size.w <= room.w && size.h <= room.h; }

}  // namespace

std::string window_size_problem(int w, int h) {
    if (w >= 1 && h >= 1 && w <= MAX_WINDOW_SIDE && h <= MAX_WINDOW_SIDE) return {};
    return "kelpra: bad window size " + std::to_string(w) + "x" + std::to_string(h);
}

int picture_base_factor(WindowExtent pic, WindowExtent normal) {
    if (!known(pic) || !known(normal)) return 1;
    // Nearest in the sum of the two sides' distances; a tie keeps the smaller factor.
    const auto distance = [&](int f) {
        return std::abs(pic.w * f - normal.w) + std::abs(pic.h * f - normal.h);
    };
    int best = 1;
    // With a normal size of 800 x 600, a 320 x 240 picture is 280 away at both 2 and 3, so the
    // strict comparison leaves 2.
    for (int f = 2; pic.w * f <= 2 * normal.w && pic.h * f <= 2 * normal.h; ++f)
        if (distance(f) < distance(best)) best = f;
    return best;
}

int user_window_factor(WindowExtent win, WindowExtent pic, WindowExtent normal) {
    if (!known(pic)) return 1;
    // The division rounds down: 320 x 200 in 1600 x 1000 has whole factor 5 and base 3, giving 1.
    return std::max(1, largest_whole_factor(win.w, win.h, pic.w, pic.h) / picture_base_factor(pic, normal));
}

WindowSizeChoice choose_window_size(const WindowSizeRequest& request) {
    const WindowExtent pic = request.new_pic;
    WindowSizeChoice keep{request.window, false};
    if (request.maximised || request.full_screen || !known(pic)) return keep;
    if (request.old_pic.w == pic.w && request.old_pic.h == pic.h) return keep;
    const int factor = std::max(1, request.factor) * picture_base_factor(pic, request.normal);
    const WindowExtent at_factor{pic.w * factor, pic.h * factor};
    if (!known(request.usable) || fits(at_factor, request.usable)) return {at_factor, true};
    // The base factor no longer counts here: 1920 x 1200 wanted in 1900 x 1000 becomes 1600 x 1000
    // for a 320 x 200 picture.
    const int whole = largest_whole_factor(request.usable.w, request.usable.h, pic.w, pic.h);
    if (whole >= 1) return {{pic.w * whole, pic.h * whole}, true};
    WindowExtent reduced;
    fit_aspect(request.usable.w, request.usable.h, pic.w, pic.h, reduced.w, reduced.h);
    return {reduced, true};
}

WindowExtent minimum_window_size(WindowExtent usable, WindowExtent pic) {
    if (!known(pic)) return {1, 1};
    if (!known(usable) || fits(pic, usable)) return pic;
    WindowExtent reduced;
    fit_aspect(usable.w, usable.h, pic.w, pic.h, reduced.w, reduced.h);
    return reduced;
}

void keep_window_on_screen(int usable_x, int usable_y, WindowExtent usable, WindowFrame frame,
                           WindowExtent size, int& x, int& y) {
    if (!known(usable)) return;
    const auto axis = [](int pos, int before, int len, int after, int room_pos, int room_len) {
        const int lowest = room_pos + before;                   // frame's near edge on the room's
        const int highest = room_pos + room_len - after - len;  // frame's far edge on the room's
        // In a room of 0 to 1000 with borders of 8, a length of 500 at 700 moves to 492.
        if (pos + len + after > room_pos + room_len) pos = highest;
        return std::max(pos, lowest);  // a window too big for the room keeps its near edge in view
    };
    x = axis(x, frame.left, size.w, frame.right, usable_x, usable.w);
    y = axis(y, frame.top, size.h, frame.bottom, usable_y, usable.h);
}

}  // namespace platform
