// The copies over the panel, queued and drawn in order.
#include "screen/panel_copies.h"

#include "gfx/grx.h"
#include "screen/box_drawing.h"
#include "screen/box_layout.h"
#include "screen/box_position.h"
#include "screen/readouts.h"

namespace {

// The range is inclusive, hence the -1: with an offset of 12 and twelve boxes, waves 12 to 23 are
// drawn.
void draw_wave_thumbnails_dark(SimulationState& s) {
    const int first = s.selection.wave_set_offset;
    draw_wave_thumbnails(s, first, first + WAVE_BOX_COUNT - 1, 0, s.selection.graphics_mode);
}

void draw_copy(SimulationState& s, PanelCopy copy) {
    const ScreenPoint p = box_screen_position(s, S2_GROUP_BOX);
    const Box& g = s.panel.box_table[S2_GROUP_BOX];
    switch (copy) {
        case PanelCopy::S2_GROUP_SHOWN:
            // Both pictures are required before anything is drawn, so the group is never put on
            // without its background having been saved.
            if (!s.screen.s2_group_backup || !s.screen.s2_group_image) return;
            // The save must come before the group is drawn; the other way round the backup would
            // hold the group itself and S2_GROUP_HIDDEN could not take it off. The corners are
            // inclusive, so g.w + 1 columns are copied, the same extent in all three blits.
            GrBitBlt(s.screen.s2_group_backup, 0, 0, GrScreenContext(), p.x, p.y, p.x + g.w, p.y + g.h,
                     GrWRITE);
            GrBitBlt(GrScreenContext(), p.x, p.y, s.screen.s2_group_image, 0, 0, g.w, g.h, GrWRITE);
            return;
        case PanelCopy::S2_GROUP_HIDDEN:
            if (!s.screen.s2_group_backup) return;
            GrBitBlt(GrScreenContext(), p.x, p.y, s.screen.s2_group_backup, 0, 0, g.w, g.h, GrWRITE);
            return;
        case PanelCopy::WAVE_THUMBNAILS: draw_wave_thumbnails_dark(s); return;
        case PanelCopy::WAVE_THUMBNAILS_RELIT: redraw_wave_boxes(s); return;
    }
}

}  // namespace

// Takes over the lights and read-outs marked so far and leaves both sets empty. If a light is
// marked between copies A and B, it travels with B and is drawn after A and before B.
void mark_panel_copy(SimulationState& state, PanelCopy copy) {
    LoopState& loop = state.loop;
    QueuedCopy& queued = loop.copies_to_draw.emplace_back();
    queued.boxes = loop.boxes_to_draw;
    queued.readouts = loop.readouts_in_turn;
    queued.copy = copy;
    loop.boxes_to_draw = {};
    loop.readouts_in_turn = 0;
}

// Within each entry the lights and read-outs come first, because a copy that saves the screen must
// find them already drawn.
void draw_marked_copies(SimulationState& state) {
    for (QueuedCopy& c : state.loop.copies_to_draw) {
        draw_marked_boxes(state, c.boxes);
        draw_readouts(state, c.readouts);
        draw_copy(state, c.copy);
    }
    state.loop.copies_to_draw.clear();
}

void redraw_wave_boxes(SimulationState& state) {
    draw_wave_thumbnails_dark(state);
    // The thumbnails are all drawn dark; a box that is lit must look lit again.
    const int first = state.selection.wave_set_offset;
    // box_state is indexed by the box on the panel, the drawing by wave number: box 3 in a set
    // starting at 12 shows wave 15.
    for (int box = 0; box < WAVE_BOX_COUNT; ++box) {
        if (state.panel.box_state[box]) draw_wave_box(state, first + box, box);
    }
}
