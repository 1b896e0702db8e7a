/*
 * Turns slots over to waves held as sample tables and edits those tables. Slot k keeps its
 * transverse table at index k of built_samples and its longitudinal one at k +
 * SELECTABLE_PROFILES. A pick-up fills these tables and, for a newly sampled wave, the editor's
 * buffers, then ends in the switch that gives the slot its period and companion. Smoothing and
 * rotation see a bare table, while copying and picking up share drawn_length, the step count of
 * the wave being edited.
 */
#include "editor/sample_tables.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "wave/profiles.h"

namespace {

constexpr int BUILT_HALF_PERIODS = 2;

bool valid_slot(int k) { return k >= 0 && k < SELECTABLE_PROFILES; }

// Entries 0..n of from (zeros where it is shorter), in a table of size entries.
std::vector<double> first_samples(const std::vector<double>& from, int n, size_t size) {
    std::vector<double> to(size, 0.0);
    // Needs n >= 0 and size >= n + 1, or the copy would run past to. With 3 samples in from, n = 4
    // and size = 6, entries 0..2 are copied and 3..5 stay 0.
    const size_t kept = std::min(from.size(), static_cast<size_t>(n) + 1);
    std::copy(from.begin(), from.begin() + static_cast<std::ptrdiff_t>(kept), to.begin());
    return to;
}

// How many whole half periods fit across the animation: a width of 641, 10 pixels a unit and a
// period of 8 give 640 / 40 = 16.
int fitting_half_periods(const SimulationState& s, double period) {
    const double count = std::trunc((s.area.anim_width - 1) / (s.area.pixels_per_unit * period * 0.5));
    // Written as a negation so that NaN (0 / 0) gives 0 as well as a negative count; an infinite
    // count from a zero period ends as INT_MAX below.
    if (!(count >= 0.0)) return 0;
    return count < static_cast<double>(INT_MAX) ? static_cast<int>(count) : INT_MAX;
}

}  // namespace

void switch_slot_to_built(SimulationState& s, int k, double period, int partner) {
    if (!valid_slot(k)) return;
    s.profiles.built_profile_slot = k;
    // Kept for the slot's way back to its own function; a slot that already
    // holds a built wave has it kept from the first switch.
    if (is_builtin_profile(s, k)) s.profiles.builtin_half_periods[k] = s.profiles.profile_half_periods[k];
    // Overwrites the count saved just above, so the save has to come first.
    s.profiles.profile_half_periods[k] = BUILT_HALF_PERIODS;
    s.profiles.built_half_periods[k] = BUILT_HALF_PERIODS;
    s.profiles.profile_table[k] = tabulated_profile;
    s.profiles.partner_index[k] = partner;
    s.profiles.built_partner_index[k] = partner;
    s.profiles.profile_period[k] = period;
    s.profiles.built_profile_period[k] = period;
    s.profiles.max_half_periods[k] = fitting_half_periods(s, period);
    s.profiles.max_half_periods_built[k] = s.profiles.max_half_periods[k];
}

void smooth_samples(std::vector<double>& t, std::vector<double>& scratch, int n) {
    if (n < 2 || t.size() < static_cast<size_t>(n) + 1) return;
    // Averaging straight from t would mix in the left neighbour's new value. With the copy, 0 0 3
    // 0 0 (n = 4) becomes 0 1 1 1 0. scratch must be another vector than t.
    scratch.assign(t.begin(), t.begin() + n + 1);
    for (int i = 1; i < n; ++i) t[i] = (scratch[i - 1] + scratch[i] + scratch[i + 1]) / 3.0;
}

void rotate_samples(std::vector<double>& t, int n, bool right) {
    if (n < 1 || t.size() < static_cast<size_t>(n) + 1) return;
    if (right) {
        // Entry n is only a repeat of entry 0, so its old value is dropped and rebuilt after the
        // shift. With n = 3, A B C A becomes B C A B here and C A B C in the other branch.
        t[n] = t[0];
        for (int i = 0; i < n; ++i) t[i] = t[i + 1];
        t[n] = t[0];
    } else {
        for (int i = n; i >= 1; --i) t[i] = t[i - 1];
        t[0] = t[n];
    }
}

void copy_transverse_to_longitudinal(SimulationState& s, int k) {
    if (!valid_slot(k)) return;
    const int n = s.editor.drawn_length;
    if (n < 1) return;
    const double px = s.area.pixels_per_unit, py = s.area.pixels_per_unit_y;
    const size_t size = static_cast<size_t>(n) + 1;
    const std::vector<double> t = first_samples(s.profiles.built_samples[k], n, size);
    const std::vector<double> yp = first_samples(s.editor.y_points, n, size);
    const std::vector<double> ys = first_samples(s.editor.y_saved_samples, n, size);
    std::vector<double>& x = s.profiles.built_samples[k + SELECTABLE_PROFILES];
    x.assign(size, 0.0);
    s.editor.x_points.assign(size, 0.0);
    s.editor.x_saved_samples.assign(size, 0.0);
    for (size_t i = 0; i < size; ++i) {
        // Keeps the size in pixels across the two scales: with px = 40 and py = 20, a sample of
        // 1.0 becomes 0.5, which is 20 pixels either way.
        x[i] = t[i] * py / px;
        s.editor.x_points[i] = yp[i] * px / py;
        s.editor.x_saved_samples[i] = ys[i] * py / px;
    }
    s.profiles.built_slot_flags[k + SELECTABLE_PROFILES] = 1;
    s.editor.x_buffers_allocated = true;
    // Set directly, not through switch_slot_to_built, so the slot's period and half-period counts
    // stay as they are.
    s.profiles.partner_index[k] = TABULATED_PARTNER_SLOT;
    s.profiles.built_partner_index[k] = TABULATED_PARTNER_SLOT;
}

bool pick_up_marked_wave(SimulationState& s, int k, bool both) {
    const int m = s.panel.marked_wave;
    const int f = s.panel.marked_wave_built;
    if (!valid_slot(k) || !valid_slot(m)) return false;
    const int kx = k + SELECTABLE_PROFILES, mx = m + SELECTABLE_PROFILES;
    const double px = s.area.pixels_per_unit;

    // This path keeps drawn_length, the saved copies and the smoothing counts, so cancelling still
    // goes back to the earlier drawing; the other path replaces them all.
    if (m == s.editor.last_built_wave && f == 1) {
        // The wave an earlier run built: its tables are the drawing buffers' own.
        const int n = s.editor.drawn_length;
        if (n < 1) return false;
        if (m != k) {
            const size_t size = static_cast<size_t>(n) + 1;
            s.profiles.built_samples[k] = first_samples(s.profiles.built_samples[m], n, size);
            s.profiles.built_slot_flags[k] = 1;
            if (both) {
                s.profiles.built_samples[kx] = first_samples(s.profiles.built_samples[mx], n, size);
                s.profiles.built_slot_flags[kx] = 1;
            } else {
                s.profiles.built_slot_flags[kx] = 0;
            }
        }
        s.profiles.profile_period[k] = s.profiles.built_profile_period[m];
    } else {
        const double period =
            f == 1 ? s.profiles.built_profile_period[m] : s.profiles.builtin_profile_period[m];
        // One step a pixel: 40 pixels a unit and a period of 2.51 give 100.4, cut to 100. The
        // upper limit below keeps the cast and the loop counters, which run to n + 1, within int.
        const double steps = std::trunc(px * period);
        // A period shorter than one sample step gives no table to draw or animate.
        if (!(steps >= 1.0) || steps > static_cast<double>(INT_MAX - 2)) return false;
        const int n = static_cast<int>(steps);
        const size_t size = static_cast<size_t>(n) + 2;
        // A wave marked on its own function is sampled from that function, even
        // when the slot has been switched to a built wave since.
        std::vector<double> y =
            f == 1 ? first_samples(s.profiles.built_samples[m], n, size) : std::vector<double>(size, 0.0);
        if (f == 0 && s.profiles.builtin_profile_table[m])
            for (int i = 0; i <= n; ++i) y[i] = s.profiles.builtin_profile_table[m](s, i / px);
        std::vector<double> x;
        if (both) {
            x = f == 1 ? first_samples(s.profiles.built_samples[mx], n, size)
                       : std::vector<double>(size, 0.0);
            const int partner = s.profiles.builtin_partner_index[m];
            if (f == 0 && partner >= 0 && partner < PROFILE_SLOTS && s.profiles.profile_table[partner])
                for (int i = 0; i <= n; ++i) x[i] = s.profiles.profile_table[partner](s, i / px);
        }
        // The first write to the state: y and x are complete by now, because the source may be
        // slot k itself and would be overwritten below.
        s.editor.drawn_length = n;
        if (!(m == k && f == 1)) {
            s.profiles.built_samples[k] = y;
            s.profiles.built_slot_flags[k] = 1;
        }
        s.editor.y_points = y;
        s.editor.y_saved_samples = y;
        s.editor.y_buffers_allocated = true;
        if (both) {
            s.profiles.built_samples[kx] = x;
            s.profiles.built_slot_flags[kx] = 1;
            s.editor.x_points = x;
            s.editor.x_saved_samples = std::move(x);
            s.editor.x_buffers_allocated = true;
        } else {
            s.editor.x_points.clear();
            s.editor.x_saved_samples.clear();
            s.editor.x_buffers_allocated = false;
            s.profiles.built_slot_flags[kx] = 0;
        }
        // A function's period is cut to the whole steps sampled, 100 / 40 = 2.5 in the example
        // above, so that it matches the table's length.
        s.profiles.profile_period[k] = f == 0 ? n / px : s.profiles.built_profile_period[m];
        s.editor.y_smoothing_count = 0;
        s.editor.x_smoothing_count = 0;
    }
    // Both paths meet here with the tables and the period already set.
    switch_slot_to_built(s, k, s.profiles.profile_period[k],
                         both ? TABULATED_PARTNER_SLOT : ZERO_PROFILE_SLOT);
    return true;
}
