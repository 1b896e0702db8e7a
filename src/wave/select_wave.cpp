// Wave selection, the built/built-in swap of a slot, amplitude scales and the
// fitting counts of the half-periods.
#include "wave/select_wave.h"

#include <climits>
#include <cmath>

#include "wave/profiles.h"

namespace {

// Which travelling parts a compression-components choice keeps; the others take
// the zero profile.
struct ComponentRoute {
    bool forward;
    bool backward;
};
const ComponentRoute component_routes[] = {
    {true, false},  // 0: outgoing part f(ct - x) only
    {false, true},  // 1: incoming part f(ct + x) only
    {true, true},   // 2: both, the standing wave
};
// Taken from the table, so select_wave's range check follows when a row is added.
constexpr int COMPONENT_CHOICES = sizeof(component_routes) / sizeof(component_routes[0]);

constexpr int SHOW_4_COMPRESSION = 3;  // show 4/7 reads out the compression node instead

// Puts the editor-built wave into slot k. The half-period count in use is saved to
// builtin_half_periods before it is overwritten, so swapping back restores it.
void swap_to_built(SimulationState& s, int k) {
    s.profiles.profile_period[k] = s.profiles.built_profile_period[k];
    s.profiles.partner_index[k] = s.profiles.built_partner_index[k];
    s.profiles.builtin_half_periods[k] = s.profiles.profile_half_periods[k];
    s.profiles.profile_half_periods[k] = s.profiles.built_half_periods[k];
    s.profiles.max_half_periods[k] = s.profiles.max_half_periods_built[k];
    // is_builtin_profile compares this entry, so writing it also decides which way the next swap
    // goes.
    s.profiles.profile_table[k] = tabulated_profile;
}

// The reverse swap: the count in use goes to built_half_periods first, then the built-in values
// return.
void swap_to_builtin(SimulationState& s, int k) {
    s.profiles.profile_table[k] = s.profiles.builtin_profile_table[k];
    s.profiles.profile_period[k] = s.profiles.builtin_profile_period[k];
    s.profiles.partner_index[k] = s.profiles.builtin_partner_index[k];
    s.profiles.built_half_periods[k] = s.profiles.profile_half_periods[k];
    s.profiles.profile_half_periods[k] = s.profiles.builtin_half_periods[k];
    s.profiles.max_half_periods[k] = s.profiles.max_half_periods_builtin[k];
}

// Picks the built or built-in amplitude tables by what slot k holds now, so a swap has to come
// before it. An index out of range leaves the old scales standing.
void update_amplitude_scales_for(SimulationState& s, int k) {
    const int show = s.selection.show_type;
    if (show < 0 || show >= SHOW_COUNT || k < 0 || k >= SELECTABLE_PROFILES) return;
    const bool builtin = is_builtin_profile(s, k);
    s.amplitudes.x_central =
        s.amplitudes.x_mode_factor * (builtin ? s.amplitudes.x_line : s.amplitudes.x_line_built)[show][k];
    s.amplitudes.x_plane = s.amplitudes.x_mode_factor *
                           (builtin ? s.amplitudes.x_plane_tab : s.amplitudes.x_plane_built)[show][k];
    s.amplitudes.y_central =
        s.amplitudes.y_mode_factor * (builtin ? s.amplitudes.y_line : s.amplitudes.y_line_built)[show][k];
    s.amplitudes.y_plane = s.amplitudes.y_mode_factor *
                           (builtin ? s.amplitudes.y_plane_tab : s.amplitudes.y_plane_built)[show][k];
}

// How many half-periods of period p fit in a width of w pixels at n pixels per unit.
int fitting_count(int w, int n, double p) {
    // With w = 801, n = 40 and p = 4, a half-period takes 80 pixels and 800 / 80 gives 10.
    const double count = std::trunc((w - 1) / (n * p * 0.5));
    // A period not set yet (0) would divide by zero; such a slot fits nothing.
    if (!(count >= 0.0)) return 0;
    // Casting a double beyond the int range is undefined, so larger counts, infinity included, are
    // capped.
    return count < static_cast<double>(INT_MAX) ? static_cast<int>(count) : INT_MAX;
}

}  // namespace

// Only ever lowers the selected count. The division is an integer one: a maximum of 10 with
// divisor 4 allows 2, so a selection of 5 becomes 2 and a selection of 1 stays.
void clamp_half_periods(SimulationState& state, int k) {
    if (k < 0 || k >= SELECTABLE_PROFILES || state.profiles.half_period_divisor <= 0) return;
    const int m = state.profiles.max_half_periods[k] / state.profiles.half_period_divisor;
    if (m < state.selection.half_periods) state.selection.half_periods = m;
}

// Bad arguments return before the state is touched. Otherwise the order matters: the swap comes
// first because it replaces the period, partner and counts of slot k that the later steps read.
// Neither selection.wave nor last_wave_key is written here.
SelectWaveResult select_wave(SimulationState& state, int k, int components, bool show_readout) {
    SelectWaveResult result;
    if (k < 0 || k >= SELECTABLE_PROFILES || components < 0 || components >= COMPONENT_CHOICES) return result;
    result.applied = true;

    // The tabulated profiles find their samples and period through this slot, so it must name k
    // before a built wave is evaluated.
    state.profiles.built_profile_slot = k;

    // A repeated wave key; -1 on both sides means no key at all, not a repeat.
    if (state.input.key != -1 && state.input.key == state.selection.last_wave_key &&
        state.profiles.built_slot_flags[k]) {
        // Repeating the key toggles the slot, and only where a built wave exists to swap in.
        if (is_builtin_profile(state, k)) {
            swap_to_built(state, k);
        } else {
            swap_to_builtin(state, k);
        }
        result.swapped = true;
    }

    update_amplitude_scales_for(state, k);
    state.selection.half_periods = state.profiles.profile_half_periods[k];

    const ComponentRoute route = component_routes[components];
    // Read after the swap, since a built wave brings its own partner. For built-in slot 10 with
    // components 0, the forward pair becomes 10 and 25 and both backward profiles are zero.
    const int partner = state.profiles.partner_index[k];
    state.selection.profile_y_forward = route.forward ? k : ZERO_PROFILE_SLOT;
    state.selection.profile_x_forward = route.forward ? partner : ZERO_PROFILE_SLOT;
    state.selection.profile_y_backward = route.backward ? k : ZERO_PROFILE_SLOT;
    state.selection.profile_x_backward = route.backward ? partner : ZERO_PROFILE_SLOT;

    // The slot's own count was loaded above without regard to the width, so it is limited here,
    // before the read-out takes it.
    clamp_half_periods(state, k);

    if (show_readout) {
        result.readout_due = true;
        result.readout_value = state.selection.show_type == SHOW_4_COMPRESSION && !state.plane.on
                                   ? state.compression.node
                                   : state.selection.half_periods;
    }
    return result;
}

// Refreshes the scales for the wave recorded in the selection, without swapping or reselecting
// anything.
void update_amplitude_scales(SimulationState& state) {
    update_amplitude_scales_for(state, state.selection.wave);
}

// Needs the periods registered and the area set. The count in use follows profile_period,
// whichever wave the slot holds, while the built-in and built counts are kept apart for the swaps
// to copy.
void compute_fitting_counts(SimulationState& state) {
    const int w = state.area.anim_width;
    const int n = state.area.pixels_per_unit;
    for (int i = 0; i < SELECTABLE_PROFILES; ++i) {
        state.profiles.max_half_periods[i] = fitting_count(w, n, state.profiles.profile_period[i]);
        state.profiles.max_half_periods_builtin[i] =
            fitting_count(w, n, state.profiles.builtin_profile_period[i]);
        // Slots without a built wave keep their previous built count, which no swap reads while
        // the flag is unset.
        if (state.profiles.built_slot_flags[i]) {
            state.profiles.max_half_periods_built[i] =
                fitting_count(w, n, state.profiles.built_profile_period[i]);
        }
    }
    // The new maximum may be below the current selection; a larger one does not raise it again.
    clamp_half_periods(state, state.selection.wave);
}
