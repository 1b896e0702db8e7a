// What the frame benchmarks share: the systems and wave of a case, and the
// recorder of the profile calls one frame makes (each slot of the table can be
// swapped for a recorder that notes the call and then makes it).
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "render_fixture.h"
#include "wave/kinematics.h"

namespace frame_bench {

// A state of graphics mode `mode` and show `show`, drawing selectable slot `slot`
// across and its companion along, both directions as at start. Moving: S1 51
// speed steps up at t = 1.37 with the red point at 1. Third system: S0, S1, S2
// on the upper, middle and lower axes, S2 from S1 and (moving) 25 steps down.
inline void set_up_systems(SimulationState& s, int mode, int show, int slot, bool moving, bool third_system) {
    setup_render_state(s, mode, show);
    s.selection.wave = slot;
    s.selection.profile_y_forward = s.selection.profile_y_backward = slot;
    s.selection.profile_x_forward = s.selection.profile_x_backward = s.profiles.partner_index[slot];
    s.selection.half_periods = s.profiles.profile_half_periods[slot];
    if (moving) {
        for (int i = 0; i < 51; ++i) compose_speed(s, SYSTEM_S1, +1);
        s.timing.time = 1.37;
        s.motion.relative_origin = 1.0;
    }
    if (third_system) {
        s.motion.third_system_on = true;
        s.s2.visible = true;
        s.s0.axis_y = s.area.axis_y_upper;
        s.s1.axis_y = s.area.axis_y_mid;
        s.s2.axis_y = s.area.axis_y_lower;
        copy_s1_to_s2(s);
        if (moving) {
            for (int i = 0; i < 25; ++i) compose_speed(s, SYSTEM_S2, -1);
        }
    }
}

struct ProfileCall {
    WaveProfile profile;
    double x;
};

struct CallRecorder {
    WaveProfile original[PROFILE_SLOTS] = {};
    std::vector<ProfileCall>* calls = nullptr;
};
inline CallRecorder recorder;

template <int SLOT>
double recording_profile(const SimulationState& s, double x) {
    recorder.calls->push_back({recorder.original[SLOT], x});
    return recorder.original[SLOT](s, x);
}

template <int... SLOTS>
constexpr std::array<WaveProfile, PROFILE_SLOTS> make_recorders(std::integer_sequence<int, SLOTS...>) {
    return {recording_profile<SLOTS>...};
}
inline constexpr std::array<WaveProfile, PROFILE_SLOTS> RECORDERS =
    make_recorders(std::make_integer_sequence<int, PROFILE_SLOTS>{});

// Runs draw() with every registered slot for which record(slot function) holds
// swapped for its recorder, and gives back the calls made; the table is as it
// was afterwards.
template <class Record, class Draw>
std::vector<ProfileCall> record_calls(SimulationState& s, Record record, Draw draw) {
    std::vector<ProfileCall> calls;
    recorder.calls = &calls;
    for (int k = 0; k < PROFILE_SLOTS; ++k) {
        recorder.original[k] = s.profiles.profile_table[k];
        if (s.profiles.profile_table[k] != nullptr && record(s.profiles.profile_table[k]))
            s.profiles.profile_table[k] = RECORDERS[k];
    }
    draw();
    for (int k = 0; k < PROFILE_SLOTS; ++k) s.profiles.profile_table[k] = recorder.original[k];
    recorder.calls = nullptr;
    return calls;
}

}  // namespace frame_bench
