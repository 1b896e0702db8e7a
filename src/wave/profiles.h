// The profile table: the 40 wave profiles f(x) every wave of the program is built
// from, their periods, companion slots and default half-period counts.
//
// Slots 0..23 are selectable (two sets of twelve), 24 is the zero profile, 25..38
// are the longitudinal companions of slots 10..23 and 39 replays an editor-built
// longitudinal wave. Only slots 0..23 ever change after register_profiles, and only
// between their built-in function and tabulated_profile. Everything that draws a
// profile evaluates it through evaluate_profile, so a replaced slot is seen
// everywhere at once.
#pragma once

#include "state/simulation_state.h"

// Fills profile_table, profile_period, partner_index and profile_half_periods for
// all slots, then takes the built-in copies of slots 0..23 (builtin_profile_table,
// builtin_profile_period, builtin_partner_index, builtin_half_periods): the whole
// of the first start-up step. Reads wave_speed, so set it before.
void register_profiles(SimulationState& state);

// The triangle of period 4 between -4 (r = 0) and +4 (r = 2), for a >= 0.
double tri(double a);

// x - period * floor(x / period): in [0, period) up to rounding (a tiny negative x
// may give exactly period).
double wrap_to_period(double x, double period);

double zero_profile(const SimulationState& state, double x);

// Editor-built waves: interpolate built_samples[k] (transverse) or
// built_samples[k + 24] (longitudinal), k = built_profile_slot, over the period
// profile_period[k], pixels_per_unit samples per unit. A missing or too short
// table, or an argument that cannot be placed in the period, gives 0.
double tabulated_profile(const SimulationState& state, double x);
double tabulated_partner_profile(const SimulationState& state, double x);

// True while slot k holds its own built-in function rather than an editor-built
// wave. Slots 24..39 never change, so they are always built-in; k outside the
// table is not a slot at all and gives false.
bool is_builtin_profile(const SimulationState& state, int k);

// The one way profiles are evaluated. A slot outside the table, or a table not yet
// registered, evaluates to 0 rather than calling through nothing.
inline double evaluate_profile(const SimulationState& state, int slot, double x) {
    if (static_cast<unsigned>(slot) >= static_cast<unsigned>(PROFILE_SLOTS)) return 0.0;
    const WaveProfile profile = state.profiles.profile_table[slot];
    return profile ? profile(state, x) : 0.0;
}

// The function a slot holds, for callers that evaluate it many times over: a slot
// outside the table, or one not registered, gives zero_profile, so the caller can
// call it without a test per call and still gets what evaluate_profile gives.
inline WaveProfile profile_function(const SimulationState& state, int slot) {
    if (static_cast<unsigned>(slot) >= static_cast<unsigned>(PROFILE_SLOTS)) return zero_profile;
    const WaveProfile profile = state.profiles.profile_table[slot];
    return profile ? profile : zero_profile;
}
