// Systems shown, the third system and the plane wave.
//
// After every command here: at least one system is drawn, s2_visible implies
// third_system_on, and in plane-wave mode at least one visible system keeps the
// plane wave.
//
// The third system's group picture is put on the screen only in graphics modes
// 3 and 4, the modes with room for an eighth panel column. In modes 0 to 2 its
// boxes still take clicks where the layout places them (active_box_count 75),
// so V, v, = and H work from the mouse too, but nothing of the group is drawn:
// in modes 1 and 2 it would fall beyond the screen's right edge, and mode 0
// draws no small keys at all.
#include "commands/system_commands.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "commands/show_commands.h"
#include "screen/box_drawing.h"
#include "screen/box_layout.h"
#include "screen/distance_captions.h"
#include "screen/panel_copies.h"
#include "screen/readouts.h"
#include "screen/title_panel.h"
#include "state/moving_system.h"
#include "wave/kinematics.h"

namespace {

constexpr int FIRST_SPACE_SHOW = 2;

bool has_group_picture(int mode) { return mode == 3 || mode == 4; }

void mark_s2_caption_shown(SimulationState& s) { mark_distance_caption(s, DistanceCaption::S0_S2, true); }
void mark_s2_caption_erased(SimulationState& s) { mark_distance_caption(s, DistanceCaption::S0_S2, false); }

// The three systems, so that the rules below read them alike.
constexpr int SYSTEMS[] = {SYSTEM_S0, SYSTEM_S1, SYSTEM_S2};

bool keeps_plane_wave(const SimulationState& s, int system) {
    const SystemState& f = system_state(s, system);
    return f.visible && !f.central;
}

// Restores the rules that must hold after every command here, for the cases the
// commands themselves do not cover (a system hidden while the others carry
// central waves, say).
void keep_system_rules(SimulationState& s) {
    if (!s.motion.third_system_on) s.s2.visible = false;
    if (!s.s0.visible && !s.s1.visible && !s.s2.visible) {
        s.s0.visible = true;
        if (s.selection.graphics_mode != 0) mark_box(s, BOX_KEY_S0);
    }
    if (!s.plane.on) return;
    for (const int system : SYSTEMS) {
        if (keeps_plane_wave(s, system)) return;
    }
    // Every visible system has a central wave: the first of them carries the
    // plane wave again.
    for (const int system : SYSTEMS) {
        SystemState& f = system_state(s, system);
        if (f.visible) {
            f.central = false;
            return;
        }
    }
}

void show_third_system(SimulationState& s) {
    const int mode = s.selection.graphics_mode;
    mark_box(s, BOX_KEY_THIRD_SYSTEM);
    s.area.axis_y_s0_default = s.s0.axis_y;
    s.area.axis_y_s1_default = s.s1.axis_y;
    s.s0.axis_y = s.area.axis_y_mid;
    s.s1.axis_y = s.area.axis_y_lower;
    s.s2.axis_y = s.area.axis_y_upper;
    s.panel.active_box_count = ACTIVE_BOXES_THREE_SYSTEMS;
    if (s.motion.s2_copy_pending) {
        copy_s1_to_s2(s);
        s.motion.s2_copy_pending = false;
    }
    // The backup saves the panel as it stands: with the lights marked so far.
    if (has_group_picture(mode) && s.screen.s2_group_backup && s.screen.s2_group_image)
        mark_panel_copy(s, PanelCopy::S2_GROUP_SHOWN);
    s.motion.third_system_on = true;
    mark_s2_speed_readouts(s, mode, ReadoutTurn::IN_TURN);
    if (has_group_picture(mode)) mark_s2_wave_speed_readout(s, mode, ReadoutTurn::IN_TURN);
    s.s2.visible = true;
    // Lit, as S2 is now shown; a press held on the box keeps showing the
    // opposite light, which its release switches back.
    s.panel.box_state[BOX_KEY_S2] = s.input.pressed_box == BOX_KEY_S2 ? 1 : 0;
    mark_box(s, BOX_KEY_S2);
    if (s.clocks.count > 0 && mode != 0) mark_s2_caption_shown(s);
}

void remove_third_system(SimulationState& s) {
    const int mode = s.selection.graphics_mode;
    s.s2.visible = false;
    s.motion.third_system_on = false;
    mark_box(s, BOX_KEY_THIRD_SYSTEM);
    // The backup covers the group: a light or a read-out marked under it is drawn before, as it was.
    if (has_group_picture(mode) && s.screen.s2_group_backup) mark_panel_copy(s, PanelCopy::S2_GROUP_HIDDEN);
    // Each arrangement keeps its own axes, moved or not.
    s.area.axis_y_mid = s.s0.axis_y;
    s.area.axis_y_lower = s.s1.axis_y;
    s.area.axis_y_upper = s.s2.axis_y;
    s.s1.axis_y = s.area.axis_y_s1_default;
    s.s0.axis_y = s.area.axis_y_s0_default;
    s.panel.active_box_count = ACTIVE_BOXES_TWO_SYSTEMS;
    if (mode != 0) mark_s2_caption_erased(s);
    if (!s.s0.visible && !s.s1.visible) {
        s.s0.visible = true;
        if (mode != 0) mark_box(s, BOX_KEY_S0);
    }
}

// The central-wave keys: system i gets a central wave only while another
// visible system still carries the plane wave; a second press gives it the
// plane wave back.
void toggle_central(SimulationState& s, int i) {
    if (s.selection.show_type < FIRST_SPACE_SHOW || !s.plane.on) return;
    SystemState& own = system_state(s, i);
    if (!own.visible) return;
    if (own.central) {
        own.central = false;
    } else {
        for (const int j : SYSTEMS) {
            if (j != i && keeps_plane_wave(s, j)) {
                own.central = true;
                break;
            }
        }
    }
    keep_system_rules(s);
}

void turn_plane_wave(SimulationState& s, int sign) {
    if (!s.plane.on) return;
    constexpr double quarter_turn = std::numbers::pi / 2.0;
    s.plane.angle = sign < 0 ? std::max(s.plane.angle - PLANE_ANGLE_STEP, -quarter_turn)
                             : std::min(s.plane.angle + PLANE_ANGLE_STEP, quarter_turn);
    // Steps of a degree from -30 degrees do not sum to exactly 0: snap.
    if (std::fabs(s.plane.angle) < PLANE_ANGLE_STEP_FINE) s.plane.angle = 0.0;
    s.plane.angle_cos = std::cos(s.plane.angle);
    s.plane.angle_sin = std::sin(s.plane.angle);
    mark_title_panel(s);
}

}  // namespace

void show_or_hide_s0(SimulationState& state) {
    const bool boxes = state.selection.graphics_mode != 0;
    state.s0.visible = !state.s0.visible;
    if (boxes) mark_box(state, BOX_KEY_S0);
    if (!state.s1.visible && !state.s2.visible) {
        state.s1.visible = true;
        if (boxes) mark_box(state, BOX_KEY_S1);
    }
    keep_system_rules(state);
}

void show_or_hide_s1(SimulationState& state) {
    const bool boxes = state.selection.graphics_mode != 0;
    state.s1.visible = !state.s1.visible;
    if (boxes) mark_box(state, BOX_KEY_S1);
    if (!state.s0.visible && !state.s2.visible) {
        state.s0.visible = true;
        if (boxes) mark_box(state, BOX_KEY_S0);
    }
    keep_system_rules(state);
}

void add_or_remove_third_system(SimulationState& state) {
    if (state.motion.third_system_on) {
        remove_third_system(state);
    } else {
        show_third_system(state);
    }
    keep_system_rules(state);
}

void show_or_hide_s2(SimulationState& state) {
    if (!state.motion.third_system_on) return;
    const bool panel = state.selection.graphics_mode != 0;
    state.s2.visible = !state.s2.visible;
    mark_box(state, BOX_KEY_S2);
    if (!state.s1.visible && !state.s0.visible) {
        state.s0.visible = true;
        if (panel) mark_box(state, BOX_KEY_S0);
    }
    if (panel) {
        if (!state.s2.visible) {
            mark_s2_caption_erased(state);
        } else if (state.clocks.count > 0) {
            mark_s2_caption_shown(state);
        }
    }
    keep_system_rules(state);
}

void back_to_two_systems(SimulationState& state) {
    if (state.motion.third_system_on) state.input.key = 'T';
}

void toggle_plane_wave(SimulationState& state) {
    if (state.selection.show_type < FIRST_SPACE_SHOW) return;
    state.plane.on = !state.plane.on;
    select_show(state, state.selection.graphics_mode, 0);
    mark_box(state, BOX_KEY_PLANE_WAVE);
    state.s0.central = state.s1.central = state.s2.central = false;
    keep_system_rules(state);
}

void smaller_plane_wave_angle(SimulationState& state) { turn_plane_wave(state, -1); }
void larger_plane_wave_angle(SimulationState& state) { turn_plane_wave(state, +1); }

void toggle_s0_central_wave(SimulationState& state) { toggle_central(state, SYSTEM_S0); }
void toggle_s1_central_wave(SimulationState& state) { toggle_central(state, SYSTEM_S1); }
void toggle_s2_central_wave(SimulationState& state) { toggle_central(state, SYSTEM_S2); }
