// The 40 profile formulas and the table that registers them.
//
// Every formula is written in the order of operations the program has always used:
// screen pixels are rounded from these values, so an algebraically equal rewrite
// (cos(x*pi/c) for cos((pi/c)*x), say) could move a pixel. Slots 1 and 11 are such
// a pair and both stay as they are.
#include "wave/profiles.h"

#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace {

constexpr double pi = std::numbers::pi;

// ---- Selectable profiles 0..23

double slot_0(const SimulationState&, double x) { return 4.0 * std::sin(pi * x); }
double slot_1(const SimulationState& s, double x) { return 4.0 * std::cos((pi / s.motion.wave_speed) * x); }
double slot_2(const SimulationState&, double x) { return tri(std::abs(x)); }
double slot_3(const SimulationState& s, double x) { return tri(std::abs(2.0 * x / s.motion.wave_speed)); }
double slot_4(const SimulationState&, double x) {
    return 3.0 * std::cos(x) + 2.0 * std::cos(2.0 * x) + std::cos(3.0 * x);
}
double slot_5(const SimulationState&, double x) { return 3.0 * std::cos(tri(std::abs(0.5 * x))); }
double slot_6(const SimulationState&, double x) { return std::exp(std::cos(2.5 * x) + std::cos(0.5 * x)); }
double slot_7(const SimulationState&, double x) {
    return std::cos(x) + std::cos(2.0 * x) + std::cos(3.0 * x) + std::cos(4.0 * x);
}
// A plateau pulse: rise over one unit, flat to 5, fall over one unit, then rest.
double slot_8(const SimulationState&, double x) {
    const double a = wrap_to_period(x, 10.0);
    if (a <= 1.0) return 4.0 * a;
    if (a < 5.0) return 4.0;
    if (a < 6.0) return 24.0 - 4.0 * a;
    return 0.0;
}
// One arch of a sine every 8 units.
double slot_9(const SimulationState&, double x) {
    const double a = wrap_to_period(x, 8.0);
    return a < pi / 3.0 ? 4.0 * std::sin(3.0 * a) : 0.0;
}
double slot_10(const SimulationState&, double x) { return 3.0 * std::sin(x); }
double slot_11(const SimulationState& s, double x) { return 4.0 * std::cos(x * pi / s.motion.wave_speed); }
double slot_12(const SimulationState& s, double x) {
    const double k = pi / (2.0 * s.motion.wave_speed);
    return 2.0 * std::cos(k * x) + std::cos(4.0 * k * x);
}
double slot_13(const SimulationState& s, double x) {
    const double k = pi / (2.0 * s.motion.wave_speed);
    return 2.0 * std::cos(k * x) - std::cos(4.0 * k * x) + std::cos(7.0 * k * x);
}
double slot_14(const SimulationState& s, double x) {
    const double a = pi / s.motion.wave_speed;
    return 4.0 * std::cos(a * x) + std::cos(2.0 * a * x);
}
double slot_15(const SimulationState& s, double x) {
    return 4.0 * std::cos(pi * x / s.motion.wave_speed) + 0.125 * std::cos(2.0 * pi * x);
}
double slot_16(const SimulationState& s, double x) {
    return 4.0 * std::cos(pi * x / s.motion.wave_speed) - std::cos(pi * x);
}
double slot_17(const SimulationState&, double x) {
    return -2.0 * std::cos(pi * x / 2.0) - std::cos(pi * x / 3.0);
}
double slot_18(const SimulationState&, double x) { return 4.0 * std::cos(pi * x / 2.0); }
double slot_19(const SimulationState&, double x) { return 2.0 * std::cos(pi * x) - std::cos(pi * x / 5.0); }
double slot_20(const SimulationState&, double x) { return 3.0 * std::cos(pi * x); }
double slot_21(const SimulationState&, double x) { return 2.0 * std::cos(pi * x) - std::cos(2.0 * pi * x); }
double slot_22(const SimulationState&, double x) { return 2.0 * std::cos(pi * x) - std::sin(pi * x / 5.0); }
double slot_23(const SimulationState& s, double x) {
    return 4.0 * std::cos(pi * x / s.motion.wave_speed) + std::sin(4.0 * pi * x / s.motion.wave_speed);
}

// ---- Longitudinal companions 25..38 (of slots 10..23)

double slot_25(const SimulationState&, double x) { return 6.0 * std::cos(x / 2.0); }
double slot_26(const SimulationState& s, double x) { return 4.0 * std::sin(pi * x / s.motion.wave_speed); }
double slot_27(const SimulationState& s, double x) {
    const double k = pi / (2.0 * s.motion.wave_speed);
    return 2.0 * std::sin(k * x) - std::sin(4.0 * k * x);
}
double slot_28(const SimulationState& s, double x) {
    const double k = pi / (2.0 * s.motion.wave_speed);
    return -2.0 * std::sin(k * x) + std::sin(4.0 * k * x) + std::sin(7.0 * k * x);
}
double slot_29(const SimulationState& s, double x) { return -4.0 * std::sin(pi * x / s.motion.wave_speed); }
double slot_30(const SimulationState& s, double x) {
    return 2.0 * std::sin(pi * x / s.motion.wave_speed) + 0.125 * std::sin(2.0 * pi * x);
}
double slot_31(const SimulationState&, double x) { return std::sin(pi * x); }
double slot_32(const SimulationState&, double x) {
    return 3.0 * std::sin(pi * x / 2.0) - std::sin(pi * x / 3.0);
}
double slot_33(const SimulationState&, double x) { return std::sin(pi * x / 3.0); }
double slot_34(const SimulationState&, double x) { return 2.0 * std::sin(pi * x) + std::sin(pi * x / 5.0); }
double slot_35(const SimulationState&, double x) {
    return std::sin(pi * x / 3.0) + std::sin(pi * x / 6.0) + std::sin(pi * x / 2.0);
}
double slot_36(const SimulationState& s, double x) {
    return 3.0 * std::sin(pi * x / s.motion.wave_speed) + std::sin(pi * x);
}
double slot_37(const SimulationState&, double x) { return std::sin(2.0 * pi * x) + std::sin(pi * x / 5.0); }
double slot_38(const SimulationState& s, double x) { return 4.0 * std::sin(pi * x / s.motion.wave_speed); }

// Linear interpolation in sample table built_samples[k + table_offset], k the built
// slot, n samples per unit over the period of slot k plus a closing sample.
double interpolate_samples(const SimulationState& state, int table_offset, double x) {
    const int k = state.profiles.built_profile_slot;
    if (k < 0 || k >= SELECTABLE_PROFILES) return 0.0;
    const std::vector<double>& samples = state.profiles.built_samples[k + table_offset];
    const double u = state.area.pixels_per_unit * wrap_to_period(x, state.profiles.profile_period[k]);
    // Also false for NaN, which an infinite argument or a zero period produce.
    if (!(u >= 0.0 && u < static_cast<double>(samples.size()))) return 0.0;
    const std::size_t i = static_cast<std::size_t>(u);
    // A tiny negative x wraps to exactly the end of the period: the closing sample is
    // the answer there, and there is no sample after it to interpolate towards.
    if (i + 1 == samples.size()) return samples[i];
    return samples[i] + (samples[i + 1] - samples[i]) * (u - static_cast<double>(i));
}

// Periods are given either in length units or as a multiple of the wave speed c.
enum class PeriodUnit { PERIOD_UNITS, PERIOD_TIMES_C };

struct ProfileSlot {
    WaveProfile profile;
    double period;
    PeriodUnit period_unit;
    int partner;       // companion slot; selectable slots only
    int half_periods;  // default half-period count; selectable slots only
};

using enum PeriodUnit;
constexpr int NO_PARTNER = -1;

// The profile table, slot by slot.
const ProfileSlot profile_slots[PROFILE_SLOTS] = {
    {slot_0, 2.0, PERIOD_UNITS, 24, 10},
    {slot_1, 2.0, PERIOD_TIMES_C, 24, 2},
    {slot_2, 4.0, PERIOD_UNITS, 24, 5},
    {slot_3, 2.0, PERIOD_TIMES_C, 24, 2},
    {slot_4, 2.0 * pi, PERIOD_UNITS, 24, 2},
    {slot_5, 4.0, PERIOD_UNITS, 24, 2},
    {slot_6, 4.0 * pi, PERIOD_UNITS, 24, 2},
    {slot_7, 2.0 * pi, PERIOD_UNITS, 24, 2},
    {slot_8, 10.0, PERIOD_UNITS, 24, 2},
    {slot_9, 8.0, PERIOD_UNITS, 24, 2},
    {slot_10, 4.0 * pi, PERIOD_UNITS, 25, 2},
    {slot_11, 2.0, PERIOD_TIMES_C, 26, 2},
    {slot_12, 4.0, PERIOD_TIMES_C, 27, 1},
    {slot_13, 4.0, PERIOD_TIMES_C, 28, 1},
    {slot_14, 2.0, PERIOD_TIMES_C, 29, 2},
    {slot_15, 2.0, PERIOD_TIMES_C, 30, 2},
    {slot_16, 2.0, PERIOD_TIMES_C, 31, 2},
    {slot_17, 12.0, PERIOD_UNITS, 32, 1},
    {slot_18, 12.0, PERIOD_UNITS, 33, 1},
    {slot_19, 10.0, PERIOD_UNITS, 34, 2},
    {slot_20, 12.0, PERIOD_UNITS, 35, 2},
    {slot_21, 10.0, PERIOD_UNITS, 36, 2},
    {slot_22, 10.0, PERIOD_UNITS, 37, 2},
    {slot_23, 10.0, PERIOD_UNITS, 38, 2},
    {zero_profile, 1.0, PERIOD_UNITS, NO_PARTNER, 0},
    // The periods of 25 and 26 are not periods of their formulas; they are the
    // values the program has always used for these companions.
    {slot_25, pi, PERIOD_UNITS, NO_PARTNER, 0},
    {slot_26, 2.0 * pi, PERIOD_UNITS, NO_PARTNER, 0},
    {slot_27, 4.0, PERIOD_TIMES_C, NO_PARTNER, 0},
    {slot_28, 4.0, PERIOD_TIMES_C, NO_PARTNER, 0},
    {slot_29, 2.0, PERIOD_TIMES_C, NO_PARTNER, 0},
    {slot_30, 2.0, PERIOD_TIMES_C, NO_PARTNER, 0},
    {slot_31, 2.0, PERIOD_TIMES_C, NO_PARTNER, 0},
    {slot_32, 12.0, PERIOD_UNITS, NO_PARTNER, 0},
    {slot_33, 12.0, PERIOD_UNITS, NO_PARTNER, 0},
    {slot_34, 10.0, PERIOD_UNITS, NO_PARTNER, 0},
    {slot_35, 12.0, PERIOD_UNITS, NO_PARTNER, 0},
    {slot_36, 10.0, PERIOD_UNITS, NO_PARTNER, 0},
    {slot_37, 10.0, PERIOD_UNITS, NO_PARTNER, 0},
    {slot_38, 10.0, PERIOD_UNITS, NO_PARTNER, 0},
    {tabulated_partner_profile, 10.0, PERIOD_UNITS, NO_PARTNER, 0},
};

}  // namespace

double tri(double a) {
    const double r = a - 4.0 * std::trunc(a / 4.0);
    // Both sides are computed so the choice can compile to a select instead of a
    // badly predicted branch; the values are the same either way.
    const double rising = 4.0 * r - 4.0;
    const double falling = 12.0 - 4.0 * r;
    return r < 2.0 ? rising : falling;
}

double wrap_to_period(double x, double period) { return x - period * std::floor(x / period); }

double zero_profile(const SimulationState&, double) { return 0.0; }

double tabulated_profile(const SimulationState& state, double x) { return interpolate_samples(state, 0, x); }

double tabulated_partner_profile(const SimulationState& state, double x) {
    return interpolate_samples(state, SELECTABLE_PROFILES, x);
}

bool is_builtin_profile(const SimulationState& state, int k) {
    if (k < 0 || k >= PROFILE_SLOTS) return false;
    if (k >= SELECTABLE_PROFILES) return true;
    return state.profiles.profile_table[k] == state.profiles.builtin_profile_table[k];
}

void register_profiles(SimulationState& state) {
    for (int k = 0; k < PROFILE_SLOTS; ++k) {
        const ProfileSlot& slot = profile_slots[k];
        state.profiles.profile_table[k] = slot.profile;
        state.profiles.profile_period[k] = slot.period_unit == PeriodUnit::PERIOD_TIMES_C
                                               ? slot.period * state.motion.wave_speed
                                               : slot.period;
    }
    for (int k = 0; k < SELECTABLE_PROFILES; ++k) {
        state.profiles.partner_index[k] = profile_slots[k].partner;
        state.profiles.profile_half_periods[k] = profile_slots[k].half_periods;
        state.profiles.builtin_profile_table[k] = state.profiles.profile_table[k];
        state.profiles.builtin_profile_period[k] = state.profiles.profile_period[k];
        state.profiles.builtin_partner_index[k] = state.profiles.partner_index[k];
        state.profiles.builtin_half_periods[k] = state.profiles.profile_half_periods[k];
    }
}
