/*
 * Pins the tabled tangent roots and the start values of the motion factors to exact doubles, so a
 * change in the order of arithmetic can fail here.
 */
#include "wave/derived_constants.h"

#include <gtest/gtest.h>

#include <numbers>

#include "test_state.h"

namespace {

constexpr double pi = std::numbers::pi;

TEST(TanRoots, KnownEntries) {
    double roots[TAN_ROOT_COUNT];
    compute_tan_roots(roots);
    EXPECT_EQ(roots[0], 0.0);
    EXPECT_EQ(roots[1], 4.493409457909064);
    EXPECT_EQ(roots[2], 7.725251836937707);
    EXPECT_EQ(roots[3], 10.904121659428899);
    EXPECT_EQ(roots[99], 312.58526991602383);
}

TEST(TanRoots, EachRootLiesInItsBranchOfTheTangent) {
    double roots[TAN_ROOT_COUNT];
    compute_tan_roots(roots);
    for (int i = 1; i < TAN_ROOT_COUNT; ++i) {
        // For entry 1 the bounds are 3.1416 and 4.7124, around 4.4934.
        EXPECT_GT(roots[i], i * pi) << "entry " << i;
        EXPECT_LT(roots[i], i * pi + pi / 2.0) << "entry " << i;
    }
}

TEST(KinematicFactors, AtRestAllFactorsAreOneAndTheSpeedStepHasItsValues) {
    const auto state = make_wave_state();
    for (const double factor : {state->s1.contraction, state->s1.doppler_fwd, state->s1.doppler_back,
                                state->s2.contraction, state->s2.doppler_fwd, state->s2.doppler_back}) {
        EXPECT_EQ(factor, 1.0);
    }
    // These match a step of 0.004 of the wave speed: sqrt(1 - 0.004 * 0.004), sqrt(1.004 / 0.996)
    // and its inverse.
    EXPECT_EQ(state->motion.contraction_increment, 0.9999919999679997);
    EXPECT_EQ(state->motion.doppler_fwd_increment, 1.0040080320963853);
    EXPECT_EQ(state->motion.doppler_back_increment, 0.9960079680956173);
}

}  // namespace
