/*
 * Checks evaluate_profile against values worked out by hand, against the registered periods, and
 * against sample tables like those the wave editor leaves. The first tests take a fresh state from
 * make_wave_state and read the built-in formulas through their slot numbers. The TabulatedProfile
 * fixture then replaces one slot's formula with tabulated_profile, for which the samples,
 * built_profile_slot, the period and the table entry have to agree. Bad slots, missing samples and
 * arguments that cannot be placed in a period must all give 0.0.
 */
#include "wave/profiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "test_state.h"

namespace {

constexpr double pi = std::numbers::pi;
constexpr double inf = std::numeric_limits<double>::infinity();

// One expected point of a formula. A tolerance of 0.0 demands the exact number, which suits
// piecewise linear shapes: the triangle has period 4 and climbs from -4 to 4 over two units, so x
// = 5.5 wraps to 1.5 and gives -4 + 4 * 1.5 = 2. Points that go through pi or a root get a few
// roundings of slack.
struct ValueCase {
    int slot;
    double x;
    double expected;
    double tolerance;
};

// Values known independently of the formulas' code: the documented edge cases and
// points where each formula reduces to a plain number.
const ValueCase value_cases[] = {
    // Triangle, slot 2
    {2, 0.0, -4.0, 0.0},
    {2, 1.0, 0.0, 0.0},
    {2, 2.0, 4.0, 0.0},
    {2, 3.0, 0.0, 0.0},
    {2, 4.0, -4.0, 0.0},
    {2, -1.0, 0.0, 0.0},
    {2, -2.0, 4.0, 0.0},
    {2, 5.5, 2.0, 0.0},
    // Plateau pulse, slot 8 (a = x mod 10)
    {8, 0.5, 2.0, 0.0},
    {8, 1.0, 4.0, 0.0},
    {8, 3.0, 4.0, 0.0},
    {8, 5.0, 4.0, 0.0},
    {8, 5.5, 2.0, 0.0},
    {8, 6.0, 0.0, 0.0},
    {8, 7.0, 0.0, 0.0},
    {8, -1.0, 0.0, 0.0},
    {8, -9.0, 4.0, 0.0},
    {8, 10.0, 0.0, 0.0},
    // Sine arch, slot 9
    {9, pi / 6.0, 4.0, 1e-15},
    {9, pi / 3.0, 0.0, 0.0},
    {9, 7.9, 0.0, 0.0},
    {9, 8.0 + pi / 6.0, 4.0, 1e-14},
    // At x = 0
    {0, 0.0, 0.0, 0.0},
    {1, 0.0, 4.0, 0.0},
    {3, 0.0, -4.0, 0.0},
    {4, 0.0, 6.0, 0.0},
    {5, 0.0, 3.0 * std::cos(-4.0), 0.0},
    {6, 0.0, std::exp(2.0), 1e-15},
    {7, 0.0, 4.0, 0.0},
    {11, 0.0, 4.0, 0.0},
    {12, 0.0, 3.0, 0.0},
    {13, 0.0, 2.0, 0.0},
    {14, 0.0, 5.0, 0.0},
    {15, 0.0, 4.125, 0.0},
    {16, 0.0, 3.0, 0.0},
    {17, 0.0, -3.0, 0.0},
    {18, 0.0, 4.0, 0.0},
    {19, 0.0, 1.0, 0.0},
    {20, 0.0, 3.0, 0.0},
    {21, 0.0, 1.0, 0.0},
    {22, 0.0, 2.0, 0.0},
    {23, 0.0, 4.0, 0.0},
    {25, 0.0, 6.0, 0.0},
    // Quarter periods and other plain points
    {0, 0.5, 4.0, 1e-15},
    {1, 5.0, -4.0, 1e-14},
    {3, 2.5, 0.0, 0.0},
    {3, 5.0, 4.0, 0.0},
    {10, pi / 2.0, 3.0, 1e-15},
    {11, 5.0, -4.0, 1e-14},
    {18, 2.0, -4.0, 1e-14},
    {20, 1.0, -3.0, 1e-14},
    {25, 2.0 * pi, -6.0, 1e-14},
    {26, 2.5, 4.0, 1e-14},
    {27, 5.0, 2.0, 1e-14},
    {28, 5.0, -3.0, 1e-14},
    {29, 2.5, -4.0, 1e-14},
    {30, 2.5, 2.0, 1e-14},
    {31, 0.5, 1.0, 1e-15},
    {32, 1.0, 3.0 - std::sqrt(3.0) / 2.0, 1e-14},
    {33, 1.5, 1.0, 1e-15},
    {34, 2.5, 3.0, 1e-14},
    {35, 1.0, std::sqrt(3.0) / 2.0 + 1.5, 1e-14},
    {36, 2.5, 4.0, 1e-14},
    {37, 2.5, 1.0, 1e-14},
    {38, 2.5, 4.0, 1e-14},
    {23, 0.625, 4.0 * std::cos(pi / 8.0) + 1.0, 1e-14},
};

TEST(ProfileTable, FormulaValuesAtKnownPoints) {
    const auto state = make_wave_state();
    for (const ValueCase& c : value_cases) {
        EXPECT_NEAR(evaluate_profile(*state, c.slot, c.x), c.expected, c.tolerance)
            << "slot " << c.slot << " at x = " << c.x;
    }
}

TEST(ProfileTable, ZeroProfileIsZeroEverywhere) {
    const auto state = make_wave_state();
    // NaN and the infinities belong here because the zero slot must ignore its argument; any
    // arithmetic on x could let a NaN through.
    for (const double x : {0.0, -0.0, 1e-300, -3.7, 12.5, 1e300, -inf, inf, std::nan("")}) {
        EXPECT_EQ(evaluate_profile(*state, ZERO_PROFILE_SLOT, x), 0.0) << "x = " << x;
    }
}

// The period a slot is registered with must be a period of its formula: strings,
// fitting counts and icons all rely on it.
TEST(ProfileTable, RegisteredPeriodRepeatsEachFormula) {
    const auto state = make_wave_state();
    const double xs[] = {0.0, 0.3, 1.0, 2.71, -4.4, 7.77};
    for (int slot = 0; slot < TABULATED_PARTNER_SLOT; ++slot) {
        // 24 is constant; the periods the program uses for 25 and 26 are not
        // periods of their formulas (6 cos(x/2) over pi, 4 sin(pi x/c) over 2 pi).
        if (slot == ZERO_PROFILE_SLOT || slot == 25 || slot == 26) continue;
        const double p = state->profiles.profile_period[slot];
        for (const double x : xs) {
            // Several periods in both directions, so that wrapping of negative arguments is
            // covered too. The tolerance absorbs the rounding in x + m * p.
            for (const int m : {1, -3, 5}) {
                EXPECT_NEAR(evaluate_profile(*state, slot, x + m * p), evaluate_profile(*state, slot, x),
                            1e-9)
                    << "slot " << slot << ", period " << p << ", x = " << x << ", m = " << m;
            }
        }
    }
}

TEST(ProfileTable, RegistrationFillsCompanionsDefaultsAndBuiltinCopies) {
    const auto state = make_wave_state();
    for (int k = 0; k < SELECTABLE_PROFILES; ++k) {
        // Slots 0 to 9 have no companion and point at the zero profile; from 10 on the companion
        // sits 15 slots higher, so 12 pairs with 27.
        EXPECT_EQ(state->profiles.partner_index[k], k < 10 ? ZERO_PROFILE_SLOT : k + 15) << "slot " << k;
        EXPECT_TRUE(is_builtin_profile(*state, k)) << "slot " << k;
        // The builtin_ copies are what a slot is restored from after an editor-built wave has
        // replaced it, so they must match the live entries right after registration.
        EXPECT_EQ(state->profiles.builtin_profile_period[k], state->profiles.profile_period[k])
            << "slot " << k;
        EXPECT_EQ(state->profiles.builtin_partner_index[k], state->profiles.partner_index[k]) << "slot " << k;
        EXPECT_EQ(state->profiles.builtin_half_periods[k], state->profiles.profile_half_periods[k])
            << "slot " << k;
    }
    EXPECT_EQ(state->profiles.profile_half_periods[0], 10);
    EXPECT_EQ(state->profiles.profile_half_periods[2], 5);
    EXPECT_EQ(state->profiles.profile_half_periods[3], 2);
    EXPECT_EQ(state->profiles.profile_half_periods[18], 1);
    EXPECT_EQ(state->profiles.profile_period[TABULATED_PARTNER_SLOT], 10.0);
    EXPECT_EQ(state->profiles.profile_period[12], 20.0);
    // Both ends just outside the table must be answered with false and not used as an index.
    EXPECT_FALSE(is_builtin_profile(*state, -1));
    EXPECT_FALSE(is_builtin_profile(*state, PROFILE_SLOTS));
}

TEST(ProfileTable, SineArchRestsFromPiOverThreeToEightAndRepeats) {
    const auto state = make_wave_state();
    // Exactly at pi/3 it is in the value table; shifted by whole periods the wrap may
    // land a rounding below it, so start just above.
    for (double a = pi / 3.0 + 1e-9; a < 8.0; a += 0.01) {
        for (const int m : {0, 1, -2, 7}) {
            // The resting part must be exactly 0.0, not merely small.
            EXPECT_EQ(evaluate_profile(*state, 9, a + 8.0 * m), 0.0) << "a = " << a << ", m = " << m;
        }
    }
    for (double a = 0.05; a < pi / 3.0; a += 0.05) {
        EXPECT_GT(evaluate_profile(*state, 9, a), 0.0) << "a = " << a;
        // Shifting by -16 goes back two whole periods of 8, which tests the arch itself for
        // negative arguments.
        EXPECT_NEAR(evaluate_profile(*state, 9, a - 16.0), evaluate_profile(*state, 9, a), 1e-12)
            << "a = " << a;
    }
}

TEST(ProfileTable, SlotsOneAndElevenAgreeUpToRounding) {
    const auto state = make_wave_state();
    for (double x = -30.0; x < 30.0; x += 0.37) {
        EXPECT_NEAR(evaluate_profile(*state, 1, x), evaluate_profile(*state, 11, x), 1e-13) << "x = " << x;
    }
}

TEST(ProfileTable, SlotOutsideTableOrUnregisteredEvaluatesToZero) {
    const auto state = make_wave_state();
    EXPECT_EQ(evaluate_profile(*state, -1, 1.0), 0.0);
    EXPECT_EQ(evaluate_profile(*state, PROFILE_SLOTS, 1.0), 0.0);
    // This state skips make_wave_state, so no formula is registered and even a valid slot number
    // has to give 0.0.
    const auto blank = std::make_unique<SimulationState>();
    EXPECT_EQ(evaluate_profile(*blank, 3, 1.0), 0.0);
}

// A slot with an editor-built wave of period 2 (51 samples), as the editor leaves it.
class TabulatedProfile : public ::testing::Test {
  protected:
    static constexpr int slot = 5;
    static constexpr double period = 2.0;

    void SetUp() override {
        state = make_wave_state();
        // With 25 pixels per unit and a period of 2 this is 51 samples: 50 intervals plus a
        // closing sample that stands for the start of the next period.
        const int n = state->area.pixels_per_unit * 2 + 1;
        std::vector<double>& y = state->profiles.built_samples[slot];
        std::vector<double>& x = state->profiles.built_samples[slot + SELECTABLE_PROFILES];
        for (int i = 0; i < n; ++i) {
            // The i % 3 ripple makes neighbouring samples uneven, so reading a wrong index shows.
            // It is left out of the last sample, which therefore returns to the first value, 3.0,
            // up to rounding.
            y.push_back(3.0 * std::cos(2.0 * pi * i / (n - 1)) + (i % 3) * 0.25 * (i < n - 1));
            // The companion is a plain ramp from -1.0 to -0.5. It does not close, so its values at
            // the two ends of the period can be told apart.
            x.push_back(-1.0 + i * 0.01);
        }
        // Both the slot and its companion find their samples through this number, so it has to
        // name the slot that was filled.
        state->profiles.built_profile_slot = slot;
        state->profiles.profile_period[slot] = period;
        state->profiles.profile_table[slot] = tabulated_profile;
    }

    std::unique_ptr<SimulationState> state;
};

TEST_F(TabulatedProfile, InterpolatesBetweenSamples) {
    const std::vector<double>& y = state->profiles.built_samples[slot];
    const std::vector<double>& x = state->profiles.built_samples[slot + SELECTABLE_PROFILES];
    EXPECT_DOUBLE_EQ(evaluate_profile(*state, slot, 0.0), y[0]);
    EXPECT_DOUBLE_EQ(evaluate_profile(*state, slot, 1.0), y[25]);
    // An argument becomes a sample position by multiplying by 25: 0.5 lands at 12.5, halfway
    // between samples 12 and 13, while 1.0 hits sample 25 exactly.
    EXPECT_DOUBLE_EQ(evaluate_profile(*state, slot, 0.5), (y[12] + y[13]) / 2.0);
    EXPECT_DOUBLE_EQ(evaluate_profile(*state, TABULATED_PARTNER_SLOT, 0.5), (x[12] + x[13]) / 2.0);
}

TEST_F(TabulatedProfile, RepeatsEveryPeriod) {
    // For d = 0 the ramp needs an exact wrap: just below the period it would read about -0.5, not
    // -1.0. Multiples of 2.0 are exact in floating point, so this holds.
    for (const double d : {0.0, 0.25, 0.5, 1.375, 1.96, 0.123, 1.999}) {
        for (const int m : {1, 2, -1, -4, 37}) {
            for (const int s : {slot, TABULATED_PARTNER_SLOT}) {
                EXPECT_NEAR(evaluate_profile(*state, s, period * m + d), evaluate_profile(*state, s, d), 1e-9)
                    << "slot " << s << ", d = " << d << ", m = " << m;
            }
        }
    }
}

// A tiny negative argument wraps to exactly the end of the period, where there is
// no sample after the closing one.
TEST_F(TabulatedProfile, EndOfPeriodGivesTheClosingSample) {
    const std::vector<double>& y = state->profiles.built_samples[slot];
    // Adding the period 2 to -1e-20 rounds to exactly 2.0, position 50, the last index.
    // Interpolating towards sample 51 would read past the vector.
    EXPECT_EQ(evaluate_profile(*state, slot, -1e-20), y.back());
    EXPECT_NEAR(evaluate_profile(*state, slot, -1e-20), y.front(), 1e-15);
}

TEST_F(TabulatedProfile, MissingOrShortTableOrUnplaceableArgumentGivesZero) {
    EXPECT_EQ(evaluate_profile(*state, slot, std::nan("")), 0.0);
    EXPECT_EQ(evaluate_profile(*state, slot, inf), 0.0);
    state->profiles.built_samples[slot].resize(20);  // covers u < 20 only
    // 1.5 maps to position 37.5, beyond the 20 samples left, while position 0 below is still
    // covered and keeps its value.
    EXPECT_EQ(evaluate_profile(*state, slot, 1.5), 0.0);
    EXPECT_EQ(evaluate_profile(*state, slot, 0.0), state->profiles.built_samples[slot][0]);
    state->profiles.built_samples[slot + SELECTABLE_PROFILES].clear();
    EXPECT_EQ(evaluate_profile(*state, TABULATED_PARTNER_SLOT, 0.3), 0.0);
    // One past the last selectable slot. Position 7.5 is still inside the shortened table, so the
    // zero expected here comes from the slot number and not from missing samples.
    state->profiles.built_profile_slot = SELECTABLE_PROFILES;
    EXPECT_EQ(evaluate_profile(*state, slot, 0.3), 0.0);
}

}  // namespace
