#include "state/moving_system.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Each number reaches its system's own record, to change and to read: S1 and
// S2 their own, any other number S0 (and, to change, S1).
TEST(MovingSystem, NumbersReachTheirSystemsRecord) {
    auto state = std::make_unique<SimulationState>();
    SimulationState& s = *state;
    const SimulationState& read = s;
    struct Case {
        int system;
        const SystemState* record;
        const SystemState* changed;
    };
    const Case cases[] = {
        {SYSTEM_S0, &s.s0, &s.s1}, {SYSTEM_S1, &s.s1, &s.s1}, {SYSTEM_S2, &s.s2, &s.s2},
        {-1, &s.s0, &s.s1},        {3, &s.s0, &s.s1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(&system_state(s, c.system), c.record) << c.system;
        EXPECT_EQ(&system_state(read, c.system), c.record) << c.system;
        EXPECT_EQ(&moving_system(read, c.system), c.record) << c.system;
        EXPECT_EQ(&mutable_moving_system(s, c.system), c.changed) << c.system;
    }
}

// Any number but 1 and 2 reads as S0: at rest, origins 0, on S0's own rest line.
TEST(MovingSystem, OtherNumbersReadAsTheSystemAtRest) {
    auto state = std::make_unique<SimulationState>();
    SimulationState& s = *state;
    s.s0.axis_y = 123.0;
    s.s1.speed = s.s2.speed = 0.5;
    s.s1.origin = s.s2.origin = 7.0;
    for (const int system : {SYSTEM_S0, -1, 3}) {
        const SystemState& k = moving_system(s, system);
        EXPECT_EQ(k.speed, 0.0) << system;
        EXPECT_EQ(k.contraction, 1.0) << system;
        EXPECT_EQ(k.doppler_fwd, 1.0) << system;
        EXPECT_EQ(k.doppler_back, 1.0) << system;
        EXPECT_EQ(k.phase_fwd, 0.0) << system;
        EXPECT_EQ(k.phase_back, 0.0) << system;
        EXPECT_EQ(k.origin_at_t0, 0.0) << system;
        EXPECT_EQ(k.origin, 0.0) << system;
        EXPECT_EQ(&k.axis_y, &s.s0.axis_y) << system;
    }
}

}  // namespace
