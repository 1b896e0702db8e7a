#include "screen/box_position.h"

ScreenPoint box_screen_position(const SimulationState& state, int i) {
    ScreenPoint p{};
    // The panel nests two levels; the bound only guards a corrupted parent chain.
    for (int depth = 0; depth < BOX_COUNT && i >= 0 && i < BOX_COUNT; ++depth) {
        const Box& b = state.panel.box_table[i];
        p.x += b.x;
        p.y += b.y;
        i = b.parent;
    }
    return p;
}
