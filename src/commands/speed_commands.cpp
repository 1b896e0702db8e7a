#include "commands/speed_commands.h"

#include "screen/box_drawing.h"
#include "screen/box_layout.h"
#include "screen/distance_captions.h"
#include "screen/readouts.h"
#include "state/area_defaults.h"
#include "state/state_ref.h"
#include "wave/kinematics.h"

namespace {

void step_s1(SimulationState& s, int sign) {
    if (compose_speed(s, SYSTEM_S1, sign) && s.selection.graphics_mode != 0) mark_speed_readouts(s);
}

void step_s2(SimulationState& s, int sign) {
    if (!s.motion.third_system_on) return;
    if (compose_speed(s, SYSTEM_S2, sign) && s.selection.graphics_mode != 0)
        mark_s2_speed_readouts(s, s.selection.graphics_mode);
}

// A setting the reset brings back to `wanted`, with its box light when it changes.
struct ResetSetting {
    StateRef<bool> field;
    bool wanted;
    int box;
};
constexpr ResetSetting RESET_SETTINGS[] = {
    {STATE_REF(bool, s.motion.observer_follows_s1), false, BOX_KEY_OBSERVER},
    {STATE_REF(bool, s.clocks.times_visible), true, BOX_KEY_CLOCKS},
    {STATE_REF(bool, s.clocks.units_visible), true, BOX_KEY_UNITS},
    {STATE_REF(bool, s.s0.visible), true, BOX_KEY_S0},
    {STATE_REF(bool, s.s1.visible), true, BOX_KEY_S1},
};

}  // namespace

void increase_s1_velocity(SimulationState& s) { step_s1(s, +1); }
void decrease_s1_velocity(SimulationState& s) { step_s1(s, -1); }
void increase_s2_velocity(SimulationState& s) { step_s2(s, +1); }
void decrease_s2_velocity(SimulationState& s) { step_s2(s, -1); }

void copy_s1_motion_to_s2(SimulationState& s) {
    if (!s.motion.third_system_on) return;
    copy_s1_to_s2(s);
    if (s.selection.graphics_mode != 0) mark_s2_speed_readouts(s, s.selection.graphics_mode);
}

void line_up_time_origins(SimulationState& s) {
    align_time_origins(s);
    if (s.selection.graphics_mode != 0) mark_readout(s, Readout::READOUT_ORIGIN);
}

void reset_motion_and_view(SimulationState& s) {
    // 1-2. Time, red point, unit origin, clocks; both systems at rest.
    reset_kinematics(s);
    s.timing.time = 0.0;
    s.motion.relative_origin = 0.0;
    s.clocks.unit_origin = 0.0;
    s.clocks.count = 0;
    // 3. Every show's horizontal position back to its start.
    set_start_scrolls(s);
    if (s.selection.show_type >= 0 && s.selection.show_type < SHOW_COUNT)
        s.area.scroll_x = s.area.scroll_x_per_show[s.selection.show_type];
    // 4. Display settings, each box following its setting.
    for (const ResetSetting& r : RESET_SETTINGS) {
        if (r.field(s) == r.wanted) continue;
        r.field(s) = r.wanted;
        mark_box(s, r.box);
    }
    // 5. Read-outs, drawn in their turn: the third system's group, which the T
    // below takes off, covers S2's. The distance captions go with no clock left.
    if (s.selection.graphics_mode != 0) {
        mark_speed_readouts(s, ReadoutTurn::IN_TURN);
        mark_readout(s, Readout::READOUT_ORIGIN, ReadoutTurn::IN_TURN);
        if (s.motion.third_system_on)
            mark_s2_speed_readouts(s, s.selection.graphics_mode, ReadoutTurn::IN_TURN);
        mark_distance_caption(s, DistanceCaption::S0_S1, false);
        if (s.motion.third_system_on) mark_distance_caption(s, DistanceCaption::S0_S2, false);
    }
    // 6-7. Axes of both arrangements at their defaults.
    set_default_axes(s);
    if (s.motion.third_system_on) {
        s.s0.axis_y = s.area.axis_y_mid;
        s.s1.axis_y = s.area.axis_y_lower;
        s.s2.axis_y = s.area.axis_y_upper;
        s.input.key = 'T';  // the T command later in the order hides the third system
    } else {
        s.s0.axis_y = s.area.axis_y_s0_default;
        s.s1.axis_y = s.area.axis_y_s1_default;
    }
}
