/*
 * Checks how choosing a wave slot sets the slot's formula, period and companion, the routing of
 * both directions, the amplitude scales and the number of half-periods shown. The fixture fills
 * the state as a mode set-up would; give_built_wave adds an editor-built wave to a slot, and press
 * imitates a key press around select_wave. Whether a call swaps between built-in and built wave
 * depends on the current key, the previous wave key and the slot's built flag. Fitting counts
 * depend on width, period and divisor, so compute_fitting_counts has to run after any of these
 * change and before a selection relies on them.
 */
#include "wave/select_wave.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "test_state.h"
#include "wave/profiles.h"

namespace {

constexpr int KEY_5 = '5';
constexpr int KEY_7 = '7';

// A state as the mode set-up of an 800-pixel-wide mode leaves it, with distinct
// amplitude factors so the table that was read can be told apart.
class SelectWave : public ::testing::Test {
  protected:
    void SetUp() override {
        state = make_wave_state();
        SimulationState& s = *state;
        s.area.anim_width = 800;
        for (int show = 0; show < SHOW_COUNT; ++show) {
            for (int k = 0; k < SELECTABLE_PROFILES; ++k) {
                // The whole number identifies the table and the fraction the indices:
                // y_plane_tab[4][17] holds 4.0417. A scale read from the wrong table, show or slot
                // therefore gives a different number.
                const double tag = show * 0.01 + k * 0.0001;
                s.amplitudes.x_line[show][k] = 1.0 + tag;
                s.amplitudes.y_line[show][k] = 2.0 + tag;
                s.amplitudes.x_plane_tab[show][k] = 3.0 + tag;
                s.amplitudes.y_plane_tab[show][k] = 4.0 + tag;
                s.amplitudes.x_line_built[show][k] = 5.0 + tag;
                s.amplitudes.y_line_built[show][k] = 6.0 + tag;
                s.amplitudes.x_plane_built[show][k] = 7.0 + tag;
                s.amplitudes.y_plane_built[show][k] = 8.0 + tag;
            }
        }
        s.amplitudes.x_mode_factor = 0.5;
        s.amplitudes.y_mode_factor = 0.25;
        // Has to follow the width assignment above, since the counts are derived from it.
        compute_fitting_counts(s);
    }

    // What the wave editor leaves behind for slot k: a wave of period 3 with a
    // longitudinal part, shown with 4 half-periods.
    void give_built_wave(int k) {
        SimulationState& s = *state;
        s.profiles.built_slot_flags[k] = 1;
        s.profiles.built_profile_period[k] = 3.0;
        s.profiles.built_partner_index[k] = TABULATED_PARTNER_SLOT;
        s.profiles.built_half_periods[k] = 4;
        // A period of 3 at 25 samples per unit plus the closing one makes 76. Constant samples
        // evaluate to 1.5 wherever the wave is read.
        s.profiles.built_samples[k].assign(76, 1.5);
        s.profiles.built_samples[k + SELECTABLE_PROFILES].assign(76, -0.5);
        // The count for the built wave depends on the flag and period just set.
        compute_fitting_counts(s);
    }

    // A repeated press of the key of slot k, as the wave command makes it.
    SelectWaveResult press(int k, int key) {
        state->input.key = key;
        state->selection.wave = k;
        const SelectWaveResult result = select_wave(*state, k, state->selection.compression_components, true);
        // Recorded after the call: select_wave compares the current key with the previous one, so
        // storing it earlier would make a first press look like a repeat.
        state->selection.last_wave_key = key;
        return result;
    }

    std::unique_ptr<SimulationState> state;
};

// One combination of keys and built flag. A swap needs a built wave and the same real key twice;
// two equal values of -1 mean no key and must not count as a repeat.
struct SwapCase {
    const char* name;
    bool built;
    int current_key;
    int last_wave_key;
    bool swaps;
};

const SwapCase swap_cases[] = {
    {"repeated key, built wave", true, KEY_5, KEY_5, true},
    {"repeated key, no built wave", false, KEY_5, KEY_5, false},
    {"other key before, built wave", true, KEY_5, KEY_7, false},
    {"first key of the run, built wave", true, KEY_5, -1, false},
    {"no key at all, built wave", true, -1, -1, false},
};

TEST_F(SelectWave, SwapsOnlyOnARepeatedKeyOfABuiltSlot) {
    for (const SwapCase& c : swap_cases) {
        // A swap changes the slot's table entries and give_built_wave leaves its flag set, so a
        // case must not inherit the state of the one before.
        SetUp();
        if (c.built) give_built_wave(5);
        state->input.key = c.current_key;
        state->selection.last_wave_key = c.last_wave_key;
        const SelectWaveResult result = select_wave(*state, 5, 2, false);
        EXPECT_TRUE(result.applied) << c.name;
        EXPECT_EQ(result.swapped, c.swaps) << c.name;
        EXPECT_EQ(is_builtin_profile(*state, 5), !c.swaps) << c.name;
        // The slot is recorded as the one whose samples to read even when no swap takes place.
        EXPECT_EQ(state->profiles.built_profile_slot, 5) << c.name;
    }
}

TEST_F(SelectWave, PressingASlotWithoutBuiltWaveTwiceChangesNothing) {
    press(7, KEY_7);
    const double period = state->profiles.profile_period[7];
    const int partner = state->profiles.partner_index[7];
    const int half_periods = state->selection.half_periods;
    // A repeated key alone must not swap, because slot 7 has no built wave to swap to.
    const SelectWaveResult again = press(7, KEY_7);
    EXPECT_FALSE(again.swapped);
    EXPECT_EQ(state->profiles.profile_table[7], state->profiles.builtin_profile_table[7]);
    EXPECT_EQ(state->profiles.profile_period[7], period);
    EXPECT_EQ(state->profiles.partner_index[7], partner);
    EXPECT_EQ(state->selection.half_periods, half_periods);
}

TEST_F(SelectWave, SwapToBuiltWaveAndBackRestoresTheSlot) {
    give_built_wave(5);
    SimulationState& s = *state;
    // A full copy and not a reference, so it still holds the built-in values after s has been
    // swapped.
    const SimulationState before = s;
    press(5, KEY_5);  // first press: the built-in wave stays

    ASSERT_TRUE(press(5, KEY_5).swapped);
    EXPECT_EQ(s.profiles.profile_table[5], &tabulated_profile);
    EXPECT_EQ(s.profiles.profile_period[5], 3.0);
    EXPECT_EQ(s.profiles.partner_index[5], TABULATED_PARTNER_SLOT);
    EXPECT_EQ(s.profiles.max_half_periods[5], 21);  // 799 / (25 * 3 * 0.5)
    // The built wave brings its own 4 half-periods, well below the 21 that fit, so no clamping
    // hides the value.
    EXPECT_EQ(s.selection.half_periods, 4);
    EXPECT_EQ(s.selection.profile_x_forward, TABULATED_PARTNER_SLOT);
    EXPECT_EQ(s.selection.profile_x_backward, TABULATED_PARTNER_SLOT);
    // The scale must now come from the tables for built waves, multiplied by the mode factor 0.5;
    // after swapping back the same check reads the ordinary table.
    EXPECT_DOUBLE_EQ(s.amplitudes.x_central, 0.5 * s.amplitudes.x_line_built[0][5]);
    EXPECT_DOUBLE_EQ(s.amplitudes.y_plane, 0.25 * s.amplitudes.y_plane_built[0][5]);
    EXPECT_DOUBLE_EQ(evaluate_profile(s, 5, 0.7), 1.5);

    ASSERT_TRUE(press(5, KEY_5).swapped);
    EXPECT_EQ(s.profiles.profile_table[5], before.profiles.profile_table[5]);
    EXPECT_EQ(s.profiles.profile_period[5], before.profiles.profile_period[5]);
    EXPECT_EQ(s.profiles.partner_index[5], before.profiles.partner_index[5]);
    EXPECT_EQ(s.profiles.profile_half_periods[5], before.profiles.profile_half_periods[5]);
    EXPECT_EQ(s.profiles.max_half_periods[5], before.profiles.max_half_periods[5]);
    // Swapping back must keep the built wave's own settings, so that a later press can bring it up
    // again.
    EXPECT_EQ(s.profiles.built_half_periods[5], 4);
    EXPECT_EQ(s.selection.half_periods, before.profiles.profile_half_periods[5]);
    EXPECT_DOUBLE_EQ(s.amplitudes.x_central, 0.5 * s.amplitudes.x_line[0][5]);
    EXPECT_DOUBLE_EQ(s.amplitudes.y_plane, 0.25 * s.amplitudes.y_plane_tab[0][5]);
}

// Expected routing for one slot. Components 0 puts the wave in the forward direction, 1 in the
// backward one, 2 in both; the unused direction gets slot 24, the zero profile. The x fields
// receive the companion: 27 for slot 12, and 24 for slot 3, which has none.
struct ComponentCase {
    int slot;
    int components;
    int y_forward, y_backward, x_forward, x_backward;
};

const ComponentCase component_cases[] = {
    {12, 0, 12, 24, 27, 24}, {12, 1, 24, 12, 24, 27}, {12, 2, 12, 12, 27, 27},
    {3, 0, 3, 24, 24, 24},   {3, 1, 24, 3, 24, 24},   {3, 2, 3, 3, 24, 24},
};

TEST_F(SelectWave, ComponentsRouteTheSlotAndItsCompanion) {
    for (const ComponentCase& c : component_cases) {
        select_wave(*state, c.slot, c.components, false);
        EXPECT_EQ(state->selection.profile_y_forward, c.y_forward)
            << "slot " << c.slot << ", components " << c.components;
        EXPECT_EQ(state->selection.profile_y_backward, c.y_backward)
            << "slot " << c.slot << ", components " << c.components;
        EXPECT_EQ(state->selection.profile_x_forward, c.x_forward)
            << "slot " << c.slot << ", components " << c.components;
        EXPECT_EQ(state->selection.profile_x_backward, c.x_backward)
            << "slot " << c.slot << ", components " << c.components;
    }
}

TEST_F(SelectWave, ImpossibleSlotOrComponentsChangeNothing) {
    const struct {
        int slot;
        // ZERO_PROFILE_SLOT + 5 is slot 29, which has a formula but serves as a companion and
        // cannot be selected. The last two cases pair a good slot with components outside 0 to 2.
        int components;
    } cases[] = {{-1, 2}, {SELECTABLE_PROFILES, 2}, {ZERO_PROFILE_SLOT + 5, 0}, {4, 3}, {4, -1}};
    for (const auto& c : cases) {
        // Marker values, written before each call so that any change by a refused selection shows.
        state->profiles.built_profile_slot = 9;
        state->selection.half_periods = 7;
        EXPECT_FALSE(select_wave(*state, c.slot, c.components, true).applied)
            << "slot " << c.slot << ", components " << c.components;
        EXPECT_EQ(state->profiles.built_profile_slot, 9)
            << "slot " << c.slot << ", components " << c.components;
        EXPECT_EQ(state->selection.half_periods, 7) << "slot " << c.slot << ", components " << c.components;
        EXPECT_EQ(state->selection.profile_y_forward, 3)
            << "slot " << c.slot << ", components " << c.components;
    }
}

// Expected count for one width and divisor. What fits is (width - 1) / (25 * period / 2) rounded
// down, then divided by the divisor and rounded down again; the slot's default applies if it is
// smaller. For width 320 and slot 2 with period 4, 319 / 50 gives 6, halved to 3, which is below
// the default 5.
struct ClampCase {
    int width;
    int divisor;
    int slot;
    int half_periods;
};

const ClampCase clamp_cases[] = {
    {800, 1, 0, 10},                   // 31 fit
    {800, 2, 0, 10},                   // 15
    {200, 1, 0, 7},                    // 7 fit of the default 10
    {200, 2, 0, 3},  {800, 1, 12, 1},  // 3
    {800, 2, 12, 1}, {800, 1, 2, 5},   // 15
    {320, 2, 2, 3},                    // 6, halved
};

TEST_F(SelectWave, HalfPeriodsAreClampedToWhatFits) {
    for (const ClampCase& c : clamp_cases) {
        state->area.anim_width = c.width;
        state->profiles.half_period_divisor = c.divisor;
        // Selection reads the stored counts, so they must be refreshed for the new width first.
        compute_fitting_counts(*state);
        select_wave(*state, c.slot, 2, false);
        EXPECT_EQ(state->selection.half_periods, c.half_periods)
            << "width " << c.width << ", divisor " << c.divisor << ", slot " << c.slot;
    }
}

TEST_F(SelectWave, ReadoutShowsHalfPeriodsOrTheCompressionNode) {
    const struct {
        int show;
        int plane_wave;
        bool show_readout;
        bool due;
        int value;
    } cases[] = {
        {0, 0, false, false, 0}, {0, 0, true, true, 2}, {2, 0, true, true, 2},
        {3, 0, true, true, 6},   {3, 1, true, true, 2}, {3, 0, false, false, 0},
    };
    // Differs from the 2 half-periods of slot 3, so the readout value reveals its source. The node
    // is shown for show 3 while the plane wave is off; with it on, the half-periods come back.
    state->compression.node = 6;
    for (const auto& c : cases) {
        state->selection.show_type = c.show;
        state->plane.on = c.plane_wave;
        const SelectWaveResult result = select_wave(*state, 3, 2, c.show_readout);
        EXPECT_EQ(result.readout_due, c.due) << "show " << c.show << ", plane " << c.plane_wave;
        // The value is checked only when a readout is due; otherwise it carries no meaning for the
        // caller.
        if (c.due) {
            EXPECT_EQ(result.readout_value, c.value) << "show " << c.show << ", plane " << c.plane_wave;
        }
    }
}

TEST_F(SelectWave, AmplitudeScalesFollowShowAndSlot) {
    state->selection.show_type = 4;
    state->selection.wave = 17;
    // Called directly, without select_wave, so show and slot are taken from the selection fields
    // set above.
    update_amplitude_scales(*state);
    EXPECT_DOUBLE_EQ(state->amplitudes.x_central, 0.5 * (1.0 + 0.04 + 0.0017));
    EXPECT_DOUBLE_EQ(state->amplitudes.y_central, 0.25 * (2.0 + 0.04 + 0.0017));
    EXPECT_DOUBLE_EQ(state->amplitudes.x_plane, 0.5 * (3.0 + 0.04 + 0.0017));
    EXPECT_DOUBLE_EQ(state->amplitudes.y_plane, 0.25 * (4.0 + 0.04 + 0.0017));
}

TEST_F(SelectWave, FittingCountsForAnEightHundredPixelWidth) {
    const struct {
        int slot;
        int count;
    } cases[] = {{0, 31}, {12, 3}, {2, 15}, {4, 10}, {8, 6}, {17, 5}};
    // Counts are rounded down and based on 799, not 800: slot 2 has half-periods of 50 pixels, so
    // 799 / 50 = 15.98 gives 15, where 800 would give 16.
    for (const auto& c : cases) {
        EXPECT_EQ(state->profiles.max_half_periods[c.slot], c.count) << "slot " << c.slot;
        EXPECT_EQ(state->profiles.max_half_periods_builtin[c.slot], c.count) << "slot " << c.slot;
    }
}

TEST_F(SelectWave, FittingCountsOfBuiltWavesOnlyWhereBuilt) {
    // The marker -7 cannot be a real count, so a slot that still holds it was skipped. It must be
    // written before give_built_wave, which recomputes the counts.
    std::fill(std::begin(state->profiles.max_half_periods_built),
              std::end(state->profiles.max_half_periods_built), -7);
    give_built_wave(2);
    EXPECT_EQ(state->profiles.max_half_periods_built[2], 21);
    EXPECT_EQ(state->profiles.max_half_periods_built[5], -7);
    EXPECT_EQ(state->profiles.max_half_periods[2], 15);  // still the built-in period 4
}

TEST_F(SelectWave, FittingCountsClampTheSelectedSlot) {
    state->selection.wave = 0;
    state->selection.half_periods = 10;
    state->area.anim_width = 100;
    // Narrowing the area must also lower the count already selected, here from 10 to 3, without a
    // new selection.
    compute_fitting_counts(*state);
    EXPECT_EQ(state->selection.half_periods, 3);  // 99 / 25
}

}  // namespace
