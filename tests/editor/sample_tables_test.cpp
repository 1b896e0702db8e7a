/*
 * Checks the sample-table helpers directly, without opening the editor or drawing anything. The
 * first tests pass plain vectors to smoothing and rotation; the fixture tests set up slots and
 * editor buffers by hand, make one call and read the state back. Throughout, a wave of n steps is
 * a table whose sample n closes the period, at 25 steps per unit of length. The transverse table
 * of slot k lies at index k and its longitudinal table at k + 24, so slot 4 pairs with 28 and slot
 * 7 with 31.
 */
#include "editor/sample_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/init_state.h"
#include "wave/profiles.h"

namespace {

// A table of n steps whose last sample repeats the first.
std::vector<double> closed_table(int n) {
    std::vector<double> t(n + 1);
    // The samples differ from one another for the lengths used here, so a shifted or misplaced
    // copy cannot pass for the right one.
    for (int i = 0; i < n; ++i) t[i] = std::sin(0.7 * i) + 0.1 * i;
    t[n] = t[0];
    return t;
}

TEST(SampleTables, SmoothingAveragesInsideAndKeepsBothEnds) {
    std::vector<double> t = {3.0, 0.0, 6.0, 0.0, 3.0};
    std::vector<double> scratch;
    // Each inner sample becomes the mean of itself and its two neighbours: (3 + 0 + 6) / 3 = 3,
    // then (0 + 6 + 0) / 3 = 2. The means must come from the untouched values: reusing the new 3
    // at index 1 would give 3 at index 2. That is why scratch ends up holding the input.
    smooth_samples(t, scratch, 4);
    EXPECT_EQ(t, (std::vector<double>{3.0, 3.0, 2.0, 3.0, 3.0}));
    EXPECT_EQ(scratch, (std::vector<double>{3.0, 0.0, 6.0, 0.0, 3.0}));
    // A table shorter than n + 1 is left alone.
    std::vector<double> short_table = {1.0, 2.0};
    smooth_samples(short_table, scratch, 4);
    EXPECT_EQ(short_table, (std::vector<double>{1.0, 2.0}));
}

TEST(SampleTables, RotationMovesOneSampleCyclicallyAndNStepsGiveTheTableBack) {
    const int n = 7;
    const std::vector<double> start = closed_table(n);
    std::vector<double> t = start;
    rotate_samples(t, n, true);
    // The index wraps at n, not n + 1, because the closing sample is a duplicate: t[6] takes
    // start[0]. The closing sample must then be set again from the new first one.
    for (int i = 0; i < n; ++i) EXPECT_EQ(t[i], start[(i + 1) % n]) << i;
    EXPECT_EQ(t[n], t[0]);
    rotate_samples(t, n, false);
    EXPECT_EQ(t, start);
    for (bool right : {true, false}) {
        t = start;
        for (int i = 0; i < n; ++i) rotate_samples(t, n, right);
        EXPECT_EQ(t, start) << (right ? "right" : "left");
    }
    std::vector<double> short_table = {1.0, 2.0};
    rotate_samples(short_table, n, true);
    EXPECT_EQ(short_table, (std::vector<double>{1.0, 2.0}));
}

class SlotTables : public ::testing::Test {
  protected:
    void SetUp() override {
        init_simulation_state(s);
        // The limit on half periods is derived from this width, so it is fixed here to make the
        // expected numbers exact.
        s.area.anim_width = 800;
    }
    SimulationState s;
};

TEST_F(SlotTables, SwitchingOverGivesTheSlotItsTableAndKeepsTheBuiltInDefaults) {
    s.profiles.profile_half_periods[5] = 6;
    switch_slot_to_built(s, 5, 19.96, ZERO_PROFILE_SLOT);
    EXPECT_EQ(s.profiles.profile_table[5], tabulated_profile);
    EXPECT_EQ(s.profiles.built_profile_slot, 5);
    EXPECT_EQ(s.profiles.profile_period[5], 19.96);
    EXPECT_EQ(s.profiles.built_profile_period[5], 19.96);
    EXPECT_EQ(s.profiles.partner_index[5], ZERO_PROFILE_SLOT);
    // The slot's own count of 6 is saved as the built-in default and replaced by 2, which is below
    // the limit of 3 worked out next.
    EXPECT_EQ(s.profiles.profile_half_periods[5], 2);
    EXPECT_EQ(s.profiles.builtin_half_periods[5], 6);
    // (800 - 1) / (25 * 19.96 * 0.5) = 3.2
    EXPECT_EQ(s.profiles.max_half_periods[5], 3);
    EXPECT_EQ(s.profiles.max_half_periods_built[5], 3);
    // Built again while it holds a built wave: the built-in default is not overwritten.
    s.profiles.profile_half_periods[5] = 4;
    switch_slot_to_built(s, 5, 4.0, TABULATED_PARTNER_SLOT);
    EXPECT_EQ(s.profiles.builtin_half_periods[5], 6);
    EXPECT_EQ(s.profiles.partner_index[5], TABULATED_PARTNER_SLOT);
    // 799 / (25 * 4.0 * 0.5) = 15.98, cut down to 15 rather than rounded to 16.
    EXPECT_EQ(s.profiles.max_half_periods[5], 15);
}

TEST_F(SlotTables, CopyMakesTheLongitudinalWaveOfTheTransverseOne) {
    const int n = 6;
    s.editor.drawn_length = n;
    s.profiles.built_samples[2] = closed_table(n);
    // Filled to 502 entries, far beyond the drawn length, so the check on x_points shows that just
    // the n + 1 drawn points are copied.
    s.editor.y_points.assign(20 * 25 + 2, 100.0);
    s.editor.y_saved_samples = closed_table(n);
    copy_transverse_to_longitudinal(s, 2);
    ASSERT_EQ(s.profiles.built_samples[26].size(), static_cast<size_t>(n) + 1);
    ASSERT_EQ(s.editor.x_saved_samples.size(), static_cast<size_t>(n) + 1);
    for (int i = 0; i <= n; ++i) {  // 25 px a unit both ways
        EXPECT_DOUBLE_EQ(s.profiles.built_samples[26][i], s.profiles.built_samples[2][i]) << i;
        EXPECT_DOUBLE_EQ(s.editor.x_saved_samples[i], s.editor.y_saved_samples[i]) << i;
    }
    EXPECT_EQ(s.profiles.built_slot_flags[26], 1);
    EXPECT_EQ(s.editor.x_points, std::vector<double>(n + 1, 100.0));
    EXPECT_EQ(s.profiles.partner_index[2], TABULATED_PARTNER_SLOT);
    // The partner is recorded twice, as the slot's present one and as the one belonging to its
    // built wave.
    EXPECT_EQ(s.profiles.built_partner_index[2], TABULATED_PARTNER_SLOT);
    EXPECT_EQ(s.editor.x_buffers_allocated, 1);
}

TEST_F(SlotTables, PickUpOfABuiltInWaveSamplesItsFunctionOverItsPeriod) {
    // Slot 10 has a longitudinal companion of its own.
    s.panel.marked_wave = 10;
    s.panel.marked_wave_built = false;
    // Nonzero counts, so that the reset to 0 checked below is visible.
    s.editor.y_smoothing_count = s.editor.x_smoothing_count = 3;
    ASSERT_TRUE(pick_up_marked_wave(s, 4, true));
    // The period is cut to whole steps: a period of 2.5 would give n = 62 and a stored period of
    // 62 / 25 = 2.48.
    const int n = static_cast<int>(std::trunc(25 * s.profiles.builtin_profile_period[10]));
    EXPECT_EQ(s.editor.drawn_length, n);
    // Sampling a function leaves one entry beyond the closing sample n, unlike the n + 1 entries
    // of the hand-made tables.
    ASSERT_EQ(s.profiles.built_samples[4].size(), static_cast<size_t>(n) + 2);
    for (int i : {0, 1, n / 2, n}) {
        EXPECT_EQ(s.profiles.built_samples[4][i], s.profiles.builtin_profile_table[10](s, i / 25.0)) << i;
        EXPECT_EQ(s.profiles.built_samples[28][i],
                  s.profiles.profile_table[s.profiles.builtin_partner_index[10]](s, i / 25.0))
            << i;
    }
    EXPECT_EQ(s.editor.y_saved_samples, s.profiles.built_samples[4]);
    EXPECT_EQ(s.editor.x_saved_samples, s.profiles.built_samples[28]);
    EXPECT_EQ(s.profiles.profile_period[4], n / 25.0);
    EXPECT_EQ(s.profiles.partner_index[4], TABULATED_PARTNER_SLOT);
    EXPECT_EQ(s.profiles.profile_table[4], tabulated_profile);
    EXPECT_EQ(s.editor.y_smoothing_count + s.editor.x_smoothing_count, 0);
    // The transverse part only: the slot's longitudinal table is let go.
    ASSERT_TRUE(pick_up_marked_wave(s, 4, false));
    EXPECT_EQ(s.profiles.built_slot_flags[28], 0);
    EXPECT_EQ(s.editor.x_buffers_allocated, 0);
    EXPECT_EQ(s.profiles.partner_index[4], ZERO_PROFILE_SLOT);
}

TEST_F(SlotTables, PickUpOfTheLastBuiltWaveCopiesItsTables) {
    const int n = 9;
    s.editor.drawn_length = n;
    s.profiles.built_samples[7] = closed_table(n);
    s.profiles.built_samples[31] = closed_table(n);
    // The tables were placed by hand, so their flags are set by hand too, before the slot is
    // switched over with the longitudinal partner.
    s.profiles.built_slot_flags[7] = s.profiles.built_slot_flags[31] = 1;
    switch_slot_to_built(s, 7, n / 25.0, TABULATED_PARTNER_SLOT);
    s.editor.last_built_wave = s.panel.marked_wave = 7;
    s.panel.marked_wave_built = true;
    s.editor.y_smoothing_count = 2;
    ASSERT_TRUE(pick_up_marked_wave(s, 3, true));
    EXPECT_EQ(s.profiles.built_samples[3], s.profiles.built_samples[7]);
    EXPECT_EQ(s.profiles.built_samples[27], s.profiles.built_samples[31]);
    EXPECT_EQ(s.profiles.profile_period[3], n / 25.0);
    EXPECT_EQ(s.editor.y_smoothing_count, 2);  // the counts belong to that wave
    EXPECT_EQ(s.editor.drawn_length, n);
    // Slot 27 was filled by the call before, so this shows that taking the transverse part alone
    // clears a longitudinal flag already set.
    ASSERT_TRUE(pick_up_marked_wave(s, 3, false));
    EXPECT_EQ(s.profiles.built_slot_flags[27], 0);
}

TEST_F(SlotTables, PickUpWithoutAMarkOrOfAWaveTooShortChangesNothing) {
    s.panel.marked_wave = -1;
    EXPECT_FALSE(pick_up_marked_wave(s, 3, false));
    s.panel.marked_wave = 6;
    s.panel.marked_wave_built = true;
    // 25 * 0.01 = 0.25, which cuts down to 0 steps, so there is no table to make.
    s.profiles.built_profile_period[6] = 0.01;  // less than one sample step
    EXPECT_FALSE(pick_up_marked_wave(s, 3, false));
    EXPECT_EQ(s.profiles.built_slot_flags[3], 0);
    // The refusal has to come before the slot is switched over, or slot 3 would lose its built-in
    // wave and get nothing in return.
    EXPECT_TRUE(is_builtin_profile(s, 3));
}

}  // namespace
