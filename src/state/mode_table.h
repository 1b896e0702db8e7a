// The five graphics modes: window size, animation-area height, main box size,
// amplitude factors, time-step scale and window title. Constant data.
#pragma once

constexpr int GRAPHICS_MODE_COUNT = 5;

struct ModeTableRow {
    int width;
    int height;
    int anim_height;  // H: top of the panel
    int bits_per_pixel;
    int box_width;
    int box_height;
    double amp_x_mode_factor;
    double amp_y_mode_factor;
    double mode_time_scale;
    const char* title;
};

inline constexpr ModeTableRow MODE_TABLE[GRAPHICS_MODE_COUNT] = {
    {320, 200, 165, 8, 35, 5, 0.33, 0.33, 1.5, "KELP. 7.2.4b ZT 320x200"},
    {640, 480, 335, 8, 89, 42, 0.5, 0.5, 2.0, "KELPRA 7.2.4b ZT 640x480-0"},
    {640, 480, 288, 8, 89, 42, 0.5, 0.5, 2.0, "KELPRA 7.2.4b ZT 640x480-1"},
    {1024, 768, 392, 8, 100, 50, 0.5, 0.5, 3.0, "KELPRA 7.2.4b ZT 1024x768"},
    {800, 600, 392, 8, 89, 42, 0.5, 0.5, 3.0, "KELPRA 7.2.4b ZT 800x600"},
};

// The start mode; its window size is the normal one, towards which a smaller
// mode's window is enlarged by a whole factor.
constexpr int NORMAL_GRAPHICS_MODE = 4;

// Caption of the window before the first mode is set.
inline constexpr const char* INITIAL_WINDOW_TITLE = "KELPRA Z.T.";
