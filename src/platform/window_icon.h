// The program's icon, made in code (the program reads no files but its fonts):
// a standing wave on navy. Two opposite phases of a string fixed at both ends
// with three half-waves, light yellow and light cyan, over the string at rest.
// data/org.example.kelpra.svg draws the same picture for the desktop; both use
// the 64 x 64 design grid below, so the two stay twins.
// Invariants: the image is size_px x size_px, opaque, rows top-down, 4 bytes a
// pixel (R, G, B, A); the picture is mirror-symmetric left to right, and top to
// bottom with the two phases' colours swapped; the corners are navy.
#pragma once

#include <cstdint>
#include <vector>

struct SDL_Window;

namespace platform {

constexpr int WINDOW_ICON_SIZE_PX = 64;

// The design grid, in its own units (64 = the icon's side).
constexpr double WINDOW_ICON_GRID = 64.0;
constexpr double WINDOW_ICON_STRING_X0 = 6.0;   // fixed left end
constexpr double WINDOW_ICON_STRING_X1 = 58.0;  // fixed right end
constexpr double WINDOW_ICON_STRING_Y = 32.0;   // the string at rest
constexpr double WINDOW_ICON_AMPLITUDE = 20.0;
constexpr int WINDOW_ICON_HALF_WAVES = 3;

struct IconRgb {
    uint8_t r, g, b;
};
constexpr IconRgb WINDOW_ICON_NAVY = {0, 0, 60};
constexpr IconRgb WINDOW_ICON_REST_COLOUR = {96, 96, 160};
// The two phases have equal channel sums, so the picture's lightness (r + g + b)
// is mirror-symmetric top to bottom even where one phase is painted over the other.
constexpr IconRgb WINDOW_ICON_PHASE_UP_COLOUR = {255, 232, 136};    // outer loops up
constexpr IconRgb WINDOW_ICON_PHASE_DOWN_COLOUR = {152, 216, 255};  // outer loops down

struct IconImage {
    int width_px = 0;
    int height_px = 0;
    std::vector<uint8_t> rgba;
};

// The icon at size_px x size_px (at least 8), anti-aliased.
IconImage make_window_icon(int size_px = WINDOW_ICON_SIZE_PX);

// Gives the window the icon; a failure only leaves the desktop's default icon.
void set_window_icon(SDL_Window* window);

}  // namespace platform
