/*
 * Turns the marks that commands leave in the loop state into drawing. Each flag is cleared as its
 * part is drawn, so a part marked several times in a pass is drawn once. The full step wraps the
 * in-turn step, which can also be run alone and then leaves the marks of the animation, the help
 * text and the exit prompt waiting.
 */
#include "screen/marked_parts.h"

#include "render/frame_renderer.h"
#include "screen/box_drawing.h"
#include "screen/distance_captions.h"
#include "screen/distance_readouts.h"
#include "screen/exit_prompt_text.h"
#include "screen/help_text.h"
#include "screen/panel_copies.h"
#include "screen/readouts.h"
#include "screen/title_panel.h"

void mark_animation(SimulationState& state) { state.loop.animation_to_draw = true; }

void draw_parts_in_turn(SimulationState& state) {
    LoopState& loop = state.loop;
    draw_delay_as_set(state);
    draw_marked_copies(state);
    // Copies go before the remaining lights: what is still in boxes_to_draw was marked after the
    // last copy and must end up on top of it.
    draw_marked_boxes(state);
    // Taken and zeroed before drawing, so a read-out marked meanwhile would wait for the next step
    // instead of being wiped.
    const uint32_t readouts = loop.readouts_in_turn;
    loop.readouts_in_turn = 0;
    draw_readouts(state, readouts);
    if (loop.title_panel_to_draw) {
        loop.title_panel_to_draw = false;
        draw_title_panel(state, state.selection.graphics_mode);
    }
    if (loop.show_captions_to_draw) {
        loop.show_captions_to_draw = false;
        draw_show_captions(state, state.selection.graphics_mode);
    }
    draw_marked_distance_captions(state);
}

void draw_marked_parts(SimulationState& state, FrameValues* frame) {
    LoopState& loop = state.loop;
    // Without frame values the mark stays set, and a later call that has them draws the frame.
    if (loop.animation_to_draw && frame != nullptr) {
        loop.animation_to_draw = false;
        render_frame(state, *frame);
        draw_distance_readouts(state);
    }
    draw_parts_in_turn(state);
    draw_marked_readouts(state);
    if (loop.help_text_to_draw) {
        loop.help_text_to_draw = false;
        draw_help_text(state, state.selection.graphics_mode, 0);
    }
    if (loop.exit_prompt_to_draw) {
        loop.exit_prompt_to_draw = false;
        draw_exit_prompt(state);
    }
}
