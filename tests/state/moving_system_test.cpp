#include "state/moving_system.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The record's fields of one moving system, in the view's order.
struct RecordFields {
    int system;
    double SimulationState::*fields[9];
};

constexpr RecordFields RECORD_FIELDS[] = {
    {SYSTEM_S1,
     {&SimulationState::speed_s1, &SimulationState::contraction_s1, &SimulationState::doppler_fwd_s1,
      &SimulationState::doppler_back_s1, &SimulationState::phase_fwd_s1, &SimulationState::phase_back_s1,
      &SimulationState::origin_s1_at_t0, &SimulationState::origin_s1, &SimulationState::axis_y_s1}},
    {SYSTEM_S2,
     {&SimulationState::speed_s2, &SimulationState::contraction_s2, &SimulationState::doppler_fwd_s2,
      &SimulationState::doppler_back_s2, &SimulationState::phase_fwd_s2, &SimulationState::phase_back_s2,
      &SimulationState::origin_s2_at_t0, &SimulationState::origin_s2, &SimulationState::axis_y_s2}},
};

template <typename Real>
const double* view_field(const MovingSystemView<Real>& k, int i) {
    const double* fields[] = {&k.speed,      &k.contraction,  &k.doppler_fwd, &k.doppler_back, &k.phase_fwd,
                              &k.phase_back, &k.origin_at_t0, &k.origin,      &k.axis_y};
    return fields[i];
}

// Both views of S1 and S2 are the record's own fields of that system, each in
// its place, so that nothing written through a view lands in another field.
TEST(MovingSystem, ViewsAreTheRecordFieldsOfTheirSystem) {
    auto state = std::make_unique<SimulationState>();
    SimulationState& s = *state;
    for (const RecordFields& r : RECORD_FIELDS) {
        const MovingSystem changed = mutable_moving_system(s, r.system);
        const ConstMovingSystem read = moving_system(s, r.system);
        for (int i = 0; i < 9; ++i) {
            EXPECT_EQ(view_field(changed, i), &(s.*r.fields[i])) << "S" << r.system << " field " << i;
            EXPECT_EQ(view_field(read, i), &(s.*r.fields[i])) << "S" << r.system << " field " << i;
        }
    }
}

// Any number but 1 and 2 reads as S0: at rest, origins 0, on S0's own rest line.
TEST(MovingSystem, OtherNumbersReadAsTheSystemAtRest) {
    auto state = std::make_unique<SimulationState>();
    SimulationState& s = *state;
    s.axis_y_s0 = 123.0;
    s.speed_s1 = s.speed_s2 = 0.5;
    s.origin_s1 = s.origin_s2 = 7.0;
    for (const int system : {SYSTEM_S0, -1, 3}) {
        const ConstMovingSystem k = moving_system(s, system);
        EXPECT_EQ(k.speed, 0.0) << system;
        EXPECT_EQ(k.contraction, 1.0) << system;
        EXPECT_EQ(k.doppler_fwd, 1.0) << system;
        EXPECT_EQ(k.doppler_back, 1.0) << system;
        EXPECT_EQ(k.phase_fwd, 0.0) << system;
        EXPECT_EQ(k.phase_back, 0.0) << system;
        EXPECT_EQ(k.origin_at_t0, 0.0) << system;
        EXPECT_EQ(k.origin, 0.0) << system;
        EXPECT_EQ(&k.axis_y, &s.axis_y_s0) << system;
    }
}

// The flags of each system, to change and to read, are that system's; any
// other number gives S0's.
TEST(MovingSystem, FlagsAreTheRecordFlagsOfTheirSystem) {
    auto state = std::make_unique<SimulationState>();
    SimulationState& s = *state;
    const SimulationState& read = s;
    struct Case {
        int system;
        int* visible;
        int* central;
    };
    const Case cases[] = {
        {SYSTEM_S0, &s.s0_visible, &s.s0_central}, {SYSTEM_S1, &s.s1_visible, &s.s1_central},
        {SYSTEM_S2, &s.s2_visible, &s.s2_central}, {-1, &s.s0_visible, &s.s0_central},
        {3, &s.s0_visible, &s.s0_central},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(&system_flags(s, c.system).visible, c.visible) << c.system;
        EXPECT_EQ(&system_flags(s, c.system).central, c.central) << c.system;
        EXPECT_EQ(&system_flags(read, c.system).visible, c.visible) << c.system;
        EXPECT_EQ(&system_flags(read, c.system).central, c.central) << c.system;
    }
}

}  // namespace
