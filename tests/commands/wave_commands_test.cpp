// The wave keys, the two sets of twelve, the travelling components and the
// amplitude keys, on the real program.
#include "commands/wave_commands.h"

#include <cmath>
#include <numbers>

#include "command_fixture.h"
#include "screen/readouts.h"
#include "wave/derived_constants.h"
#include "wave/profiles.h"
#include "wave/select_wave.h"

namespace {

// Fixture for the wave keys. Its light check compares both the stored box state and the pixels, so
// a box that is switched in the state but not redrawn fails too.
class WaveCommands : public CommandTest {
  protected:
    // Only wave box `lit` of the twelve is on, and the screen shows it so.
    void expect_only_wave_box_lit(int lit) {
        for (int i = 0; i < 12; ++i) {
            EXPECT_EQ(s.panel.box_state[i], i == lit ? 1 : 0) << "box " << i;
            const int brown = count_of(box_pixels(i), s.colours.brownish);
            // The frame of every wave box is brownish; a lit box fills its inside too.
            const Box& b = s.panel.box_table[i];
            // A frame one pixel thick has at most 2 * (w + h) pixels, so a higher count means the
            // inside is filled. For a box of 20 by 10 the limit is 60, against about 200 when lit.
            if (i == lit) {
                EXPECT_GT(brown, 2 * (b.w + b.h)) << "box " << i << " is not drawn lit";
            } else {
                EXPECT_LE(brown, 2 * (b.w + b.h)) << "box " << i << " is drawn lit";
            }
        }
    }

    // Gives slot k an editor-built wave: a flat line at 1, period 10, no
    // longitudinal part.
    void give_built_wave(int k) {
        const double period = 10.0;
        // The table has one sample per pixel of the period and two more: at 20 pixels per unit, a
        // period of 10 needs 202 entries. The length must follow the scale, so it is computed and
        // not fixed.
        s.profiles.built_samples[k].assign(static_cast<size_t>(s.area.pixels_per_unit * period) + 2, 1.0);
        s.profiles.built_profile_period[k] = period;
        s.profiles.built_partner_index[k] = ZERO_PROFILE_SLOT;
        s.profiles.built_half_periods[k] = 1;
        s.profiles.built_slot_flags[k] = 1;
        // Comes last, so that the counts are worked out with the slot's new period and
        // half-periods in place.
        compute_fitting_counts(s);
    }
};

// The sets are twelve slots apart and share one row of boxes, so slot 17 lights box 17 - 12 = 5.
// Changing sets has to move the wave, its profile indices and the offset together.
TEST_F(WaveCommands, SecondSetKeepsThePlaceInTheRowAndNReturns) {
    dispatch('5');
    ASSERT_EQ(s.selection.wave, 5);
    expect_only_wave_box_lit(5);

    dispatch('N');  // the first set is shown: nothing to return to
    EXPECT_EQ(s.selection.wave_set_offset, 0);
    EXPECT_EQ(s.selection.wave, 5);

    dispatch('F');
    EXPECT_EQ(s.selection.wave_set_offset, 12);
    EXPECT_EQ(s.selection.wave, 17);
    EXPECT_EQ(s.selection.profile_y_forward, 17);
    // The longitudinal profile comes from the partner of the new slot, 17. Keeping the partner of
    // slot 5 would pair two unrelated profiles.
    EXPECT_EQ(s.selection.profile_x_forward, s.profiles.partner_index[17]);
    expect_only_wave_box_lit(5);

    dispatch('N');
    EXPECT_EQ(s.selection.wave_set_offset, 0);
    EXPECT_EQ(s.selection.wave, 5);
    EXPECT_EQ(s.selection.profile_y_backward, 5);
    expect_only_wave_box_lit(5);
}

// The first press of a wave key selects the slot; pressing the same key again swaps its built-in
// profile with a built one, if there is one. last_wave_key is what tells the two cases apart.
TEST_F(WaveCommands, WaveKeyMovesTheLightAndARepeatSwapsABuiltSlot) {
    dispatch('7');
    EXPECT_EQ(s.selection.wave, 7);
    EXPECT_EQ(s.selection.last_wave_key, '7');
    expect_only_wave_box_lit(7);
    EXPECT_EQ(s.profiles.profile_table[7], s.profiles.builtin_profile_table[7]) << "no built wave: no swap";

    give_built_wave(7);
    // The last wave key is still 7, so this press counts as a repeat and brings in the built wave.
    // The half-period count of 1 is the one stored with that wave.
    dispatch('7');
    EXPECT_EQ(s.profiles.profile_table[7], &tabulated_profile);
    EXPECT_EQ(s.selection.half_periods, 1);
    expect_only_wave_box_lit(7);

    // The factors of a slot that holds its drawn wave are the built ones.
    const double line_before = s.amplitudes.y_line[0][7];
    // While the built wave is in the slot, Y must raise only y_line_built. The factor of the
    // drawn-in profile has to be unchanged when the slot is swapped back.
    dispatch('Y');
    EXPECT_EQ(s.amplitudes.y_line_built[0][7], 1.0 + AMPLITUDE_STEP);
    EXPECT_EQ(s.amplitudes.y_line[0][7], line_before);

    dispatch('7');
    EXPECT_EQ(s.profiles.profile_table[7], s.profiles.builtin_profile_table[7]);
    expect_only_wave_box_lit(7);

    // Another key in between: the next 7 is a first press again.
    dispatch('2');
    // The slot still has a built wave, so treating this press as a repeat would put
    // tabulated_profile in the table. Key 2 in between makes it a plain selection.
    dispatch('7');
    EXPECT_EQ(s.profiles.profile_table[7], s.profiles.builtin_profile_table[7]);
}

// A component that is switched off is not skipped but pointed at ZERO_PROFILE_SLOT, while the one
// in use points at the selected slot.
TEST_F(WaveCommands, ComponentKeysChooseTheTravellingPartsAndTheLitBox) {
    struct Case {
        int key;
        int components;
        int y_forward, y_backward;  // -1: the selected slot
    };
    // The order matters: each state is entered twice, and '<' and '&' are reached from both other
    // states, so an index left over from the previous state would show.
    const Case cases[] = {
        {'>', 0, -1, ZERO_PROFILE_SLOT}, {'<', 1, ZERO_PROFILE_SLOT, -1}, {'&', 2, -1, -1},
        {'<', 1, ZERO_PROFILE_SLOT, -1}, {'>', 0, -1, ZERO_PROFILE_SLOT}, {'&', 2, -1, -1},
    };
    for (const Case& c : cases) {
        dispatch(c.key);
        SCOPED_TRACE(static_cast<char>(c.key));
        const int k = s.selection.wave;
        EXPECT_EQ(s.selection.compression_components, c.components);
        EXPECT_EQ(s.selection.profile_y_forward, c.y_forward < 0 ? k : c.y_forward);
        EXPECT_EQ(s.selection.profile_y_backward, c.y_backward < 0 ? k : c.y_backward);
        // Boxes 41 to 43 stand for component values 0 to 2 in order, so '&', with value 2, must
        // light 43 and put out the other two.
        for (int b = 41; b <= 43; ++b) EXPECT_EQ(s.panel.box_state[b], b == 41 + c.components ? 1 : 0) << b;
        expect_only_wave_box_lit(k);
    }
}

// Factors run from 0 to 4. Each start value lies within one step of its bound, so the first press
// must land exactly on it and the next two must stay there.
TEST_F(WaveCommands, AmplitudeFactorsStopAtTheirBounds) {
    struct Case {
        int key;
        double start;
        double end;
        // Pointers to members let one loop serve both directions: the factor table, the live
        // amplitude worked out from it, and the mode factor that scales it.
        double (AmplitudeState::*table)[SHOW_COUNT][SELECTABLE_PROFILES];
        double AmplitudeState::*live;
        double AmplitudeState::*mode_factor;
    };
    const Case cases[] = {
        {'x', 0.01, 0.0, &AmplitudeState::x_line, &AmplitudeState::x_central, &AmplitudeState::x_mode_factor},
        {'y', 0.01, 0.0, &AmplitudeState::y_line, &AmplitudeState::y_central, &AmplitudeState::y_mode_factor},
        {'X', 3.995, 4.0, &AmplitudeState::x_line, &AmplitudeState::x_central,
         &AmplitudeState::x_mode_factor},
        {'Y', 3.995, 4.0, &AmplitudeState::y_line, &AmplitudeState::y_central,
         &AmplitudeState::y_mode_factor},
    };
    const int k = s.selection.wave;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<char>(c.key));
        (s.amplitudes.*c.table)[0][k] = c.start;
        // The table was written directly, without a key press, so the live amplitudes are brought
        // into line with it before the first press.
        update_amplitude_scales(s);
        for (int press = 0; press < 3; ++press) {
            dispatch(c.key);
            EXPECT_EQ((s.amplitudes.*c.table)[0][k], c.end) << "press " << press;
            // Checking the table alone is not enough: the live amplitude must be recomputed from
            // the new factor on every press, including those that stop at the bound.
            EXPECT_EQ(s.amplitudes.*c.live, c.end * s.amplitudes.*c.mode_factor) << "press " << press;
        }
    }
}

// Factors are stored per show and per profile, so a change in one show must be invisible in
// another and still be there on return. L steps through the shows in a ring.
TEST_F(WaveCommands, EachShowKeepsItsOwnFactor) {
    const int k = s.selection.wave;
    dispatch('L');  // show 2/7
    dispatch('X', 8);
    const double raised = 1.0 + 8 * AMPLITUDE_STEP;
    // The expected value is rounded once but the key adds its step eight times, so the comparison
    // allows a few units in the last place.
    EXPECT_DOUBLE_EQ(s.amplitudes.x_line[1][k], raised);

    dispatch('L', 3);  // show 5/7
    ASSERT_EQ(s.selection.show_type, 4);
    EXPECT_EQ(s.amplitudes.x_line[4][k], 1.0);
    EXPECT_EQ(s.amplitudes.x_central, s.amplitudes.x_mode_factor * 1.0);

    // Plane-wave mode has tables of its own.
    dispatch('n');
    dispatch('x');
    // The plane-wave factor starts at 0.2, not 1, and one x takes a single step from it. The
    // ordinary factor of the same show must stay at 1.
    EXPECT_DOUBLE_EQ(s.amplitudes.x_plane_tab[4][k], 0.2 - AMPLITUDE_STEP);
    EXPECT_EQ(s.amplitudes.x_line[4][k], 1.0);
    dispatch('n');

    // The show index goes from 4 to 8, which wraps round the seven shows to 1. The live amplitude
    // must then be rebuilt from the factor raised there earlier.
    dispatch('L', 4);  // back to show 2/7
    ASSERT_EQ(s.selection.show_type, 1);
    EXPECT_DOUBLE_EQ(s.amplitudes.x_central, s.amplitudes.x_mode_factor * raised);
}

class CompressionWave : public CommandTest {
  protected:
    void SetUp() override {
        CommandTest::SetUp();
        // A fatal failure in the base SetUp leaves only that function, not this one. Without the
        // check, keys would be sent to a program that had not started properly.
        if (HasFatalFailure()) return;
        dispatch('L', 3);  // show 4/7, central compression wave
        ASSERT_EQ(s.selection.show_type, 3);
        ASSERT_EQ(s.plane.on, 0);
    }
    // The product that a change of k must preserve: when k doubles, the amplitude has to fall to a
    // quarter.
    double energy() { return s.compression.k * s.compression.k * s.compression.amplitude; }
};

TEST_F(CompressionWave, WaveNumberAndEnergyStayInTheirBounds) {
    const double pi = std::numbers::pi;
    struct Case {
        int key;
        int presses;  // enough to reach the bound from the start values
        double CompressionState::*field;
        double bound;
    };
    const Case k_cases[] = {
        {'x', 10, &CompressionState::k, pi / 5.0},
        {'X', 200, &CompressionState::k, 2.0 * pi},
    };
    // The cases share one state, so X climbs all the way from the lower bound that x has just
    // reached. Swapping the rows would change how many presses are needed.
    for (const Case& c : k_cases) {
        SCOPED_TRACE(static_cast<char>(c.key));
        const double e = energy();
        dispatch(c.key, c.presses);
        EXPECT_EQ(s.compression.*c.field, c.bound);
        // A change of k keeps k^2 * A.
        EXPECT_NEAR(energy(), e, 1e-12 * e);
        // At the bound k no longer changes, so the amplitude must not either. Rescaling it
        // regardless would let the energy drift with each further press.
        const double amplitude = s.compression.amplitude;
        dispatch(c.key);
        EXPECT_EQ(s.compression.*c.field, c.bound);
        EXPECT_EQ(s.compression.amplitude, amplitude);
    }

    struct EnergyCase {
        int key;
        int presses;
        double bound;
    };
    // Y runs first so that y has the whole range to cover: going from 7 to 0 in 400 presses needs
    // steps of at least 0.0175.
    const EnergyCase e_cases[] = {{'Y', 400, 7.0}, {'y', 400, 0.0}};
    for (const EnergyCase& c : e_cases) {
        SCOPED_TRACE(static_cast<char>(c.key));
        const double k = s.compression.k;
        dispatch(c.key, c.presses);
        EXPECT_EQ(s.compression.energy, c.bound);
        // The amplitude follows from the energy at fixed k. The loop above left k at 2 pi, so an
        // energy of 7 gives 7 / 39.48, about 0.177.
        EXPECT_EQ(s.compression.amplitude, c.bound / (k * k));
        const double amplitude = s.compression.amplitude;
        dispatch(c.key);
        EXPECT_EQ(s.compression.amplitude, amplitude);
        EXPECT_EQ(s.compression.k, k);
    }
}

// A smaller k makes every node radius, tan_root(node) / k, larger, so a node that used to fit may
// not any more. The key must then lower the node, but no further than needed.
TEST_F(CompressionWave, LowerWaveNumberLowersTheNodeUntilTheSphereFits) {
    for (int mode : {4, 0}) {
        SCOPED_TRACE(mode);
        if (s.selection.graphics_mode != mode) dispatch(KEY_F1 + mode);
        ASSERT_EQ(s.selection.show_type, 3);
        // Node 6 is set directly, past the check that + makes, so that the press of x has to bring
        // it down.
        s.compression.node = 6;
        const ScreenPoint at = readout_position(s, Readout::READOUT_HALF_PERIODS);
        const std::vector<int> readout_before = screen_rect(at.x, at.y, 32, 16);

        dispatch('x');

        const double k = s.compression.k;
        const int node = s.compression.node;
        // The brackets matter: radius_px is compared exactly below, and multiplying before
        // dividing could round differently.
        const double px = s.area.pixels_per_unit * (tan_root(node) / k);
        const double next_px = s.area.pixels_per_unit * (tan_root(node + 1) / k);
        EXPECT_LT(node, 6);
        EXPECT_LE(2.0 * px, s.area.anim_width - 1) << "the sphere does not fit";
        EXPECT_GT(2.0 * next_px, s.area.anim_width - 1) << "the node was lowered too far";
        EXPECT_EQ(s.compression.radius_px, px);
        // The read-out shows the new count: drawing it again changes nothing.
        const std::vector<int> readout_after = screen_rect(at.x, at.y, 32, 16);
        draw_half_periods_readout(s);
        EXPECT_EQ(screen_rect(at.x, at.y, 32, 16), readout_after);
        // Shows that the rectangle really covers the number. One that missed it would be the same
        // before and after, and the redraw check above would pass without testing anything.
        EXPECT_NE(readout_after, readout_before);
    }
}

}  // namespace
