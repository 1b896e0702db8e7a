// The control panel's shared record types: one Box per rectangle of the panel,
// its captions, and the kinds that decide how a box answers the mouse.
// Boxes nest at most two levels through `parent` (-1 for a top-level box).
#pragma once

#include "gfx/gr_types.h"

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
