#include "screen/marked_parts.h"

#include "screen/box_drawing.h"
#include "screen/help_text.h"
#include "screen/readouts.h"

void draw_marked_parts(SimulationState& state) {
    draw_marked_boxes(state);
    draw_marked_readouts(state);
    if (state.loop.help_text_to_draw) {
        state.loop.help_text_to_draw = false;
        draw_help_text(state, state.selection.graphics_mode, 0);
    }
}
