#include "editor/wave_editor.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "commands/panel_clicks.h"
#include "editor/editor_grid.h"
#include "editor/sample_tables.h"
#include "gfx/gr_font.h"
#include "gfx/grx.h"
#include "screen/box_drawing.h"
#include "screen/box_layout.h"
#include "screen/graphics_mode.h"
#include "state/key_codes.h"

namespace {

// Characters of the count that are painted, padding included.
constexpr int SMOOTHING_CELLS = 4;
constexpr int IDLE_POLL_MS = 2;  // rest between polls that found nothing

// What one run knows of itself: kept in the loop's state between its steps.
using EditorRun = EditorRunState;

struct PanelBox {
    ScreenPoint at;
    int w, h;
};

PanelBox editor_panel(const SimulationState& s) {
    const Box& b = s.panel.box_table[EDITOR_GROUP_BOX];
    return {box_screen_position(s, EDITOR_GROUP_BOX), b.w, b.h};
}

// Both prompts start where the transverse one stands centred; a prompt's
// blanks (erase) take its place, on the same background, when its drawing ends.
void draw_prompt(const SimulationState& s, EditorPrompt which, bool erase) {
    GrTextOption opt = s.screen.panel_text;
    opt.bg = s.colours.background;
    const std::string_view first = editor_prompt(EditorPrompt::TRANSVERSE);
    const std::string_view prompt = editor_prompt(which);
    const std::string blanks(prompt.size(), ' ');
    const std::string_view shown = erase ? std::string_view(blanks) : prompt;
    const int first_width = GrFontStringWidth(opt.font, first.data(), static_cast<int>(first.size()));
    GrSetContext(nullptr);
    GrDrawString(shown.data(), static_cast<int>(shown.size()), (s.area.anim_width - first_width) / 2, 0,
                 &opt);
}

void write_prompt(const SimulationState& s, EditorPrompt which) { draw_prompt(s, which, false); }
void erase_prompt(const SimulationState& s, EditorPrompt which) { draw_prompt(s, which, true); }

void write_count(const SimulationState& s, const EditorRun& run, int count) {
    const PanelBox p = editor_panel(s);
    const BoxLabel& label = s.panel.box_table[EDITOR_GROUP_BOX].labels[EDITOR_SMOOTHING_LABEL];
    char text[32];
    std::snprintf(text, sizeof text, "%d      ", count);
    GrTextOption opt = s.screen.panel_text;
    opt.bg = run.saved_background;
    GrSetContext(nullptr);
    GrDrawString(text, SMOOTHING_CELLS, p.at.x + label.x, p.at.y + label.y, &opt);
}

// The panel as first shown: no light, frame or number.
void restore_panel(SimulationState& s) {
    const PanelBox p = editor_panel(s);
    GrSetContext(nullptr);
    if (s.screen.editor_group_image)
        GrBitBlt(nullptr, p.at.x, p.at.y, s.screen.editor_group_image, 0, 0, p.w - 1, p.h - 1, GrWRITE);
    for (int i = EDITOR_GROUP_BOX; i <= LAST_EDITOR_KEY_BOX; ++i) s.panel.box_state[i] = 0;
}

void light(SimulationState& s, int box) { toggle_box(s, box); }

// e and y, and the pick-up keys when a wave is marked (P only for a marked wave
// with a longitudinal part).
void offer_start(SimulationState& s) {
    const PanelBox p = editor_panel(s);
    const Box* b = s.panel.box_table;
    int bottom = p.at.y + b[BOX_EDITOR_DRAWN].y + b[BOX_EDITOR_DRAWN].h + 1;
    int last = BOX_EDITOR_DRAWN;
    const int m = s.panel.marked_wave;
    if (m >= 0 && m < SELECTABLE_PROFILES) {
        const int companion = !s.panel.marked_wave_built ? s.profiles.builtin_partner_index[m]
                                                         : s.profiles.built_partner_index[m];
        if (companion == ZERO_PROFILE_SLOT) {
            bottom = p.at.y + b[BOX_EDITOR_PICKED_Y].y + b[BOX_EDITOR_PICKED_Y].h + 2;
            last = BOX_EDITOR_PICKED_Y;
        } else {
            bottom = p.at.y + p.h - 2;
            last = BOX_EDITOR_PICKED_XY;
        }
    }
    offer_editor_boxes(s, p.at.x, p.at.y + b[BOX_EDITOR_EXIT].y - 2, p.at.x + p.w / 2, bottom,
                       BOX_EDITOR_EXIT, last);
}

void light_first_wave_box(SimulationState& s, const EditorRun& run) {
    light(s, run.y_was_drawn ? BOX_EDITOR_DRAWN : BOX_EDITOR_PICKED_Y);
}

int worked_slot(const SimulationState& s, const EditorRun& run) {
    return s.selection.wave + (run.editing_x ? SELECTABLE_PROFILES : 0);
}

int& worked_count(SimulationState& s, const EditorRun& run) {
    return run.editing_x ? s.editor.x_smoothing_count : s.editor.y_smoothing_count;
}

void redraw_grid(SimulationState& s, const EditorRun& run) {
    draw_editor_grid(s, s.editor.drawn_length, run.x_drawn, run.show_xy);
}

// ---- the commands

void finish_with_mark(SimulationState& s, EditorRun& run) {
    s.editor.last_built_wave = s.selection.wave;
    s.panel.marked_wave = s.selection.wave;
    s.panel.marked_wave_built = true;
    run.exit_requested = true;
}

// ESC, in every stage: the editor is left as its Exit box leaves it, a finished
// transverse wave staying in its slot with the star (o does the same once the
// longitudinal wave exists, where Exit is no longer offered).
void cmd_leave(SimulationState& s, EditorRun& run) {
    if (run.y_drawn)
        finish_with_mark(s, run);
    else
        run.exit_requested = true;
}

// The end of a transverse tracing: the slot holds the new wave, or is as it was.
void after_transverse(SimulationState& s, EditorRun& run, const TraceEnd& end) {
    erase_prompt(s, EditorPrompt::TRANSVERSE);
    switch (end.result) {
        case TraceResult::TRACE_CLOSED: run.exit_requested = true; return;
        case TraceResult::TRACE_NO_POINT:
            if (end.escape) {
                cmd_leave(s, run);
                return;
            }
            // Nothing was drawn: back to the start, with the slot as it was.
            restore_panel(s);
            offer_start(s);
            draw_editor_grid(s, 0, false, false);
            return;
        case TraceResult::TRACE_BUILT: break;
    }
    s.editor.y_smoothing_count = 0;
    light(s, BOX_EDITOR_WORK_Y);
    run.y_drawn = true;
    run.y_was_drawn = true;
    if (end.escape) cmd_leave(s, run);
}

void after_longitudinal(SimulationState& s, EditorRun& run, const TraceEnd& end) {
    erase_prompt(s, EditorPrompt::LONGITUDINAL);
    if (end.escape) {
        cmd_leave(s, run);
        return;
    }
    if (end.result != TraceResult::TRACE_BUILT) {
        run.exit_requested = true;
        return;
    }
    s.editor.x_smoothing_count = 0;
    light(s, BOX_EDITOR_WORK_X);
    run.x_drawn = true;
    run.editing_x = true;
}

// A tracing ended (or could not start): its command goes on from there.
void after_tracing(SimulationState& s, EditorRun& run, int which, const TraceEnd& end) {
    if (which == 0)
        after_transverse(s, run, end);
    else
        after_longitudinal(s, run, end);
}

void trace(SimulationState& s, EditorRun& run, int which) {
    if (!start_tracing(s, which)) after_tracing(s, run, which, TraceEnd{});
}

void cmd_draw_transverse(SimulationState& s, EditorRun& run) {
    restore_panel(s);
    light(s, BOX_EDITOR_DRAWN);
    draw_editor_grid(s, 0, false, false);
    write_prompt(s, EditorPrompt::TRANSVERSE);
    trace(s, run, 0);
}

void cmd_draw_longitudinal(SimulationState& s, EditorRun& run) {
    if (!run.y_drawn) return;
    restore_panel(s);
    light_first_wave_box(s, run);
    light(s, BOX_EDITOR_SECOND_DRAWN);
    draw_editor_grid(s, s.editor.drawn_length, false, false);
    write_prompt(s, EditorPrompt::LONGITUDINAL);
    trace(s, run, 1);
}

void cmd_copy_transverse(SimulationState& s, EditorRun& run) {
    if (!run.y_drawn) return;
    restore_panel(s);
    light_first_wave_box(s, run);
    light(s, BOX_EDITOR_SECOND_COPIED);
    copy_transverse_to_longitudinal(s, s.selection.wave);
    run.x_drawn = true;
    run.editing_x = true;
    light(s, BOX_EDITOR_WORK_X);
    offer_editor_tools(s);
    draw_editor_grid(s, s.editor.drawn_length, true, run.show_xy);
    s.editor.x_smoothing_count = s.editor.y_smoothing_count;
    write_count(s, run, s.editor.y_smoothing_count);
}

void pick_up(SimulationState& s, EditorRun& run, bool both) {
    restore_panel(s);
    if (!pick_up_marked_wave(s, s.selection.wave, both)) {
        offer_start(s);
        return;
    }
    light(s, both ? BOX_EDITOR_PICKED_XY : BOX_EDITOR_PICKED_Y);
    light(s, BOX_EDITOR_WORK_Y);
    offer_editor_tools(s);
    draw_editor_grid(s, s.editor.drawn_length, both, run.show_xy);
    write_count(s, run, s.editor.y_smoothing_count);
    run.y_drawn = true;
    run.x_drawn = both;
    run.editing_x = false;
}
void cmd_pick_up_y(SimulationState& s, EditorRun& run) { pick_up(s, run, false); }
void cmd_pick_up_xy(SimulationState& s, EditorRun& run) { pick_up(s, run, true); }

// The tools work on the worked wave; they have nothing to work on before it exists.
bool worked_wave_exists(const EditorRun& run) { return run.editing_x ? run.x_drawn : run.y_drawn; }

void cmd_smooth(SimulationState& s, EditorRun& run) {
    if (!worked_wave_exists(run)) return;
    smooth_samples(s.profiles.built_samples[worked_slot(s, run)],
                   run.editing_x ? s.editor.x_points : s.editor.y_points, s.editor.drawn_length);
    const int count = ++worked_count(s, run);
    redraw_grid(s, run);
    write_count(s, run, count);
}

void cmd_cancel(SimulationState& s, EditorRun& run) {
    if (!worked_wave_exists(run)) return;
    const std::vector<double>& saved = run.editing_x ? s.editor.x_saved_samples : s.editor.y_saved_samples;
    std::vector<double>& table = s.profiles.built_samples[worked_slot(s, run)];
    const size_t n = static_cast<size_t>(s.editor.drawn_length) + 1;
    for (size_t i = 0; i < n && i < saved.size() && i < table.size(); ++i) table[i] = saved[i];
    worked_count(s, run) = 0;
    redraw_grid(s, run);
    write_count(s, run, 0);
}

void rotate(SimulationState& s, EditorRun& run, bool right) {
    if (!worked_wave_exists(run)) return;
    rotate_samples(s.profiles.built_samples[worked_slot(s, run)], s.editor.drawn_length, right);
    redraw_grid(s, run);
}
void cmd_rotate_right(SimulationState& s, EditorRun& run) { rotate(s, run, true); }
void cmd_rotate_left(SimulationState& s, EditorRun& run) { rotate(s, run, false); }

void cmd_work_on_y(SimulationState& s, EditorRun& run) {
    if (!run.editing_x) return;
    run.editing_x = false;
    toggle_box(s, BOX_EDITOR_WORK_X);
    toggle_box(s, BOX_EDITOR_WORK_Y);
    write_count(s, run, s.editor.y_smoothing_count);
}

void cmd_work_on_x(SimulationState& s, EditorRun& run) {
    if (!run.x_drawn || run.editing_x) return;
    run.editing_x = true;
    toggle_box(s, BOX_EDITOR_WORK_X);
    toggle_box(s, BOX_EDITOR_WORK_Y);
    write_count(s, run, s.editor.x_smoothing_count);
}

// Needs both waves; the flag outlives the command, so later redraws by the tools keep the chosen
// view.
void cmd_show_xy(SimulationState& s, EditorRun& run) {
    if (!run.y_drawn || !run.x_drawn) return;
    run.show_xy = !run.show_xy;
    toggle_box(s, BOX_EDITOR_SHOW_XY);
    redraw_grid(s, run);
}

void cmd_done(SimulationState& s, EditorRun& run) {
    if (run.x_drawn) {
        finish_with_mark(s, run);
        return;
    }
    // Without a longitudinal wave: draw one, copy the transverse one, or leave.
    const PanelBox p = editor_panel(s);
    const Box& exit_box = s.panel.box_table[BOX_EDITOR_EXIT];
    const int x1 = p.at.x, y1 = p.at.y, x2 = p.at.x + p.w / 2, y2 = p.at.y + exit_box.y + exit_box.h + 2;
    restore_panel(s);
    light_first_wave_box(s, run);
    light(s, BOX_EDITOR_WORK_Y);
    offer_editor_boxes(s, x1, y1, x2, y2, BOX_EDITOR_SECOND_DRAWN, BOX_EDITOR_EXIT);
}

// With both waves present neither branch applies and the key does nothing; o ends the run then.
void cmd_exit(SimulationState& s, EditorRun& run) {
    if (run.y_drawn && !run.x_drawn)
        finish_with_mark(s, run);
    else if (!run.y_drawn && !run.x_drawn)
        run.exit_requested = true;
}

struct EditorCommand {
    int key;
    void (*run)(SimulationState& s, EditorRun& run);
};

constexpr EditorCommand EDITOR_COMMANDS[] = {
    {'y', cmd_draw_transverse},
    {'x', cmd_draw_longitudinal},
    {'d', cmd_copy_transverse},
    {'p', cmd_pick_up_y},
    {'P', cmd_pick_up_xy},
    {'s', cmd_smooth},
    {'c', cmd_cancel},
    {'Y', cmd_work_on_y},
    {'X', cmd_work_on_x},
    {'&', cmd_show_xy},
    {KEY_RIGHT, cmd_rotate_right},
    {KEY_LEFT, cmd_rotate_left},
    {'o', cmd_done},
    {'e', cmd_exit},
    {KEY_ESC, cmd_leave},  // typed, not a box
};

// A typed key counts as a click on the box that shows it, while that box is
// offered; ESC counts in every stage.
int typed_key(const SimulationState& s, int key) {
    if (key == KEY_ESC) return key;
    for (int i = s.editor.first_box; i <= s.editor.last_box; ++i)
        if (i >= 0 && i < BOX_COUNT && BOX_KEY_MAP[i] == key) return key;
    return -1;
}

// A key without an entry is ignored.
void run_command(SimulationState& s, EditorRun& run, int key) {
    for (const EditorCommand& c : EDITOR_COMMANDS)
        if (c.key == key) {
            c.run(s, run);
            return;
        }
}

// A press that began on the main panel is not carried into the editor (its box
// gets its look back), nor a press on the editor's boxes out of it.
void forget_held_press(SimulationState& s) {
    const int box = s.input.pressed_box;
    if (box >= 0 && box < BOX_COUNT) {
        const int kind = s.panel.box_table[box].kind;
        if (box < EDITOR_GROUP_BOX && (kind == BOX_KEY || kind == BOX_KEY_REPEAT)) toggle_box(s, box);
    }
    s.input.pressed_box = -1;
    s.input.repeat_started = false;
}

// Leaving: the control panel as it was, and its mouse limits.
void leave_editor(SimulationState& s) {
    const PanelBox p = editor_panel(s);
    forget_held_press(s);
    s.editor.first_box = FIRST_EDITOR_KEY_BOX;
    s.editor.last_box = LAST_EDITOR_KEY_BOX;
    GrSetContext(nullptr);
    GrBitBlt(nullptr, p.at.x, p.at.y, s.screen.editor_group_backup, 0, 0, p.w - 1, p.h - 1, GrWRITE);
    confine_mouse_to_panel(s, s.loop.editor.mode);
    s.editor.open = false;
    s.editor.drawing = 0;
    s.loop.mode = LoopMode::ANIMATION;
}

// The pen's step while it traces; its command goes on once the tracing ends.
ModeStep tracing_step(SimulationState& s, EditorRun& run) {
    const int which = s.editor.drawing - 1;
    TraceEnd end;
    int rest_ms = 0;
    if (!trace_step(s, end, rest_ms)) return {rest_ms};
    after_tracing(s, run, which, end);
    if (run.exit_requested) leave_editor(s);
    return {rest_ms};
}

}  // namespace

bool open_wave_editor_run(SimulationState& s, int mode) {
    if (mode == 0 || !s.screen.editor_group_image || !s.screen.editor_group_backup || !s.screen.anim_buffer)
        return false;
    EditorRun& run = s.loop.editor;
    run = EditorRun{};
    run.mode = mode;
    run.saved_background = s.screen.panel_text.bg;
    forget_held_press(s);
    s.editor.open = true;
    s.loop.mode = LoopMode::WAVE_EDITOR;

    const PanelBox p = editor_panel(s);
    GrBitBlt(s.screen.editor_group_backup, 0, 0, GrScreenContext(), p.at.x, p.at.y, p.at.x + p.w - 1,
             p.at.y + p.h - 1, GrWRITE);
    restore_panel(s);
    offer_start(s);
    draw_editor_grid(s, 0, false, false);
    return true;
}

ModeStep wave_editor_step(SimulationState& s) {
    EditorRun& run = s.loop.editor;
    if (s.editor.drawing != 0) return tracing_step(s, run);
    if (run.exit_requested || gfx_close_requested() != 0) {
        leave_editor(s);
        return {};
    }
    GrMouseGetEventT(GR_M_EVENT, &s.input.mouse_event, 0);
    int key = click_to_key(s, s.editor.first_box, s.editor.last_box);
    // The editor's own keys light at once, before the command they stand for.
    draw_marked_boxes(s);
    if (key < 0 && (s.input.mouse_event.flags & GR_M_KEYPRESS)) key = typed_key(s, s.input.mouse_event.key);
    if (key < 0) return {s.input.mouse_event.flags == 0 ? IDLE_POLL_MS : 0};
    run_command(s, run, key);
    // A command that ends the run (not one that starts the pen) leaves at once.
    if (s.editor.drawing == 0 && run.exit_requested) leave_editor(s);
    return {0};
}

bool wave_editor_polls_next(const SimulationState& s) {
    return s.editor.drawing == 0 || tracing_polls_next(s);
}
