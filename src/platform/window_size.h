// The window sizes both platforms accept, and the size the real window takes
// for a picture on a display of a given usable area.
//
// Invariants of choose_window_size: a window that is resized never exceeds the
// usable area (when one is known) and is never smaller than 1 x 1; a
// maximised or full-screen window is never resized; the picture's size alone
// decides (same picture size as before: the window stays as the user left it).
#pragma once

#include <string>

namespace platform {

constexpr int MAX_WINDOW_SIDE = 16384;

// Empty when w x h is acceptable, else the message for error().
std::string window_size_problem(int w, int h);

struct WindowExtent {
    int w = 0, h = 0;
};

struct WindowSizeRequest {
    WindowExtent usable;   // room for the window's inside on its display; w or h <= 0: not known
    WindowExtent window;   // its size now (window units, as the pointer's)
    int factor = 1;        // the user's whole factor, in steps of the picture's base factor
    WindowExtent old_pic;  // the picture the window was last sized for (0 x 0: none yet)
    WindowExtent new_pic;
    WindowExtent normal;  // a picture of normal size (picture_base_factor); 0 x 0: none
    bool maximised = false;
    bool full_screen = false;
};

// The whole factor a window opens a picture at, given the size of a picture of
// normal size (the program's start mode; 0 x 0: none): a smaller picture gets the
// factor that brings it closest to that size (320 x 200 for 800 x 600: x 3, 960 x
// 600), so a small mode does not shrink the window to a stamp; every picture of
// normal size or larger, and every picture without a normal size, gets 1.
int picture_base_factor(WindowExtent pic, WindowExtent normal);

// The user's factor of a window of size win showing pic: its largest whole
// factor, counted in steps of the picture's base factor (at least 1).
int user_window_factor(WindowExtent win, WindowExtent pic, WindowExtent normal);

struct WindowSizeChoice {
    WindowExtent size;  // the window's size from now on
    bool resize = false;
};

// New picture, same user factor (times its base factor) while the window still
// fits the usable area; else
// the largest whole factor that fits; if even 1 does not, the largest size of
// the picture's aspect that fits (the picture is then shown reduced).
WindowSizeChoice choose_window_size(const WindowSizeRequest& request);

// The smallest size the user may give the window: the picture at factor 1, or
// the largest size of its aspect inside the usable area when that is smaller.
WindowExtent minimum_window_size(WindowExtent usable, WindowExtent pic);

// Where a window of size w x h with its frame (borders around the inside) goes
// so that frame and all stay within the usable rectangle: (x, y) when it is
// inside already, else moved the least distance. Positions are of the inside.
struct WindowFrame {
    int left = 0, top = 0, right = 0, bottom = 0;
};
void keep_window_on_screen(int usable_x, int usable_y, WindowExtent usable, WindowFrame frame,
                           WindowExtent size, int& x, int& y);

}  // namespace platform
