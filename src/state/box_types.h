// The control panel's shared record types: one Box per rectangle of the panel,
// its captions, and the kinds that decide how a box answers the mouse; the name
// of every box, and the one table that says what each box sends and shows.
// Boxes nest at most two levels through `parent` (-1 for a top-level box).
#pragma once

#include <array>

#include "gfx/gr_types.h"
#include "state/key_codes.h"

constexpr int BOX_COUNT = 95;
constexpr int BOX_LABEL_COUNT = 12;

// How a box answers the mouse.
enum BoxKind : int {
    BOX_GROUP = 0,       // a frame of key boxes and captions; clicks do nothing
    BOX_WAVE = 1,        // wave choice: key sent when the button goes down
    BOX_KEY = 2,         // key sent when the button is released over the box
    BOX_KEY_REPEAT = 3,  // key sent when the button goes down, repeated while held
};

struct BoxLabel {
    char text[20] = {};  // CP437, NUL-terminated
    int x = 0;           // offset from the box's corner, pixels
    int y = 0;
};

struct Box {
    int w = 0;
    int h = 0;
    int x = 0;  // offset from the parent's corner; the screen x of a top-level box
    int y = 0;
    int kind = BOX_GROUP;
    int parent = -1;
    int label_count = 0;
    BoxLabel labels[BOX_LABEL_COUNT];
    GrColor frame_colour = 0;
};

// Every box of the panel by its number. The main grid is 7 columns of 3 boxes,
// numbered down each column; the key boxes follow, group by group.
// clang-format off
enum BoxId : int {
    // 0..11: the wave boxes, one for each wave key of the current set
    WAVE_BOX_0, WAVE_BOX_1, WAVE_BOX_2, WAVE_BOX_3, WAVE_BOX_4, WAVE_BOX_5,
    WAVE_BOX_6, WAVE_BOX_7, WAVE_BOX_8, WAVE_BOX_9, WAVE_BOX_10, WAVE_BOX_11,
    // 12..20: the groups of the main grid
    SPEED_GROUP_BOX,         // v=, c=, b=; the S1 speed keys
    RED_POINT_GROUP_BOX,     // or=; the red point keys, the clock keys
    TIME_STEP_GROUP_BOX,     // dt=; the time step keys, the amplitude keys
    HALF_PERIODS_GROUP_BOX,  // nhp=; the half-period keys, the picture and systems keys
    DELAY_GROUP_BOX,         // dly=; the delay keys, the plane-wave keys
    PAUSE_GROUP_BOX,         // pause, move
    RESET_GROUP_BOX,         // t=0, t=v=or=0
    MODES_GROUP_BOX,         // F1..F5 and T
    COMPONENTS_GROUP_BOX,    // >, <, &, f, F and the exit key
    // 21..34: the key pairs of groups 12..18, upper key first
    BOX_KEY_S1_SPEED_UP, BOX_KEY_S1_SPEED_DOWN,
    BOX_KEY_RED_POINT_RIGHT, BOX_KEY_RED_POINT_LEFT,
    BOX_KEY_LARGER_TIME_STEP, BOX_KEY_SMALLER_TIME_STEP,
    BOX_KEY_MORE_HALF_PERIODS, BOX_KEY_FEWER_HALF_PERIODS,
    BOX_KEY_LONGER_DELAY, BOX_KEY_SHORTER_DELAY,
    BOX_KEY_FREEZE, BOX_KEY_RUN,
    BOX_KEY_LINE_UP_ORIGINS, BOX_KEY_RESET_MOTION,
    // 35..40: group 19, by columns
    BOX_KEY_F1, BOX_KEY_F2, BOX_KEY_F3, BOX_KEY_F4, BOX_KEY_F5, BOX_KEY_THIRD_SYSTEM,
    // 41..46: group 20, by columns
    BOX_KEY_FORWARD, BOX_KEY_BACKWARD, BOX_KEY_BOTH_COMPONENTS,
    BOX_KEY_WAVE_EDITOR, BOX_KEY_WAVE_SET, BOX_KEY_EXIT,
    // 47..52: the small keys of group 13, by columns
    BOX_KEY_CLOCK, BOX_KEY_UNITS, BOX_KEY_CLOCK_SET, BOX_KEY_UNIT_ORIGIN, BOX_KEY_CLOCKS, BOX_KEY_OBSERVER,
    // 53..58: the small keys of group 15
    BOX_KEY_PICTURE_LEFT, BOX_KEY_PICTURE_RIGHT, BOX_KEY_WIDER_AXES, BOX_KEY_NARROWER_AXES,
    BOX_KEY_S0, BOX_KEY_S1,
    // 59..64: the small keys of group 14
    BOX_KEY_SMALLER_X, BOX_KEY_LARGER_X, BOX_KEY_SMALLER_Y, BOX_KEY_LARGER_Y,
    BOX_KEY_HIDDEN_Z, BOX_KEY_HIDDEN_SHIFT_Z,
    // 65..70: the small keys of group 16
    BOX_KEY_PLANE_WAVE, BOX_KEY_HIDDEN_SHIFT_E, BOX_KEY_SMALLER_ANGLE, BOX_KEY_HIDDEN_Q,
    BOX_KEY_LARGER_ANGLE, BOX_KEY_HIDDEN_SHIFT_Q,
    // 71..75: the third system's group and its keys
    S2_GROUP_BOX, BOX_KEY_S2_SPEED_UP, BOX_KEY_S2_SPEED_DOWN, BOX_KEY_COPY_S1_TO_S2, BOX_KEY_S2,
    // 76..79: spare, never laid out
    SPARE_BOX_76, SPARE_BOX_77, SPARE_BOX_78, SPARE_BOX_79,
    // 80..94: the wave editor's group and its keys
    EDITOR_GROUP_BOX,
    BOX_EDITOR_SECOND_DRAWN, BOX_EDITOR_SECOND_COPIED, BOX_EDITOR_EXIT, BOX_EDITOR_DRAWN,
    BOX_EDITOR_PICKED_Y, BOX_EDITOR_PICKED_XY, BOX_EDITOR_SMOOTH, BOX_EDITOR_CANCEL,
    BOX_EDITOR_ROTATE_RIGHT, BOX_EDITOR_ROTATE_LEFT, BOX_EDITOR_WORK_Y, BOX_EDITOR_WORK_X,
    BOX_EDITOR_DONE, BOX_EDITOR_SHOW_XY,
};
// clang-format on
static_assert(BOX_EDITOR_SHOW_XY + 1 == BOX_COUNT);

// Runs of boxes the layout and its callers go through.
constexpr int WAVE_BOX_COUNT = WAVE_BOX_11 + 1;
constexpr int FIRST_KEY_BOX = BOX_KEY_S1_SPEED_UP;
constexpr int FIRST_SMALL_KEY_BOX = BOX_KEY_CLOCK;
constexpr int LAST_MAIN_KEY_BOX = BOX_KEY_HIDDEN_SHIFT_Q;
// The wave editor's keys, and its tools (the right half of its panel).
constexpr int FIRST_EDITOR_KEY_BOX = BOX_EDITOR_SECOND_DRAWN;
constexpr int LAST_EDITOR_KEY_BOX = BOX_EDITOR_SHOW_XY;
constexpr int FIRST_EDITOR_TOOL_BOX = BOX_EDITOR_SMOOTH;
// The last box that takes clicks outside the editor, without and with the third
// system's group.
constexpr int ACTIVE_BOXES_TWO_SYSTEMS = LAST_MAIN_KEY_BOX;
constexpr int ACTIVE_BOXES_THREE_SYSTEMS = BOX_KEY_S2;

// One box: the key a click on it sends (-1: none), the caption of its key
// picture (CP437; nullptr: none), how it answers the mouse, and whether it is
// hidden: laid out but never pictured, an XOR highlight all it ever shows.
struct BoxRow {
    BoxId id;
    int key;
    const char* caption;
    BoxKind kind;
    bool hidden;
};

// The arrows of the captions are the PC font's glyphs 0x1E, 0x1F, 0x10 and 0x11.
inline constexpr BoxRow PANEL_BOXES[BOX_COUNT] = {
    {WAVE_BOX_0, '0', nullptr, BOX_WAVE, false},
    {WAVE_BOX_1, '1', nullptr, BOX_WAVE, false},
    {WAVE_BOX_2, '2', nullptr, BOX_WAVE, false},
    {WAVE_BOX_3, '3', nullptr, BOX_WAVE, false},
    {WAVE_BOX_4, '4', nullptr, BOX_WAVE, false},
    {WAVE_BOX_5, '5', nullptr, BOX_WAVE, false},
    {WAVE_BOX_6, '6', nullptr, BOX_WAVE, false},
    {WAVE_BOX_7, '7', nullptr, BOX_WAVE, false},
    {WAVE_BOX_8, '8', nullptr, BOX_WAVE, false},
    {WAVE_BOX_9, '9', nullptr, BOX_WAVE, false},
    {WAVE_BOX_10, 'a', nullptr, BOX_WAVE, false},
    {WAVE_BOX_11, 'b', nullptr, BOX_WAVE, false},
    {SPEED_GROUP_BOX, -1, nullptr, BOX_GROUP, false},
    {RED_POINT_GROUP_BOX, -1, nullptr, BOX_GROUP, false},
    {TIME_STEP_GROUP_BOX, -1, nullptr, BOX_GROUP, false},
    {HALF_PERIODS_GROUP_BOX, -1, nullptr, BOX_GROUP, false},
    {DELAY_GROUP_BOX, -1, nullptr, BOX_GROUP, false},
    {PAUSE_GROUP_BOX, -1, nullptr, BOX_GROUP, false},
    {RESET_GROUP_BOX, -1, nullptr, BOX_GROUP, false},
    {MODES_GROUP_BOX, -1, nullptr, BOX_GROUP, false},
    {COMPONENTS_GROUP_BOX, -1, nullptr, BOX_GROUP, false},
    {BOX_KEY_S1_SPEED_UP, KEY_UP, "+\x1E", BOX_KEY_REPEAT, false},
    {BOX_KEY_S1_SPEED_DOWN, KEY_DOWN, "-\x1F", BOX_KEY_REPEAT, false},
    {BOX_KEY_RED_POINT_RIGHT, KEY_RIGHT, "+\x10", BOX_KEY_REPEAT, false},
    {BOX_KEY_RED_POINT_LEFT, KEY_LEFT, "-\x11", BOX_KEY_REPEAT, false},
    {BOX_KEY_LARGER_TIME_STEP, 'D', "+D", BOX_KEY_REPEAT, false},
    {BOX_KEY_SMALLER_TIME_STEP, 'd', "-d", BOX_KEY_REPEAT, false},
    {BOX_KEY_MORE_HALF_PERIODS, '+', "++", BOX_KEY, false},
    {BOX_KEY_FEWER_HALF_PERIODS, '-', "--", BOX_KEY, false},
    {BOX_KEY_LONGER_DELAY, 'W', "+W", BOX_KEY_REPEAT, false},
    {BOX_KEY_SHORTER_DELAY, 'w', "-w", BOX_KEY_REPEAT, false},
    {BOX_KEY_FREEZE, 'p', "p", BOX_KEY_REPEAT, false},
    {BOX_KEY_RUN, 'P', "P", BOX_KEY, false},
    {BOX_KEY_LINE_UP_ORIGINS, 'o', "o", BOX_KEY, false},
    {BOX_KEY_RESET_MOTION, 'i', "i", BOX_KEY, false},
    {BOX_KEY_F1, KEY_F1, "F1", BOX_KEY, false},
    {BOX_KEY_F2, KEY_F2, "F2", BOX_KEY, false},
    {BOX_KEY_F3, KEY_F3, "F3", BOX_KEY, false},
    {BOX_KEY_F4, KEY_F4, "F4", BOX_KEY, false},
    {BOX_KEY_F5, KEY_F5, "F5", BOX_KEY, false},
    {BOX_KEY_THIRD_SYSTEM, 'T', "T", BOX_KEY, false},
    {BOX_KEY_FORWARD, '>', " >", BOX_KEY, false},
    {BOX_KEY_BACKWARD, '<', "< ", BOX_KEY, false},
    {BOX_KEY_BOTH_COMPONENTS, '&', "&", BOX_KEY, false},
    {BOX_KEY_WAVE_EDITOR, 'f', "f", BOX_KEY, false},
    {BOX_KEY_WAVE_SET, 'F', "F", BOX_KEY, false},
    {BOX_KEY_EXIT, KEY_ESC, "x", BOX_KEY, false},
    {BOX_KEY_CLOCK, 'k', "k", BOX_KEY, false},
    {BOX_KEY_UNITS, 'u', "u", BOX_KEY, false},
    {BOX_KEY_CLOCK_SET, 'K', "K", BOX_KEY, false},
    {BOX_KEY_UNIT_ORIGIN, 'z', "z", BOX_KEY, false},
    {BOX_KEY_CLOCKS, 'h', "h", BOX_KEY, false},
    {BOX_KEY_OBSERVER, 'g', "g", BOX_KEY, false},
    {BOX_KEY_PICTURE_LEFT, 'r', "r", BOX_KEY_REPEAT, false},
    {BOX_KEY_PICTURE_RIGHT, 'R', "R", BOX_KEY_REPEAT, false},
    {BOX_KEY_WIDER_AXES, 'm', "m", BOX_KEY_REPEAT, false},
    {BOX_KEY_NARROWER_AXES, 'M', "M", BOX_KEY_REPEAT, false},
    {BOX_KEY_S0, 's', "s", BOX_KEY, false},
    {BOX_KEY_S1, 'S', "S", BOX_KEY, false},
    {BOX_KEY_SMALLER_X, 'x', "x", BOX_KEY_REPEAT, false},
    {BOX_KEY_LARGER_X, 'X', "X", BOX_KEY_REPEAT, false},
    {BOX_KEY_SMALLER_Y, 'y', "y", BOX_KEY_REPEAT, false},
    {BOX_KEY_LARGER_Y, 'Y', "Y", BOX_KEY_REPEAT, false},
    {BOX_KEY_HIDDEN_Z, 'z', "z", BOX_KEY_REPEAT, true},
    {BOX_KEY_HIDDEN_SHIFT_Z, 'Z', "Z", BOX_KEY_REPEAT, true},
    {BOX_KEY_PLANE_WAVE, 'n', "n", BOX_KEY, false},
    {BOX_KEY_HIDDEN_SHIFT_E, 'E', "E", BOX_KEY, true},
    {BOX_KEY_SMALLER_ANGLE, 'j', "j", BOX_KEY_REPEAT, false},
    {BOX_KEY_HIDDEN_Q, 'q', "q", BOX_KEY, true},
    {BOX_KEY_LARGER_ANGLE, 'J', "J", BOX_KEY_REPEAT, false},
    {BOX_KEY_HIDDEN_SHIFT_Q, 'Q', "Q", BOX_KEY, true},
    {S2_GROUP_BOX, -1, nullptr, BOX_GROUP, false},
    {BOX_KEY_S2_SPEED_UP, 'V', "+\x1E", BOX_KEY_REPEAT, false},
    {BOX_KEY_S2_SPEED_DOWN, 'v', "-\x1F", BOX_KEY_REPEAT, false},
    {BOX_KEY_COPY_S1_TO_S2, '=', "=", BOX_KEY, false},
    {BOX_KEY_S2, 'H', "H", BOX_KEY, false},
    {SPARE_BOX_76, -1, nullptr, BOX_GROUP, false},
    {SPARE_BOX_77, -1, nullptr, BOX_GROUP, false},
    {SPARE_BOX_78, -1, nullptr, BOX_GROUP, false},
    {SPARE_BOX_79, -1, nullptr, BOX_GROUP, false},
    {EDITOR_GROUP_BOX, -1, nullptr, BOX_GROUP, false},
    {BOX_EDITOR_SECOND_DRAWN, 'x', " x", BOX_KEY, false},
    {BOX_EDITOR_SECOND_COPIED, 'd', " d", BOX_KEY, false},
    {BOX_EDITOR_EXIT, 'e', " E", BOX_KEY, false},
    {BOX_EDITOR_DRAWN, 'y', " y", BOX_KEY, false},
    {BOX_EDITOR_PICKED_Y, 'p', " p", BOX_KEY, false},
    {BOX_EDITOR_PICKED_XY, 'P', " P", BOX_KEY, false},
    {BOX_EDITOR_SMOOTH, 's', " s", BOX_KEY_REPEAT, false},
    {BOX_EDITOR_CANCEL, 'c', " c", BOX_KEY, false},
    {BOX_EDITOR_ROTATE_RIGHT, KEY_RIGHT, "+\x10", BOX_KEY_REPEAT, false},
    {BOX_EDITOR_ROTATE_LEFT, KEY_LEFT, "-\x11", BOX_KEY_REPEAT, false},
    {BOX_EDITOR_WORK_Y, 'Y', " y", BOX_KEY, false},
    {BOX_EDITOR_WORK_X, 'X', " x", BOX_KEY, false},
    {BOX_EDITOR_DONE, 'o', "Ok", BOX_KEY, false},
    {BOX_EDITOR_SHOW_XY, '&', "xy", BOX_KEY, false},
};

constexpr bool rows_in_box_order() {
    for (int i = 0; i < BOX_COUNT; ++i)
        if (PANEL_BOXES[i].id != i) return false;
    return true;
}
static_assert(rows_in_box_order(), "row i of PANEL_BOXES is box i");

// The boxes first..last whose row passes `keep`, in box order.
template <int First, int Last, bool (*Keep)(const BoxRow&)>
constexpr auto boxes_where() {
    constexpr int count = [] {
        int n = 0;
        for (int i = First; i <= Last; ++i) n += Keep(PANEL_BOXES[i]) ? 1 : 0;
        return n;
    }();
    std::array<int, count> boxes{};
    int n = 0;
    for (int i = First; i <= Last; ++i)
        if (Keep(PANEL_BOXES[i])) boxes[n++] = i;
    return boxes;
}

constexpr bool is_hidden_row(const BoxRow& b) { return b.hidden; }
constexpr bool is_repeat_row(const BoxRow& b) { return b.kind == BOX_KEY_REPEAT; }
