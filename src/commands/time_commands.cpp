#include "commands/time_commands.h"

#include "screen/box_drawing.h"
#include "screen/box_layout.h"
#include "screen/readouts.h"
#include "wave/compression_sphere.h"

namespace {

constexpr int COMPRESSION_SHOW = 3;

// Show 4/7 with central waves counts its size in nodes, not half-periods.
bool counts_nodes(const SimulationState& s) {
    return s.selection.show_type == COMPRESSION_SHOW && !s.plane.on;
}

bool is_selectable(int wave) { return wave >= 0 && wave < SELECTABLE_PROFILES; }

void set_delay(SimulationState& s, int delay) {
    s.timing.delay_ms = delay;
    if (s.selection.graphics_mode != 0) mark_readout(s, Readout::READOUT_DELAY);
    // The automatic show restores the delay from here after each step.
    s.timing.saved_delay_ms = s.timing.delay_ms;
}

void set_saved_time_step(SimulationState& s, double step) {
    s.timing.step_saved = step;
    if (s.timing.step != 0.0) s.timing.step = s.timing.step_saved;  // a frozen picture stays frozen
    if (s.selection.graphics_mode != 0) mark_readout(s, Readout::READOUT_TIME_STEP);
}

void toggle_freeze_lights(SimulationState& s) {
    mark_box(s, BOX_KEY_FREEZE);
    mark_box(s, BOX_KEY_RUN);
}

// The axis above S1: S0 with two systems, S2 with three (S0 then sits in the middle).
double& upper_axis(SimulationState& s) { return s.motion.third_system_on ? s.s2.axis_y : s.s0.axis_y; }

// The T command switches between the two arrangements with these values.
void remember_axes(SimulationState& s) {
    if (s.motion.third_system_on) {
        s.area.axis_y_upper = s.s2.axis_y;
        s.area.axis_y_lower = s.s1.axis_y;
    } else {
        s.area.axis_y_s0_default = s.s0.axis_y;
        s.area.axis_y_s1_default = s.s1.axis_y;
    }
}

void set_text_backgrounds(SimulationState& s) {
    s.screen.unit_number_text.bg = s.colours.background;
    s.screen.clock_time_text.bg = s.colours.background;
}

}  // namespace

void longer_frame_delay(SimulationState& s) {
    const int largest = LARGEST_DELAY_STEPS * s.timing.delay_step;
    const int delay = s.timing.delay_ms + s.timing.delay_step;
    set_delay(s, delay > largest ? largest : delay);
}

void shorter_frame_delay(SimulationState& s) {
    const int delay = s.timing.delay_ms - s.timing.delay_step;
    set_delay(s, delay < 0 ? 0 : delay);
}

void larger_time_step(SimulationState& s) {
    set_saved_time_step(s, s.timing.step_saved + TIME_STEP_INCREMENT);
}

void smaller_time_step(SimulationState& s) {
    const double step = s.timing.step_saved - TIME_STEP_INCREMENT;
    set_saved_time_step(s, step > SMALLEST_TIME_STEP ? step : SMALLEST_TIME_STEP);
}

void freeze_or_single_step(SimulationState& s) {
    if (s.timing.step == 0.0) {
        s.timing.time += s.timing.step_saved;  // frozen: one step per press
        return;
    }
    s.timing.step = 0.0;
    toggle_freeze_lights(s);
}

void unfreeze(SimulationState& s) {
    if (s.timing.step == 0.0) toggle_freeze_lights(s);
    s.timing.step = s.timing.step_saved;
    if (s.selection.graphics_mode != 0) mark_readout(s, Readout::READOUT_TIME_STEP);
}

void more_half_periods_or_nodes(SimulationState& s) {
    if (counts_nodes(s)) {
        const int next = s.compression.node + 1;
        if (next < TAN_ROOT_COUNT && s.compression.k > 0.0) {
            if (!node_sphere_too_wide(s, next)) s.compression.node = next;
        }
    } else if (is_selectable(s.selection.wave)) {
        const int n = s.selection.half_periods + 1;
        if (n * s.profiles.half_period_divisor <= s.profiles.max_half_periods[s.selection.wave]) {
            s.selection.half_periods = n;
            s.profiles.profile_half_periods[s.selection.wave] = n;  // the profile keeps its own count
        }
    }
    if (s.selection.graphics_mode != 0) mark_readout(s, Readout::READOUT_HALF_PERIODS);
}

void fewer_half_periods_or_nodes(SimulationState& s) {
    if (counts_nodes(s)) {
        if (s.compression.node > 1) s.compression.node -= 1;
    } else if (s.selection.half_periods > 1) {
        s.selection.half_periods -= 1;
        if (is_selectable(s.selection.wave))
            s.profiles.profile_half_periods[s.selection.wave] = s.selection.half_periods;
    }
    if (s.selection.graphics_mode != 0) mark_readout(s, Readout::READOUT_HALF_PERIODS);
}

// No bound: the renderers wrap the picture round the animation width.
void move_picture_left(SimulationState& s) { s.area.scroll_x -= SCROLL_STEP_PX; }
void move_picture_right(SimulationState& s) { s.area.scroll_x += SCROLL_STEP_PX; }

void wider_axis_spacing(SimulationState& s) {
    double& upper = upper_axis(s);
    upper -= AXIS_STEP_PX;
    s.s1.axis_y += AXIS_STEP_PX;
    if (upper <= 0.0) {
        upper += AXIS_STEP_PX;
        s.s1.axis_y -= AXIS_STEP_PX;
    }
    remember_axes(s);
}

void narrower_axis_spacing(SimulationState& s) {
    double& upper = upper_axis(s);
    upper += AXIS_STEP_PX;
    s.s1.axis_y -= AXIS_STEP_PX;
    // Only the lower axis is bounded: the systems may cross.
    if (s.s1.axis_y <= 0.0) {
        upper -= AXIS_STEP_PX;
        s.s1.axis_y += AXIS_STEP_PX;
    }
    remember_axes(s);
}

// Background cycle dark blue -> black -> white -> dark blue; on white the strings
// turn dark, and they get their colours back when white is left.
void cycle_background_colour(SimulationState& s) {
    if (s.colours.background == s.colours.dark_blue) {
        s.colours.background = s.colours.black;
    } else if (s.colours.background == s.colours.black) {
        s.colours.saved_fg = s.colours.fg;
        s.colours.saved_moving = s.colours.moving;
        s.colours.background = s.colours.white2;
        s.colours.moving = s.colours.moving != s.colours.fg ? s.colours.dark_blue : s.colours.black;
        s.colours.fg = s.colours.black;
    } else if (s.colours.background == s.colours.white2) {
        s.colours.background = s.colours.dark_blue;
        s.colours.fg = s.colours.saved_fg;
        s.colours.moving = s.colours.saved_moving;
    }
    set_text_backgrounds(s);
}

// The moving strings alternate between the foreground colour and a second one.
void switch_moving_string_colour(SimulationState& s) {
    const bool same_as_fg = s.colours.moving == s.colours.fg;
    if (s.colours.background == s.colours.white2) {
        s.colours.moving = same_as_fg ? s.colours.dark_blue : s.colours.black;
    } else {
        s.colours.moving = same_as_fg ? s.colours.orange : s.colours.fg;
    }
}
