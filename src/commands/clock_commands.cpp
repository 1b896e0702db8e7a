#include "commands/clock_commands.h"

#include <cmath>

#include "screen/box_drawing.h"
#include "screen/box_layout.h"
#include "screen/distance_captions.h"
#include "screen/readouts.h"
#include "wave/compression_sphere.h"

namespace {

constexpr int LINE_SHOW = 0;
constexpr int COMPRESSION_SHOW = 3;

double selected_period(const SimulationState& s) {
    if (s.selection.wave < 0 || s.selection.wave >= SELECTABLE_PROFILES) return 0.0;
    return s.profiles.profile_period[s.selection.wave];
}

void move_red_point(SimulationState& s, int direction) {
    const double period = selected_period(s);
    if (!(period > 0.0)) return;
    const double step = period / RED_POINT_STEPS_PER_PERIOD;
    double red = s.motion.relative_origin;
    if (s.selection.wave == s.selection.last_step_wave) {
        red += direction * step;
    } else {
        // Another wave: snap onto its grid (toward zero), then one step.
        s.selection.last_step_wave = s.selection.wave;
        red = std::trunc(red / step) * step + direction * step;
    }
    const double bound = s.selection.half_periods * period / 2.0;
    if (red > bound) red = bound;
    if (s.selection.show_type == LINE_SHOW) {
        if (red < 0.0) red = 0.0;  // the string of show 1/7 starts at the origin
    } else {
        if (red < -bound) red = -bound;
        if (std::fabs(red) < step / 2.0) red = 0.0;
    }
    s.motion.relative_origin = red;
    if (s.selection.graphics_mode != 0) mark_readout(s, Readout::READOUT_ORIGIN);
}

// Neighbour swaps until a pass makes none.
void sort_clocks(SimulationState& s) {
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (int i = 0; i + 1 < s.clocks.count; ++i) {
            if (s.clocks.positions[i] > s.clocks.positions[i + 1]) {
                const double t = s.clocks.positions[i];
                s.clocks.positions[i] = s.clocks.positions[i + 1];
                s.clocks.positions[i + 1] = t;
                swapped = true;
            }
        }
    }
}

void remove_clock(SimulationState& s, int index) {
    for (int j = index; j + 1 < s.clocks.count; ++j) s.clocks.positions[j] = s.clocks.positions[j + 1];
    s.clocks.count -= 1;
}

void add_clock(SimulationState& s, double position) {
    if (s.clocks.count < MAX_CLOCKS) s.clocks.positions[s.clocks.count++] = position;
}

// The predefined sets of K; each is cut down symmetrically to fit the clock list.
void place_clock_set(SimulationState& s) {
    const double period = selected_period(s);
    if (s.selection.show_type == COMPRESSION_SHOW && !s.plane.on) {
        // The centre and the nodes of the compression wave on both sides.
        if (!(s.compression.k > 0.0)) return;
        int m = s.compression.node;
        if (m > TAN_ROOT_COUNT - 1) m = TAN_ROOT_COUNT - 1;
        if (m > (MAX_CLOCKS - 1) / 2) m = (MAX_CLOCKS - 1) / 2;
        for (int i = 0; i <= 2 * m; ++i) {
            const int d = i - m;
            const double r = node_radius(s, d < 0 ? -d : d);
            add_clock(s, d < 0 ? -r : r);
        }
        return;
    }
    int n = s.selection.half_periods;
    if (s.selection.show_type == LINE_SHOW) {
        // From the left end of the string to its right end.
        if (n > (MAX_CLOCKS - 1) / 2) n = (MAX_CLOCKS - 1) / 2;
        for (int i = 0; i <= 2 * n; ++i) add_clock(s, i * period / 4.0);
    } else {
        // From -n P/2 to +n P/2.
        if (n > (MAX_CLOCKS - 1) / 4) n = (MAX_CLOCKS - 1) / 4;
        for (int i = 0; i <= 4 * n; ++i) add_clock(s, (i - 2 * n) * period / 4.0);
    }
}

// The distance captions follow the clocks: shown while there are clocks,
// erased when the last one goes (the S2 caption only when erase_s2).
void update_distance_captions(SimulationState& s, bool erase_s2) {
    if (s.selection.graphics_mode == 0) return;
    const bool shown = s.clocks.count > 0;
    mark_distance_caption(s, DistanceCaption::S0_S1, shown);
    if (shown ? s.s2.visible : erase_s2) mark_distance_caption(s, DistanceCaption::S0_S2, shown);
}

}  // namespace

void move_red_point_right(SimulationState& s) { move_red_point(s, +1); }
void move_red_point_left(SimulationState& s) { move_red_point(s, -1); }

void add_or_remove_clock_at_red_point(SimulationState& s) {
    const double red = s.motion.relative_origin;
    bool removed = false;
    for (int i = 0; i < s.clocks.count; ++i) {
        // Less than one pixel from the red point: that clock goes.
        if (std::trunc((s.clocks.positions[i] - red) * s.area.pixels_per_unit) == 0.0) {
            remove_clock(s, i);
            removed = true;
        }
    }
    // A full list takes no further clock.
    if (!removed) add_clock(s, red);
    sort_clocks(s);
    update_distance_captions(s, true);
}

void remove_clocks_or_place_clock_set(SimulationState& s) {
    if (s.clocks.count > 0) {
        s.clocks.count = 0;
        // The next set is seen with its times and units.
        if (!s.clocks.times_visible) {
            s.clocks.times_visible = true;
            mark_box(s, BOX_KEY_CLOCKS);
        }
        if (!s.clocks.units_visible) {
            s.clocks.units_visible = true;
            mark_box(s, BOX_KEY_UNITS);
        }
    } else {
        place_clock_set(s);
    }
    update_distance_captions(s, s.motion.third_system_on);
}

void show_or_hide_clock_times(SimulationState& s) {
    if (s.clocks.count == 0) return;
    if (s.selection.graphics_mode != 0) mark_box(s, BOX_KEY_CLOCKS);
    s.clocks.times_visible = !s.clocks.times_visible;
}

void show_or_hide_unit_numbers(SimulationState& s) {
    if (s.clocks.count == 0) return;
    s.clocks.units_visible = !s.clocks.units_visible;
    if (s.selection.graphics_mode != 0) mark_box(s, BOX_KEY_UNITS);
}

void count_units_from_red_point(SimulationState& s) { s.clocks.unit_origin = s.motion.relative_origin; }

void toggle_view_follows_s1(SimulationState& s) {
    s.motion.observer_follows_s1 = !s.motion.observer_follows_s1;
    if (s.selection.graphics_mode != 0) mark_box(s, BOX_KEY_OBSERVER);
}
