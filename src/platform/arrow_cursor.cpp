/*
 * Paints the mouse arrow from a character grid into a caller's ARGB buffer, enlarging each cell to
 * a square of scale by scale pixels. The grid's row widths are checked at compile time, so the
 * painting loop indexes it without tests.
 */
#include "platform/arrow_cursor.h"

#include <string_view>

namespace platform {

namespace {

// 'X' outline, 'o' fill, '.' transparent.
constexpr std::string_view ARROW_ROWS[ARROW_CURSOR_H] = {
    "X...........",  //
    "XX..........",  //
    "XoX.........",  //
    "XooX........",  //
    "XoooX.......",  //
    "XooooX......",  //
    "XoooooX.....",  //
    "XooooooX....",  //
    "XoooooooX...",  //
    "XooooooooX..",  //
    "XoooooooooX.",  //
    "XooooooXXXXX",  //
    "XoooXooX....",  //
    "XooXXooX....",  //
    "XoX..XooX...",  //
    "XX...XooX...",  //
    "X.....XooX..",  //
    "......XooX..",  //
    ".......XX...",  //
};

constexpr bool rows_have_width() {
    for (std::string_view row : ARROW_ROWS)
        if (row.size() != ARROW_CURSOR_W) return false;
    return true;
}
static_assert(rows_have_width(), "every cursor row must be ARROW_CURSOR_W cells");

uint32_t argb(Rgb c) { return 0xFF000000u | (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | uint32_t{c.b}; }

}  // namespace

// The buffer must hold all the scaled pixels: 24 x 38 = 912 at scale 2.
void paint_arrow_cursor(uint32_t* out, int scale, Rgb fill, Rgb outline) {
    const int width = ARROW_CURSOR_W * scale;
    for (int y = 0; y < ARROW_CURSOR_H * scale; ++y) {
        for (int x = 0; x < width; ++x) {
            // Integer division repeats cells: at scale 3, pixel (4, 7) shows column 1 of row 2, an
            // 'o'.
            const char cell = ARROW_ROWS[y / scale][x / scale];
            out[y * width + x] = cell == 'X' ? argb(outline) : cell == 'o' ? argb(fill) : 0u;
        }
    }
}

}  // namespace platform
