/*
 * Drives the speed-stepping code through compose_speed and compares the state it leaves with
 * independent formulas. A test changes the shared state, takes a Snapshot of one system's seven
 * values and hands it to expect_near, same_bits or expect_invariants, which ask for closeness,
 * exact equality, or the relations that tie the values together. Order matters where cases loop
 * over a fresh state: SetUp comes first, then speed steps, then time and relative_origin, and the
 * reference snapshot is taken just before the call under test. Later tests add the coordinate
 * functions, clock alignment, copying and reset.
 */
#include "wave/kinematics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "test_state.h"

namespace {

// The seven kinematic values of one system, for before/after comparisons.
struct Snapshot {
    // Brace initialisers fill these by position, in snapshot() and in the reset check that ends
    // the random walk, so swapping two fields still compiles but compares the wrong values.
    double v, b, a, a_back, phi, phi_back, x0;
};

// Copies the numbers out, so a snapshot taken before a step keeps its values when compose_speed
// changes the state or SetUp replaces it.
Snapshot snapshot(const SimulationState& s, int system) {
    const SystemState& k = moving_system(s, system);
    return {k.speed, k.contraction, k.doppler_fwd, k.doppler_back, k.phase_fwd, k.phase_back, k.origin_at_t0};
}

// The checks are non-fatal, so one call reports all the values that are off. The text in where
// identifies the case, because a failure in a helper points at the helper and not at the loop
// round that called it.
void expect_near(const Snapshot& got, const Snapshot& want, double tolerance, const std::string& where) {
    EXPECT_NEAR(got.v, want.v, tolerance) << where << ": v";
    EXPECT_NEAR(got.b, want.b, tolerance) << where << ": b";
    EXPECT_NEAR(got.a, want.a, tolerance) << where << ": a";
    EXPECT_NEAR(got.a_back, want.a_back, tolerance) << where << ": a'";
    EXPECT_NEAR(got.phi, want.phi, tolerance) << where << ": phi";
    EXPECT_NEAR(got.phi_back, want.phi_back, tolerance) << where << ": phi'";
    EXPECT_NEAR(got.x0, want.x0, tolerance) << where << ": x0";
}

// Uses == with no tolerance, for calls that must leave precisely these numbers. 0.0 and -0.0 count
// as equal, and a NaN on either side makes the result false.
bool same_bits(const Snapshot& p, const Snapshot& q) {
    return p.v == q.v && p.b == q.b && p.a == q.a && p.a_back == q.a_back && p.phi == q.phi &&
           p.phi_back == q.phi_back && p.x0 == q.x0;
}

// Checks relations that hold at any permitted speed, so it needs no expected values. With c = 5
// and a = 2, a' is 0.5, b is 2 / 2.5 = 0.8 and v is 5 * (4 - 1) / (4 + 1) = 3, which agrees with
// sqrt(1 - 9/25) = 0.8.
void expect_invariants(const SimulationState& s, int system, const std::string& where) {
    const Snapshot k = snapshot(s, system);
    const double c = s.motion.wave_speed;
    // Rounding error grows with the size of the phases and the origin, so the last check scales
    // its tolerance by them; the leading 1.0 keeps it above zero when all three are 0.
    const double scale = 1.0 + std::abs(k.phi) + std::abs(k.phi_back) + std::abs(k.x0);
    EXPECT_NEAR(k.a * k.a_back, 1.0, 1e-9) << where;
    EXPECT_NEAR(k.b, 2.0 / (k.a + k.a_back), 1e-12) << where;
    EXPECT_NEAR(k.v, c * (k.a * k.a - 1.0) / (k.a * k.a + 1.0), 1e-12) << where;
    EXPECT_LT(std::abs(k.v), c) << where;
    EXPECT_NEAR(k.x0 / k.b, (k.phi - k.phi_back) / 2.0, 1e-9 * scale) << where;
}

class Kinematics : public ::testing::Test {
  protected:
    // The framework calls this before each test, and loops call it again for a fresh state. The
    // assignment destroys the previous state, so a reference into it must be bound after the call.
    void SetUp() override { state = make_wave_state(); }
    std::unique_ptr<SimulationState> state;
};

const int moving_systems[] = {SYSTEM_S1, SYSTEM_S2};

TEST_F(Kinematics, OneStepUpFromRest) {
    for (const int system : moving_systems) {
        SetUp();
        ASSERT_TRUE(compose_speed(*state, system, +1));
        const Snapshot k = snapshot(*state, system);
        EXPECT_NEAR(k.v, 0.02, 1e-15) << "S" << system;
        EXPECT_DOUBLE_EQ(k.b, std::sqrt(1.0 - 0.0004 / 25.0)) << "S" << system;
        // The factors are 1.0 at rest, so a single step must leave exactly the configured
        // increments; hence equality and no tolerance.
        EXPECT_EQ(k.a, state->motion.doppler_fwd_increment) << "S" << system;
        EXPECT_EQ(k.a_back, state->motion.doppler_back_increment) << "S" << system;
        const int other = system == SYSTEM_S1 ? SYSTEM_S2 : SYSTEM_S1;
        EXPECT_EQ(snapshot(*state, other).v, 0.0) << "S" << system << " moved the other system";
    }
}

TEST_F(Kinematics, TwoStepsUpComposeRelativistically) {
    compose_speed(*state, SYSTEM_S1, +1);
    compose_speed(*state, SYSTEM_S1, +1);
    const double dv = 0.02, c = 5.0;
    EXPECT_NEAR(state->s1.speed, 2.0 * dv / (1.0 + dv * dv / (c * c)), 1e-15);
    // Plain addition would give 0.04, the composed speed is 0.04 / 1.000016 = 0.03999936. The gap
    // of 6.4e-7 exceeds the 1e-7 margin, so a step that merely added speeds would fail here.
    EXPECT_LT(state->s1.speed, 2.0 * dv - 1e-7);
}

TEST_F(Kinematics, StepAndStepBackRestoreAllSevenValues) {
    const struct {
        int system;
        int first_sign;
        // The sign gives the direction of the preparing steps: -60 means sixty steps down.
        int steps_before;
        double time;
        double relative_origin;
    } cases[] = {
        {SYSTEM_S1, +1, 0, 0.0, 0.0},    {SYSTEM_S1, -1, 0, 3.1, 2.0},    {SYSTEM_S1, +1, 40, -7.3, 4.5},
        {SYSTEM_S2, -1, 25, 12.0, -3.0}, {SYSTEM_S2, +1, -60, 0.7, 1.25},
    };
    for (const auto& c : cases) {
        SetUp();
        for (int i = 0; i < std::abs(c.steps_before); ++i) {
            // Spreading the steps over time lets phases and origin build up, so the comparison
            // covers more than zeros.
            state->timing.time += 0.37;
            compose_speed(*state, c.system, c.steps_before > 0 ? +1 : -1);
        }
        // Set once for both steps below: they cancel because they are taken at the same time and
        // about the same red point.
        state->timing.time = c.time;
        state->motion.relative_origin = c.relative_origin;
        const Snapshot before = snapshot(*state, c.system);
        ASSERT_TRUE(compose_speed(*state, c.system, c.first_sign));
        ASSERT_TRUE(compose_speed(*state, c.system, -c.first_sign));
        // Appended rather than "S" + std::to_string(...): at -O3, GCC 12 warns falsely
        // (-Wrestrict) on a literal put in front of a temporary string.
        std::string what = "S";
        what += std::to_string(c.system) + " after " + std::to_string(c.steps_before) + " steps";
        expect_near(snapshot(*state, c.system), before, 1e-12, what);
    }
}

TEST_F(Kinematics, SpeedStopsShortOfTheWaveSpeed) {
    for (const int sign : {+1, -1}) {
        SetUp();
        // The bound keeps a missing speed limit from hanging the test. One step adds atanh(0.02 /
        // 5), about 0.004, and 0.99999 c lies at atanh(0.99999), about 6.1, so roughly 1526 steps
        // get there, well below 5000.
        int steps = 0;
        while (steps < 5000 && compose_speed(*state, SYSTEM_S1, sign)) ++steps;
        ASSERT_LT(steps, 5000) << "sign " << sign;
        EXPECT_GE(sign * state->s1.speed / state->motion.wave_speed, 0.99999) << "sign " << sign;
        EXPECT_LT(std::abs(state->s1.speed), state->motion.wave_speed) << "sign " << sign;

        const Snapshot at_limit = snapshot(*state, SYSTEM_S1);
        // At the limit a further step must be refused without touching a single value, while a
        // step the other way must still work; otherwise the system would be stuck there.
        // Multiplying by sign lets the same comparisons serve both directions.
        EXPECT_FALSE(compose_speed(*state, SYSTEM_S1, sign)) << "sign " << sign;
        EXPECT_TRUE(same_bits(snapshot(*state, SYSTEM_S1), at_limit)) << "sign " << sign;
        EXPECT_TRUE(compose_speed(*state, SYSTEM_S1, -sign)) << "sign " << sign;
        EXPECT_LT(sign * state->s1.speed, sign * at_limit.v) << "sign " << sign;
    }
}

TEST_F(Kinematics, ImpossibleSystemOrSignChangesNothing) {
    const struct {
        int system;
        // Only +1 and -1 are accepted signs. S0 is refused although it is a real system, because
        // it stays at rest.
        int sign;
    } cases[] = {{SYSTEM_S0, +1}, {3, +1}, {-1, -1}, {SYSTEM_S1, 0}, {SYSTEM_S2, 2}};
    for (const auto& c : cases) {
        const Snapshot s1 = snapshot(*state, SYSTEM_S1), s2 = snapshot(*state, SYSTEM_S2);
        EXPECT_FALSE(compose_speed(*state, c.system, c.sign)) << "system " << c.system << ", sign " << c.sign;
        EXPECT_TRUE(same_bits(snapshot(*state, SYSTEM_S1), s1))
            << "system " << c.system << ", sign " << c.sign;
        EXPECT_TRUE(same_bits(snapshot(*state, SYSTEM_S2), s2))
            << "system " << c.system << ", sign " << c.sign;
    }
}

TEST_F(Kinematics, SystemZeroReadsAsTheStringAtRest) {
    state->timing.time = 2.5;
    // An out-of-range number such as 9 reads like S0. With c = 5, t = 2.5 and x = 3 the arguments
    // are 12.5 - 3 = 9.5 and 12.5 + 3 = 15.5.
    for (const int system : {SYSTEM_S0, 9}) {
        EXPECT_EQ(system_origin(*state, system), 0.0);
        EXPECT_EQ(own_time(*state, system, 3.0), 2.5);
        EXPECT_EQ(own_position(*state, system, 3.0), 3.0);
        EXPECT_EQ(forward_argument(*state, system, 3.0), 5.0 * 2.5 - 3.0);
        EXPECT_EQ(backward_argument(*state, system, 3.0), 5.0 * 2.5 + 3.0);
    }
}

// A long seeded walk through every operation, with time and red point moving on:
// the invariants hold throughout, a speed step never moves the red point nor the
// wave at it, and own coordinates give the wave arguments (c t' -+ x').
TEST_F(Kinematics, RandomWalkKeepsInvariantsAndContinuity) {
    SimulationState& s = *state;
    // The fixed seed makes a failing step number reproducible with the same standard library.
    std::mt19937 rng(20240611);
    std::uniform_int_distribution<int> pick(0, 9);
    std::uniform_real_distribution<double> uniform(-1.0, 1.0);
    for (int step = 0; step < 4000; ++step) {
        const std::string where = "step " + std::to_string(step);
        const int op = pick(rng);
        const int system = (step & 1) ? SYSTEM_S1 : SYSTEM_S2;
        // Six draws in ten are speed steps, half up and half down. Aligning and copying need a
        // second draw below 2, so each happens in about 2% of the rounds and speeds have time to
        // build up in between.
        if (op < 6) {
            const double red = red_point_position(s, system);
            const double fwd = forward_argument(s, system, red);
            const double back = backward_argument(s, system, red);
            if (compose_speed(s, system, op < 3 ? +1 : -1)) {
                const double tolerance = 1e-9 * (1.0 + std::abs(fwd) + std::abs(back));
                EXPECT_NEAR(red_point_position(s, system), red, tolerance) << where;
                // Takes the old red position on purpose: the wave must be unchanged at the same
                // place on the string.
                EXPECT_NEAR(forward_argument(s, system, red), fwd, tolerance) << where;
                EXPECT_NEAR(backward_argument(s, system, red), back, tolerance) << where;
            }
        } else if (op == 6) {
            s.timing.time += 5.0 * uniform(rng);
        } else if (op == 7) {
            s.motion.relative_origin = 8.0 * uniform(rng);
        } else if (op == 8) {
            if (pick(rng) < 2) align_time_origins(s);
        } else {
            if (pick(rng) < 2) {
                copy_s1_to_s2(s);
                EXPECT_TRUE(same_bits(snapshot(s, SYSTEM_S2), snapshot(s, SYSTEM_S1))) << where;
            }
        }
        expect_invariants(s, SYSTEM_S1, where + ", S1");
        expect_invariants(s, SYSTEM_S2, where + ", S2");

        const double x = 20.0 * uniform(rng);
        const double c = s.motion.wave_speed;
        const double t_own = own_time(s, system, x), x_own = own_position(s, system, x);
        const double fwd = forward_argument(s, system, x), back = backward_argument(s, system, x);
        const double tolerance = 1e-9 * (1.0 + std::abs(fwd) + std::abs(back));
        EXPECT_NEAR(c * t_own - x_own, fwd, tolerance) << where;
        EXPECT_NEAR(c * t_own + x_own, back, tolerance) << where;
        if (HasFailure()) return;  // one broken step is enough to read
    }

    reset_kinematics(s);
    EXPECT_EQ(s.timing.time, 0.0);
    EXPECT_EQ(s.motion.relative_origin, 0.0);
    for (const int system : moving_systems) {
        EXPECT_TRUE(same_bits(snapshot(s, system), {0.0, 1.0, 1.0, 1.0, 0.0, 0.0, 0.0})) << "S" << system;
    }
}

TEST_F(Kinematics, AfterAligningClocksAtTheRedPointReadZero) {
    const struct {
        int steps_s1;
        int steps_s2;
        double time;
        double relative_origin;
    } cases[] = {{0, 0, 4.0, 3.0}, {30, -12, 7.25, 2.5}, {-200, 150, -3.0, -6.0}, {700, 0, 100.0, 11.0}};
    for (const auto& c : cases) {
        SetUp();
        SimulationState& s = *state;
        for (int i = 0; i < std::abs(c.steps_s1); ++i) compose_speed(s, SYSTEM_S1, c.steps_s1 > 0 ? 1 : -1);
        for (int i = 0; i < std::abs(c.steps_s2); ++i) compose_speed(s, SYSTEM_S2, c.steps_s2 > 0 ? 1 : -1);
        s.timing.time = c.time;
        s.motion.relative_origin = c.relative_origin;
        align_time_origins(s);

        EXPECT_EQ(s.timing.time, 0.0);
        // Read after aligning, so the checks use the origin that align_time_origins left, not the
        // one from the case.
        const double xr = s.motion.relative_origin;
        for (const int system : moving_systems) {
            std::string where = "S";  // appended: see StepAndStepBackRestoreAllSevenValues
            where += std::to_string(system) + " after " + std::to_string(c.steps_s1) + "/" +
                     std::to_string(c.steps_s2) + " steps";
            const double red = red_point_position(s, system);
            EXPECT_NEAR(red, xr, 1e-12) << where;
            EXPECT_NEAR(own_time(s, system, red), 0.0, 1e-12) << where;
            // With the time at 0 the resting string has arguments -xr and +xr at the red point,
            // and both moving systems must see the same wave there.
            EXPECT_NEAR(forward_argument(s, system, red), forward_argument(s, SYSTEM_S0, xr), 1e-12) << where;
            EXPECT_NEAR(backward_argument(s, system, red), backward_argument(s, SYSTEM_S0, xr), 1e-12)
                << where;
            expect_invariants(s, system, where);
        }
    }
}

}  // namespace
