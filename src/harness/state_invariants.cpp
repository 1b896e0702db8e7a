/*
 * Runs a fixed series of checks over a simulation state and returns the message of the first one
 * that fails, or an empty string. Scalars, arrays, integer ranges and box lights are described by
 * tables of names and accessors that the checks loop over, so a field of these kinds is covered by
 * adding a row. Rules that tie several fields together are written out in the check functions. The
 * range check has to come first, because later checks use the indices and counts it has bounded.
 */
#include "harness/state_invariants.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "harness/state_fields.h"
#include "state/moving_system.h"
#include "state/state_ref.h"

namespace {

// Counted in steps, so the bound in check_ranges moves with timing.delay_step: a step of 4 allows
// 0 to 1000, and 1001 is reported.
constexpr int DELAY_STEPS_LIMIT = 250;  // W never takes the delay past 250 of its steps
// An absolute margin around 1. The factors are rounded doubles, so even a correct pair can miss 1
// by about 1e-16.
constexpr double DOPPLER_PRODUCT_TOLERANCE = 1e-9;

// Text beyond 159 characters is cut, since the buffer also holds the terminator. The values go
// straight into a C variadic call, so each must match its conversion: callers cast a size_t to int
// for %d, and a std::string cannot be passed.
std::string printed(const char* format, auto... values) {
    char text[160];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

// A double array reachable from the state, checked element by element.
struct DoubleArray {
    const char* name;
    // Address of element 0. The elements are read from here as one contiguous run, so a
    // two-dimensional table is given by its [0][0] entry.
    const double* (*first)(const SimulationState&);
    int (*count)(const SimulationState&);
    int columns = 0;  // a table [show][profile] is named by its two indices
};

constexpr int whole_table(const SimulationState&) { return SHOW_COUNT * SELECTABLE_PROFILES; }

// The clock row covers only the clocks in use, and clamps the count to 0..MAX_CLOCKS itself
// instead of relying on check_ranges. In the table rows, columns must equal the inner dimension,
// or a message would name the wrong element.
const DoubleArray DOUBLE_ARRAYS[] = {
    {"clock_positions", [](const SimulationState& s) { return &s.clocks.positions[0]; },
     [](const SimulationState& s) { return s.clocks.count < 0 ? 0 : std::min(s.clocks.count, MAX_CLOCKS); }},
    {"scroll_x_per_show", [](const SimulationState& s) { return &s.area.scroll_x_per_show[0]; },
     [](const SimulationState&) { return SHOW_COUNT; }},
    {"amp_x_line", [](const SimulationState& s) { return &s.amplitudes.x_line[0][0]; }, whole_table,
     SELECTABLE_PROFILES},
    {"amp_y_line", [](const SimulationState& s) { return &s.amplitudes.y_line[0][0]; }, whole_table,
     SELECTABLE_PROFILES},
    {"amp_x_plane_tab", [](const SimulationState& s) { return &s.amplitudes.x_plane_tab[0][0]; }, whole_table,
     SELECTABLE_PROFILES},
    {"amp_y_plane_tab", [](const SimulationState& s) { return &s.amplitudes.y_plane_tab[0][0]; }, whole_table,
     SELECTABLE_PROFILES},
    {"amp_x_line_built", [](const SimulationState& s) { return &s.amplitudes.x_line_built[0][0]; },
     whole_table, SELECTABLE_PROFILES},
    {"amp_y_line_built", [](const SimulationState& s) { return &s.amplitudes.y_line_built[0][0]; },
     whole_table, SELECTABLE_PROFILES},
    {"amp_x_plane_built", [](const SimulationState& s) { return &s.amplitudes.x_plane_built[0][0]; },
     whole_table, SELECTABLE_PROFILES},
    {"amp_y_plane_built", [](const SimulationState& s) { return &s.amplitudes.y_plane_built[0][0]; },
     whole_table, SELECTABLE_PROFILES},
    {"profile_period", [](const SimulationState& s) { return &s.profiles.profile_period[0]; },
     [](const SimulationState&) { return PROFILE_SLOTS; }},
    {"builtin_profile_period", [](const SimulationState& s) { return &s.profiles.builtin_profile_period[0]; },
     [](const SimulationState&) { return SELECTABLE_PROFILES; }},
    {"built_profile_period", [](const SimulationState& s) { return &s.profiles.built_profile_period[0]; },
     [](const SimulationState&) { return BUILT_SAMPLE_TABLES; }},
};

// Indices and counts with fixed bounds, inclusive: each is used to index a table
// or a loop bound somewhere.
struct IntRange {
    const char* name;
    StateRef<int> field;
    // Both ends are allowed values, so equal ends pin the field to a single value.
    int lowest, highest;
};

// A lowest value of -1 admits "none": a pressed_box of -1 matches no box in check_box_lights, and
// check_built_waves skips a last_built_wave of -1. The divisor starts at 1 because check_ranges
// divides by it. The 1 << 30 limits reject negative or runaway counts, and editor_drawing must be
// exactly 0.
const IntRange INT_RANGES[] = {
    {"show_type", STATE_REF(int, s.selection.show_type), 0, SHOW_COUNT - 1},
    {"graphics_mode", STATE_REF(int, s.selection.graphics_mode), 0, 4},
    {"selected_wave", STATE_REF(int, s.selection.wave), 0, SELECTABLE_PROFILES - 1},
    {"clock_count", STATE_REF(int, s.clocks.count), 0, MAX_CLOCKS},
    {"help_offset", STATE_REF(int, s.panel.help_offset), 0, HELP_LINE_COUNT - 1},
    {"compression_node", STATE_REF(int, s.compression.node), 0, TAN_ROOT_COUNT - 1},
    {"compression_components", STATE_REF(int, s.selection.compression_components), 0, 2},
    {"profile_y_forward", STATE_REF(int, s.selection.profile_y_forward), 0, PROFILE_SLOTS - 1},
    {"profile_y_backward", STATE_REF(int, s.selection.profile_y_backward), 0, PROFILE_SLOTS - 1},
    {"profile_x_forward", STATE_REF(int, s.selection.profile_x_forward), 0, PROFILE_SLOTS - 1},
    {"profile_x_backward", STATE_REF(int, s.selection.profile_x_backward), 0, PROFILE_SLOTS - 1},
    {"half_period_divisor", STATE_REF(int, s.profiles.half_period_divisor), 1, 2},
    {"pressed_box", STATE_REF(int, s.input.pressed_box), -1, BOX_COUNT - 1},
    {"marked_wave", STATE_REF(int, s.panel.marked_wave), -1, SELECTABLE_PROFILES - 1},
    {"last_built_wave", STATE_REF(int, s.editor.last_built_wave), -1, SELECTABLE_PROFILES - 1},
    {"built_profile_slot", STATE_REF(int, s.profiles.built_profile_slot), 0, SELECTABLE_PROFILES - 1},
    {"drawn_length", STATE_REF(int, s.editor.drawn_length), 0, 1 << 30},
    {"y_smoothing_count", STATE_REF(int, s.editor.y_smoothing_count), 0, 1 << 30},
    {"x_smoothing_count", STATE_REF(int, s.editor.x_smoothing_count), 0, 1 << 30},
    {"editor_drawing", STATE_REF(int, s.editor.drawing), 0, 0},
};

// Covers the scalar doubles through STATE_FIELDS and the arrays through DOUBLE_ARRAYS. An infinity
// or a NaN in either is reported with its name, and for an array with its index too.
std::string check_doubles(const SimulationState& s) {
    for (int i = 0; i < STATE_FIELD_COUNT; ++i) {
        const StateField& f = STATE_FIELDS[i];
        // The kind has to be tested before read.d is called: read is a union, and for an int field
        // it holds a pointer to a function of another type.
        if (f.kind == FIELD_DOUBLE && !std::isfinite(f.read.d(s)))
            return printed("%s=%g is not finite", f.name, f.read.d(s));
    }
    for (const DoubleArray& a : DOUBLE_ARRAYS) {
        const double* v = a.first(s);
        const int n = a.count(s);
        for (int i = 0; i < n; ++i) {
            if (std::isfinite(v[i])) continue;
            // Turns the flat index back into row and column: with 24 columns, element 30 is named
            // [1][6].
            if (a.columns > 0)
                return printed("%s[%d][%d]=%g is not finite", a.name, i / a.columns, i % a.columns, v[i]);
            return printed("%s[%d]=%g is not finite", a.name, i, v[i]);
        }
    }
    return {};
}

// Goes through the fixed ranges first, then the limits that depend on other fields. The later
// steps index and divide by values the loop has already accepted.
std::string check_ranges(const SimulationState& s) {
    for (const IntRange& r : INT_RANGES) {
        const int v = r.field(s);
        if (v < r.lowest || v > r.highest)
            return printed("%s=%d outside %d..%d", r.name, v, r.lowest, r.highest);
    }
    // Only two values are valid here, the start of either half of the selectable profiles, so a
    // lowest and highest pair could not express the rule.
    if (s.selection.wave_set_offset != 0 && s.selection.wave_set_offset != SELECTABLE_PROFILES / 2)
        return printed("wave_set_offset=%d is neither 0 nor 12", s.selection.wave_set_offset);
    // + never goes past what fits; a wave, show or mode change clamps down to it.
    const int most_half_periods =
        s.profiles.max_half_periods[s.selection.wave] / s.profiles.half_period_divisor;
    // The limit comes from an integer division that rounds down: a maximum of 5 with divisor 2
    // allows 0..2, and 3 is reported. The loop above has already bounded both the wave used as
    // index and the divisor.
    if (s.selection.half_periods < 0 || s.selection.half_periods > most_half_periods)
        return printed("half_periods=%d outside 0..%d (max_half_periods[%d]=%d / %d)",
                       s.selection.half_periods, most_half_periods, s.selection.wave,
                       s.profiles.max_half_periods[s.selection.wave], s.profiles.half_period_divisor);
    const int longest_delay = DELAY_STEPS_LIMIT * s.timing.delay_step;
    if (s.timing.delay_ms < 0 || s.timing.delay_ms > longest_delay)
        return printed("frame_delay_ms=%d outside 0..%d", s.timing.delay_ms, longest_delay);
    // The number of active boxes must follow the third system switch, so code that flips
    // third_system_on has to update active_box_count in the same pass.
    const int boxes = s.motion.third_system_on ? ACTIVE_BOXES_THREE_SYSTEMS : ACTIVE_BOXES_TWO_SYSTEMS;
    if (s.panel.active_box_count != boxes)
        return printed("active_box_count=%d with third_system_on=%d (expected %d)", s.panel.active_box_count,
                       s.motion.third_system_on, boxes);
    // Looks at the whole array, including boxes beyond active_box_count.
    for (int i = 0; i < BOX_COUNT; ++i)
        if (s.panel.box_state[i] != 0 && s.panel.box_state[i] != 1)
            return printed("box_state[%d]=%d", i, s.panel.box_state[i]);
    return {};
}

// Tests the two moving systems against the wave speed and their own Doppler factors, then compares
// S0 with a default SystemState.
std::string check_kinematics(const SimulationState& s) {
    for (const int system : {SYSTEM_S1, SYSTEM_S2}) {
        const SystemState& k = moving_system(s, system);
        // Written as a negated "less than" so that a NaN speed fails as well, since comparisons
        // with NaN are false. A speed equal to c is also reported, and fabs makes the limit hold
        // in both directions.
        if (!(std::fabs(k.speed) < s.motion.wave_speed))
            return printed("S%d: |v|=%.17g is not below c=%.17g", system, k.speed, s.motion.wave_speed);
        const double product = k.doppler_fwd * k.doppler_back;
        // Factors of 2 and 0.5 pass; 2 and 0.6 give 1.2 and are reported. The negated form catches
        // NaN here too.
        if (!(std::fabs(product - 1.0) <= DOPPLER_PRODUCT_TOLERANCE))
            return printed("S%d: doppler_fwd * doppler_back = %.17g, not 1", system, product);
    }
    // S0 is the string at rest: nothing may give it a motion.
    const SystemState at_rest{};
    // The comparison is exact, without tolerance, so S0 must keep the very defaults of SystemState
    // and not values recomputed close to them. Its visible flag is left out, because hiding S0 is
    // allowed.
    const SystemState& k = s.s0;
    if (k.speed != at_rest.speed || k.contraction != at_rest.contraction ||
        k.doppler_fwd != at_rest.doppler_fwd || k.doppler_back != at_rest.doppler_back ||
        k.phase_fwd != at_rest.phase_fwd || k.phase_back != at_rest.phase_back ||
        k.origin_at_t0 != at_rest.origin_at_t0 || k.origin != at_rest.origin)
        return printed("S0 moves: v=%.17g b=%.17g x0=%.17g", k.speed, k.contraction, k.origin_at_t0);
    return {};
}

// S2 may be hidden while the third system is on, but not shown while it is off. At least one of
// the three systems must stay visible.
std::string check_systems_shown(const SimulationState& s) {
    if (s.s2.visible && !s.motion.third_system_on) return "s2_visible without third_system_on";
    if (!s.s0.visible && !s.s1.visible && !s.s2.visible) return "no system visible";
    return {};
}

// A slot's companion is the zero profile, the tabulated partner, or the built-in partner of that
// same slot k; another slot's built-in partner does not count. k must be a valid slot, as it
// indexes the table.
bool is_companion_of(const SimulationState& s, int k, int partner) {
    return partner == ZERO_PROFILE_SLOT || partner == TABULATED_PARTNER_SLOT ||
           partner == s.profiles.builtin_partner_index[k];
}

// What the wave editor leaves: usable tables, periods and companions in every
// slot it built, and drawing buffers that match the last wave built.
std::string check_built_waves(const SimulationState& s) {
    // Tables 0 to SELECTABLE_PROFILES - 1 belong to the slots themselves, and the longitudinal
    // table of slot k sits at k + SELECTABLE_PROFILES. Tables whose flag is clear are skipped, so
    // their contents do not matter.
    for (int t = 0; t < BUILT_SAMPLE_TABLES; ++t) {
        if (!s.profiles.built_slot_flags[t]) continue;
        const std::vector<double>& table = s.profiles.built_samples[t];
        // Two samples are the least that span an interval; an empty or single-sample table is
        // reported before its values are looked at.
        if (table.size() < 2)
            return printed("built_samples[%d] has %d samples", t, static_cast<int>(table.size()));
        for (size_t i = 0; i < table.size(); ++i)
            if (!std::isfinite(table[i]))
                return printed("built_samples[%d][%d]=%g", t, static_cast<int>(i), table[i]);
    }
    for (int k = 0; k < SELECTABLE_PROFILES; ++k) {
        if (!is_companion_of(s, k, s.profiles.partner_index[k]))
            return printed("partner_index[%d]=%d is no companion of the slot", k,
                           s.profiles.partner_index[k]);
        // Zero, negative and NaN periods all fail this form of the test.
        if (!(s.profiles.profile_period[k] > 0.0))
            return printed("profile_period[%d]=%g", k, s.profiles.profile_period[k]);
        // A slot still on its built-in table is done here; the rules below concern only slots
        // switched to a built wave.
        if (s.profiles.profile_table[k] == s.profiles.builtin_profile_table[k]) continue;
        // A slot holding its built wave reads its tables.
        if (!s.profiles.built_slot_flags[k])
            return printed("slot %d uses a built wave it has no table for", k);
        // With 24 slots, slot 3 with a tabulated partner needs flag 27 set as well as flag 3.
        if (s.profiles.partner_index[k] == TABULATED_PARTNER_SLOT &&
            !s.profiles.built_slot_flags[k + SELECTABLE_PROFILES])
            return printed("slot %d uses a longitudinal table it has no flag for", k);
        // Stricter than is_companion_of above: the built-in partner is accepted there, but a slot
        // holding a built wave may have only the zero profile or its own longitudinal table.
        if (s.profiles.partner_index[k] != ZERO_PROFILE_SLOT &&
            s.profiles.partner_index[k] != TABULATED_PARTNER_SLOT)
            return printed("slot %d with a built wave has the companion %d", k, s.profiles.partner_index[k]);
    }
    // -1 passes and skips the size test. The upper bound is tested again here because m is used as
    // an index just below.
    const int m = s.editor.last_built_wave;
    if (m >= SELECTABLE_PROFILES) return printed("last_built_wave=%d", m);
    // A drawn length of 100 needs at least 101 samples, one for each end of the drawn stretch; a
    // longer table passes. check_ranges has already ruled out a negative length, so the cast keeps
    // the value.
    if (m >= 0 && s.profiles.built_slot_flags[m] &&
        s.profiles.built_samples[m].size() < static_cast<size_t>(s.editor.drawn_length) + 1)
        return printed("built_samples[%d] has %d samples, drawn_length=%d", m,
                       static_cast<int>(s.profiles.built_samples[m].size()), s.editor.drawn_length);
    // The state is checked between passes of the main loop, so the editor must have been closed
    // and its box range must be back at the full set of editor keys.
    if (s.editor.open) return "the wave editor is still open between passes";
    if (s.editor.first_box != FIRST_EDITOR_KEY_BOX || s.editor.last_box != LAST_EDITOR_KEY_BOX)
        return printed("editor boxes %d..%d outside the editor", s.editor.first_box, s.editor.last_box);
    return {};
}

// The boxes whose light mirrors a setting: one box lit while its setting is on
// (or, for LIT_WHILE_OFF, while it is off), or a run of boxes of which the one
// the setting counts to is lit.
enum class LightRule { LIT_WHILE_ON, LIT_WHILE_OFF, LIT_AT_VALUE };
// Mode 0 draws no small keys, and there their lights are not kept: most commands
// leave them as they are, a few (i, K, n, and a line show ending the plane wave)
// flip them. The next mode change lights them from their settings again.
// The H box is part of the panel only while the third system is on.
enum class LightKept { ALWAYS, WITH_SMALL_KEYS, WITH_THIRD_SYSTEM };

struct LitBoxes {
    int first, last;
    // Used only in the failure message, to name what value returns.
    const char* setting;
    // Flags are returned as 0 or 1; for LIT_AT_VALUE the result is an offset from first.
    int (*value)(const SimulationState&);
    LightRule rule;
    LightKept kept;
};

// Feeds both the freeze and the run box under opposite rules, so one of the two is expected lit at
// a time. Only a step of exactly zero counts as frozen.
int frozen(const SimulationState& s) { return s.timing.step == 0.0 ? 1 : 0; }

// In the LIT_AT_VALUE rows the boxes must be numbered consecutively in the order of the setting's
// values. Wave 15 with offset 12 expects the fourth wave box lit, WAVE_BOX_0 + 3. A value outside
// the run, such as wave 5 with offset 12, expects every box of it dark.
const LitBoxes LIT_BOXES[] = {
    {WAVE_BOX_0, WAVE_BOX_11, "selected_wave - wave_set_offset",
     [](const SimulationState& s) { return s.selection.wave - s.selection.wave_set_offset; },
     LightRule::LIT_AT_VALUE, LightKept::ALWAYS},
    {BOX_KEY_FREEZE, BOX_KEY_FREEZE, "frozen", frozen, LightRule::LIT_WHILE_ON, LightKept::ALWAYS},
    {BOX_KEY_RUN, BOX_KEY_RUN, "frozen", frozen, LightRule::LIT_WHILE_OFF, LightKept::ALWAYS},
    {BOX_KEY_F1, BOX_KEY_F5, "graphics_mode",
     [](const SimulationState& s) { return s.selection.graphics_mode; }, LightRule::LIT_AT_VALUE,
     LightKept::ALWAYS},
    {BOX_KEY_THIRD_SYSTEM, BOX_KEY_THIRD_SYSTEM, "third_system_on",
     [](const SimulationState& s) -> int { return s.motion.third_system_on; }, LightRule::LIT_WHILE_ON,
     LightKept::ALWAYS},
    {BOX_KEY_FORWARD, BOX_KEY_BOTH_COMPONENTS, "compression_components",
     [](const SimulationState& s) { return s.selection.compression_components; }, LightRule::LIT_AT_VALUE,
     LightKept::ALWAYS},
    {BOX_KEY_UNITS, BOX_KEY_UNITS, "units_visible",
     [](const SimulationState& s) -> int { return s.clocks.units_visible; }, LightRule::LIT_WHILE_OFF,
     LightKept::WITH_SMALL_KEYS},
    {BOX_KEY_CLOCKS, BOX_KEY_CLOCKS, "clocks_visible",
     [](const SimulationState& s) -> int { return s.clocks.times_visible; }, LightRule::LIT_WHILE_OFF,
     LightKept::WITH_SMALL_KEYS},
    {BOX_KEY_OBSERVER, BOX_KEY_OBSERVER, "observer_follows_s1",
     [](const SimulationState& s) -> int { return s.motion.observer_follows_s1; }, LightRule::LIT_WHILE_ON,
     LightKept::WITH_SMALL_KEYS},
    {BOX_KEY_S0, BOX_KEY_S0, "s0_visible", [](const SimulationState& s) -> int { return s.s0.visible; },
     LightRule::LIT_WHILE_ON, LightKept::WITH_SMALL_KEYS},
    {BOX_KEY_S1, BOX_KEY_S1, "s1_visible", [](const SimulationState& s) -> int { return s.s1.visible; },
     LightRule::LIT_WHILE_ON, LightKept::WITH_SMALL_KEYS},
    {BOX_KEY_S2, BOX_KEY_S2, "s2_visible", [](const SimulationState& s) -> int { return s.s2.visible; },
     LightRule::LIT_WHILE_ON, LightKept::WITH_THIRD_SYSTEM},
    {BOX_KEY_PLANE_WAVE, BOX_KEY_PLANE_WAVE, "plane_wave",
     [](const SimulationState& s) -> int { return s.plane.on; }, LightRule::LIT_WHILE_ON,
     LightKept::WITH_SMALL_KEYS},
};

// Every light of LIT_BOXES as its setting says. A key box held down shows the
// opposite light until the button comes up (the press switches it, the release
// switches it back before its key runs).
std::string check_box_lights(const SimulationState& s) {
    for (const LitBoxes& r : LIT_BOXES) {
        // Skipped rows are not compared at all, so a stale light is accepted while its box is not
        // kept.
        if (r.kept == LightKept::WITH_SMALL_KEYS && s.selection.graphics_mode == 0) continue;
        if (r.kept == LightKept::WITH_THIRD_SYSTEM && !s.motion.third_system_on) continue;
        const int value = r.value(s);
        for (int i = r.first; i <= r.last; ++i) {
            // For the on/off rules the light is on when "value is nonzero" agrees with "lit while
            // on": value 0 under LIT_WHILE_OFF compares false with false and gives lit.
            bool lit = r.rule == LightRule::LIT_AT_VALUE
                           ? i - r.first == value
                           : (value != 0) == (r.rule == LightRule::LIT_WHILE_ON);
            const int kind = s.panel.box_table[i].kind;
            // Only the two key kinds invert while held; a pressed box of another kind must still
            // show its setting. When nothing is pressed, pressed_box is -1 and matches no i.
            if (s.input.pressed_box == i && (kind == BOX_KEY || kind == BOX_KEY_REPEAT)) lit = !lit;
            if (s.panel.box_state[i] != (lit ? 1 : 0))
                return printed("box_state[%d]=%d with %s=%d", i, s.panel.box_state[i], r.setting, value);
        }
    }
    return {};
}

}  // namespace

std::string check_state_invariants(const SimulationState& state) {
    using Check = std::string (*)(const SimulationState&);
    // Ranges before the rest: the half-period check indexes by selected_wave.
    constexpr Check CHECKS[] = {check_ranges,        check_doubles,     check_kinematics,
                                check_systems_shown, check_built_waves, check_box_lights};
    // Stops at the first problem, so one message may hide others further down the list. A new
    // check that indexes by a state field belongs after check_ranges.
    for (Check c : CHECKS) {
        std::string problem = c(state);
        if (!problem.empty()) return problem;
    }
    return {};
}
