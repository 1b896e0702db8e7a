// Plain types of the drawing library, shared with code that only holds them
// (the simulation state keeps contexts, colours, fonts and text options).
// No functions here; see grx.h for the operations.
#pragma once

#include <cstdint>

// A palette index of the 8-bit screen format (0..255).
using GrColor = int;

struct GrContext;  // an owning 8-bit palette-indexed pixel buffer (grx.h)
struct GrFont;     // a fixed-pitch bitmap font indexed by CP437 code (grx.h)

enum GrTextDirection { GR_TEXT_RIGHT = 0, GR_TEXT_UP = 1 };
enum GrHAlign { GR_ALIGN_LEFT = 0, GR_ALIGN_CENTER = 1, GR_ALIGN_RIGHT = 2 };
enum GrVAlign { GR_ALIGN_TOP = 0, GR_ALIGN_MIDDLE = 1, GR_ALIGN_BOTTOM = 2 };

struct GrTextOption {
    const GrFont* font = nullptr;
    GrColor fg = 0;
    GrColor bg = 0;  // cell background; GR_NO_BACKGROUND leaves pixels as they are
    GrTextDirection direction = GR_TEXT_RIGHT;
    GrHAlign x_align = GR_ALIGN_LEFT;
    GrVAlign y_align = GR_ALIGN_TOP;
};
constexpr GrColor GR_NO_BACKGROUND = -1;

// Mouse event flag bits.
constexpr int GR_M_MOTION = 0x01;
constexpr int GR_M_LEFT_DOWN = 0x02;
constexpr int GR_M_LEFT_UP = 0x04;
constexpr int GR_M_RIGHT_DOWN = 0x08;
constexpr int GR_M_RIGHT_UP = 0x10;
constexpr int GR_M_MIDDLE_DOWN = 0x20;
constexpr int GR_M_MIDDLE_UP = 0x40;
constexpr int GR_M_KEYPRESS = 0x80;
constexpr int GR_M_EVENT = 0xFF;
// Button bits.
constexpr int GR_M_LEFT = 0x01;
constexpr int GR_M_RIGHT = 0x02;
constexpr int GR_M_MIDDLE = 0x04;

struct GrMouseEvent {
    int flags = 0;
    int x = 0, y = 0;
    int buttons = 0;
    int key = 0;
    int kbstat = 0;
    int dtime = 0;
};
