#include "commands/panel_clicks.h"

#include <cstdint>

#include "commands/show_commands.h"
#include "gfx/grx.h"
#include "screen/box_drawing.h"
#include "screen/box_layout.h"
#include "screen/panel_copies.h"

namespace {

// Understood by the click handler though no box of the layout has it: its key is
// sent at the press and at every call while the button is held.
constexpr int BOX_KIND_CONTINUOUS = 4;

// A 64-bit microsecond count from the platform's process clock.
int64_t now_us() { return static_cast<int64_t>(gfx_clock_ms()) * 1000; }

bool is_box(int i) { return i >= 0 && i < BOX_COUNT; }

int box_key(int i) { return is_box(i) ? BOX_KEY_MAP[i] : -1; }

bool pointer_on(const SimulationState& s, int box) { return find_box_at_mouse(s, box, box) == box; }

// The press on `box` ends without a key; key boxes get their look back.
int forget_press(SimulationState& s) {
    const int box = s.input.pressed_box;
    s.input.pressed_box = -1;
    const int kind = s.panel.box_table[box].kind;
    if (kind == BOX_KEY || kind == BOX_KEY_REPEAT) mark_box(s, box);
    return -1;
}

int on_press(SimulationState& s, int hit) {
    s.input.pressed_box = hit;
    switch (s.panel.box_table[hit].kind) {
        case BOX_WAVE:
        case BOX_KIND_CONTINUOUS: return box_key(hit);
        case BOX_KEY: mark_box(s, hit); return -1;
        case BOX_KEY_REPEAT:
            mark_box(s, hit);
            s.input.repeat_started = false;
            s.input.press_time_us = now_us();
            return box_key(hit);
        default: return -1;
    }
}

int on_hold(SimulationState& s, int hit) {
    // A press that began outside every box takes no box it moves onto.
    if (hit != s.input.pressed_box) return -1;
    switch (s.panel.box_table[hit].kind) {
        case BOX_KEY_REPEAT: {
            const int64_t now = now_us();
            const int64_t wait = s.input.repeat_started ? REPEAT_INTERVAL_US : REPEAT_DELAY_US;
            if (now - s.input.press_time_us < wait) return -1;
            s.input.repeat_started = true;
            s.input.press_time_us = now;
            return box_key(hit);
        }
        case BOX_KIND_CONTINUOUS: return box_key(hit);
        default: return -1;
    }
}

int on_release(SimulationState& s, int hit) {
    if (hit != s.input.pressed_box) {
        s.input.pressed_box = -1;
        s.input.repeat_started = false;
        return -1;
    }
    s.input.pressed_box = -1;
    switch (s.panel.box_table[hit].kind) {
        case BOX_KEY: mark_box(s, hit); return box_key(hit);
        case BOX_KEY_REPEAT:
            mark_box(s, hit);
            s.input.repeat_started = false;
            return -1;
        default: return -1;
    }
}

// A right click on the selected wave's box sets or removes its star.
void mark_selected_wave(SimulationState& s) {
    const int wave = s.selection.wave;
    const int box = wave - s.selection.wave_set_offset;
    if (wave < 0 || wave >= SELECTABLE_PROFILES || box < 0 || box >= WAVE_BOX_COUNT) return;
    if (!pointer_on(s, box)) return;
    const bool built = s.profiles.profile_table[wave] != s.profiles.builtin_profile_table[wave];
    if (wave == s.panel.marked_wave) {
        // The star is shown while the slot holds what it held when marked.
        s.panel.marked_wave = built == s.panel.marked_wave_built ? -1 : wave;
    } else {
        s.panel.marked_wave = wave;
    }
    s.panel.marked_wave_built = built;
    mark_panel_copy(s, PanelCopy::WAVE_THUMBNAILS);
    s.panel.box_state[box] = 0;
    mark_box(s, box);
}

// Right clicks on the s, S and H boxes stand for these keys.
struct RightClickKey {
    int box;
    int key;
};
constexpr RightClickKey RIGHT_CLICK_KEYS[] = {{BOX_KEY_S2, ':'}, {BOX_KEY_S0, ','}, {BOX_KEY_S1, ';'}};

}  // namespace

int find_box_at_mouse(const SimulationState& s, int first, int last) {
    if (first < 0) first = 0;
    if (last > BOX_COUNT - 1) last = BOX_COUNT - 1;
    const int px = s.input.mouse_event.x;
    const int py = s.input.mouse_event.y;
    int found = -1;
    // A later box wins, so a key box beats the group around it.
    for (int i = first; i <= last; ++i) {
        const Box& b = s.panel.box_table[i];
        const ScreenPoint at = box_screen_position(s, i);
        if (at.x < px && px < at.x + b.w && at.y < py && py < at.y + b.h) found = i;
    }
    return found;
}

int click_to_key(SimulationState& s, int first, int last) {
    if (s.input.pressed_box >= BOX_COUNT) s.input.pressed_box = -1;
    const GrMouseEvent& ev = s.input.mouse_event;
    // The button goes down again before its release reached us (the exit prompt or
    // the introduction script took it): that press ends first, so its box gets its
    // look back instead of being switched a second time, and the new press counts.
    if ((ev.flags & GR_M_LEFT_DOWN) && s.input.pressed_box >= 0) forget_press(s);
    const int hit = s.input.pressed_box >= 0 ? find_box_at_mouse(s, s.input.pressed_box, s.input.pressed_box)
                                             : find_box_at_mouse(s, first, last);
    if (hit < 0) {
        if (s.input.pressed_box < 0) return -1;
        // A continuous box stays pressed while the pointer wanders.
        if (s.panel.box_table[s.input.pressed_box].kind == BOX_KIND_CONTINUOUS) return -1;
        return forget_press(s);
    }
    if (ev.flags & GR_M_LEFT_DOWN) return on_press(s, hit);
    if (ev.buttons & GR_M_LEFT) return on_hold(s, hit);
    if (ev.flags & GR_M_LEFT_UP) return on_release(s, hit);
    return -1;
}

void handle_right_click(SimulationState& s) {
    mark_selected_wave(s);
    if (pointer_on(s, BOX_KEY_F1 + s.selection.graphics_mode)) select_show(s, s.selection.graphics_mode, -1);
    for (const RightClickKey& r : RIGHT_CLICK_KEYS) {
        if (pointer_on(s, r.box)) s.input.key = r.key;
    }
}
