#include "screen/marked_parts.h"

#include "screen/box_drawing.h"
#include "screen/readouts.h"

void draw_marked_parts(SimulationState& state) {
    draw_marked_boxes(state);
    draw_marked_readouts(state);
}
