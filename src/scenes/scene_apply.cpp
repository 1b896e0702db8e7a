// Applying a read scene: its settings go into the state, then the screen of
// its mode is built as a mode key builds it, and what the screen set-up puts
// back to its defaults (axes, scroll, colours, the node) is set again after it.
#include <algorithm>
#include <cmath>

#include "commands/clock_commands.h"
#include "commands/system_commands.h"
#include "editor/sample_tables.h"
#include "scenes/scene.h"
#include "scenes/scene_fields.h"
#include "screen/box_drawing.h"
#include "screen/box_layout.h"
#include "screen/graphics_mode.h"
#include "screen/help_text.h"
#include "screen/marked_parts.h"
#include "screen/readouts.h"
#include "screen/title_panel.h"
#include "state/area_defaults.h"
#include "state/moving_system.h"
#include "state/simulation_state.h"
#include "wave/compression_sphere.h"
#include "wave/kinematics.h"
#include "wave/select_wave.h"

namespace {

// Speed and contraction from the Doppler factors, as a speed step computes them;
// or, for a motion given by its speed alone, the factors from the speed.
void derive_motion(SimulationState& s, int system, bool from_speed) {
    SystemState& k = mutable_moving_system(s, system);
    const double c = s.motion.wave_speed;
    if (from_speed) {
        const MotionFactors f = motion_factors(k.speed, c);
        k.contraction = f.contraction;
        k.doppler_fwd = f.doppler_fwd;
        k.doppler_back = f.doppler_back;
        return;
    }
    k.contraction = contraction_of(k.doppler_fwd, k.doppler_back);
    k.speed = speed_of(k.doppler_fwd, c);
}

// The editor-built waves of the scene in their slots, shown or not as saved;
// every other slot its own wave only, and the editor's memory of its last run
// as at start (it belonged to waves the scene may not have).
void place_built_waves(SimulationState& s, const Scene& scene) {
    const SimulationState& start = *scene.values;
    for (int k = 0; k < SELECTABLE_PROFILES; ++k) {
        s.profiles.profile_table[k] = start.profiles.profile_table[k];
        s.profiles.profile_period[k] = start.profiles.profile_period[k];
        s.profiles.partner_index[k] = start.profiles.partner_index[k];
        s.profiles.built_profile_period[k] = start.profiles.built_profile_period[k];
        s.profiles.built_partner_index[k] = start.profiles.built_partner_index[k];
        s.profiles.built_half_periods[k] = start.profiles.built_half_periods[k];
        s.profiles.builtin_half_periods[k] = start.profiles.builtin_half_periods[k];
        s.profiles.max_half_periods_built[k] = start.profiles.max_half_periods_built[k];
    }
    for (int t = 0; t < BUILT_SAMPLE_TABLES; ++t) {
        s.profiles.built_slot_flags[t] = start.profiles.built_slot_flags[t];
        s.profiles.built_samples[t] = start.profiles.built_samples[t];
        s.profiles.built_profile_period[t] = start.profiles.built_profile_period[t];
    }
    s.profiles.built_profile_slot = start.profiles.built_profile_slot;
    s.editor.last_built_wave = start.editor.last_built_wave;
    s.editor.drawn_length = start.editor.drawn_length;
    s.editor.y_smoothing_count = start.editor.y_smoothing_count;
    s.editor.x_smoothing_count = start.editor.x_smoothing_count;
    s.editor.y_points = start.editor.y_points;
    s.editor.x_points = start.editor.x_points;
    s.editor.y_saved_samples = start.editor.y_saved_samples;
    s.editor.x_saved_samples = start.editor.x_saved_samples;
    s.editor.y_buffers_allocated = start.editor.y_buffers_allocated;
    s.editor.x_buffers_allocated = start.editor.x_buffers_allocated;
    for (int k = 0; k < SELECTABLE_PROFILES; ++k) {
        const SceneBuiltWave& w = scene.built_waves[k];
        if (!w.present) continue;
        s.profiles.built_samples[k] = w.transverse;
        if (w.partner == TABULATED_PARTNER_SLOT)
            s.profiles.built_samples[k + SELECTABLE_PROFILES] = w.longitudinal;
        s.profiles.built_slot_flags[k] = 1;
        switch_slot_to_built(s, k, w.period, w.partner);
        if (!w.shown) {
            s.profiles.profile_table[k] = s.profiles.builtin_profile_table[k];
            s.profiles.profile_period[k] = s.profiles.builtin_profile_period[k];
            s.profiles.partner_index[k] = s.profiles.builtin_partner_index[k];
        }
        s.profiles.built_half_periods[k] = w.built_half_periods;
        s.profiles.builtin_half_periods[k] = w.builtin_half_periods;
    }
}

void copy_settings(SimulationState& s, const SimulationState& v) {
    for (int i = 0; i < SCENE_FIELD_COUNT; ++i) {
        const SceneField& f = SCENE_FIELDS[i];
        switch (f.kind) {
            case SceneFieldKind::INT: f.i(s) = f.i(v); break;
            case SceneFieldKind::DOUBLE: f.d(s) = f.d(v); break;
            case SceneFieldKind::BOOL: f.b(s) = f.b(v); break;
        }
    }
    for (int i = 0; i < SCENE_MOTION_FIELD_COUNT; ++i)
        SCENE_MOTION_FIELDS[i].d(s) = SCENE_MOTION_FIELDS[i].d(v);
    for (const StateRef<double>& speed : SCENE_SPEED_FIELDS) speed(s) = speed(v);
    std::copy(v.profiles.profile_half_periods, v.profiles.profile_half_periods + SELECTABLE_PROFILES,
              s.profiles.profile_half_periods);
    s.clocks.count = v.clocks.count;
    std::copy(v.clocks.positions, v.clocks.positions + MAX_CLOCKS, s.clocks.positions);
    for (int t = 0; t < SCENE_AMPLITUDE_FIELD_COUNT; ++t) {
        const SceneAmplitudeTable table = SCENE_AMPLITUDE_FIELDS[t].table;
        std::copy(&(v.amplitudes.*table)[0][0],
                  &(v.amplitudes.*table)[0][0] + SHOW_COUNT * SELECTABLE_PROFILES,
                  &(s.amplitudes.*table)[0][0]);
    }
}

// What the show decides: the half-period count, the view's tilt and scale.
void derive_show(SimulationState& s) {
    s.profiles.half_period_divisor = s.selection.show_type == 0 ? 1 : 2;
    set_show_view(s);
    s.plane.angle_cos = std::cos(s.plane.angle);
    s.plane.angle_sin = std::sin(s.plane.angle);
}

void set_colours(SimulationState& s, const Scene& scene) {
    for (int k = 0; k < SCENE_COLOUR_FIELDS; ++k)
        SCENE_COLOUR_MEMBERS[k](s) = SCENE_COLOUR_NAMES[scene.colours[k]].colour(s);
    s.screen.clock_time_text.bg = s.colours.background;
    s.screen.unit_number_text.bg = s.colours.background;
}

}  // namespace

bool apply_scene(SimulationState& s, const Scene& scene) {
    const SimulationState& v = *scene.values;
    // An opened scene ends the automatic show, and the show's own scripts.
    s.demo.enabled = false;
    s.demo.step_due = false;
    s.demo.intro_active = false;
    s.demo.lesson_playing = false;
    s.demo.lesson_caption.clear();
    s.input.key = -1;
    place_built_waves(s, scene);
    copy_settings(s, v);
    derive_motion(s, SYSTEM_S1, scene.motion_from_speed[0]);
    derive_motion(s, SYSTEM_S2, scene.motion_from_speed[1]);
    s.timing.step = scene.frozen ? 0.0 : s.timing.step_saved;
    s.timing.saved_delay_ms = s.timing.delay_ms;
    derive_show(s);
    // The third system comes with its panel group after the screen is built.
    s.motion.third_system_on = false;
    s.s2.visible = false;
    s.panel.active_box_count = ACTIVE_BOXES_TWO_SYSTEMS;
    if (!set_graphics_mode(s, s.selection.graphics_mode)) return false;
    const int mode = s.selection.graphics_mode;
    set_colours(s, scene);
    select_wave(s, s.selection.wave, s.selection.compression_components, false);
    if (s.selection.wave >= 0 && s.profiles.half_period_divisor > 0)
        s.selection.half_periods =
            std::min(v.selection.half_periods,
                     s.profiles.max_half_periods[s.selection.wave] / s.profiles.half_period_divisor);
    toggle_box(s, s.selection.wave - s.selection.wave_set_offset);
    toggle_box(s, BOX_KEY_FORWARD + s.selection.compression_components);
    // The largest node at most the scene's whose sphere fits the area.
    s.compression.node = v.compression.node;
    fit_compression_node(s);
    if (v.motion.third_system_on) {
        s.motion.s2_copy_pending = false;  // S2 moves as the scene says, not as a copy of S1
        add_or_remove_third_system(s);
        if (!v.s2.visible) show_or_hide_s2(s);
    }
    s.motion.s2_copy_pending = v.motion.s2_copy_pending;
    // The systems and axes as the scene has them: the set-up and T placed their defaults.
    s.s0.visible = v.s0.visible;
    s.s1.visible = v.s1.visible;
    if (mode != 0) {
        s.panel.box_state[BOX_KEY_S0] = 0;
        s.panel.box_state[BOX_KEY_S1] = 0;
        if (s.s0.visible) toggle_box(s, BOX_KEY_S0);
        if (s.s1.visible) toggle_box(s, BOX_KEY_S1);
    }
    for (SystemState* system : {&s.s0, &s.s1, &s.s2}) system->axis_y = system_state(v, system - &s.s0).axis_y;
    for (const StateRef<double>& axis :
         {STATE_REF(double, s.area.axis_y_s0_default), STATE_REF(double, s.area.axis_y_s1_default),
          STATE_REF(double, s.area.axis_y_mid), STATE_REF(double, s.area.axis_y_upper),
          STATE_REF(double, s.area.axis_y_lower)})
        axis(s) = axis(v);
    if (v.motion.observer_follows_s1) toggle_view_follows_s1(s);
    // What the commands above marked, drawn before the panel's texts as they were set.
    draw_parts_in_turn(s);
    std::copy(v.area.scroll_x_per_show, v.area.scroll_x_per_show + SHOW_COUNT, s.area.scroll_x_per_show);
    s.area.scroll_x = v.area.scroll_x;
    s.motion.red_point_px_s1_prev = v.motion.red_point_px_s1_prev;
    // The panel's read-outs, the help text where the scene left it, the captions.
    if (mode != 0) draw_all_readouts(s);
    s.panel.help_offset = v.panel.help_offset;
    draw_help_text(s, mode, 0);
    draw_title_panel(s, mode);
    if (mode >= 3) draw_show_captions(s, mode);
    return true;
}
