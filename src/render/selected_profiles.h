// The four profiles a wave of the current selection is made of: x forward and
// backward (along the string, or the horizontal displacement), y forward and
// backward (across it). A slot outside the table, or one not registered, reads
// as the zero profile, so a renderer calls them without a test per call.
#pragma once

#include "state/simulation_state.h"
#include "wave/profiles.h"

struct SelectedProfiles {
    const SimulationState* state;
    WaveProfile xa, xb, ya, yb;
};

inline SelectedProfiles selected_profiles(const SimulationState& s) {
    return {&s, profile_function(s, s.selection.profile_x_forward),
            profile_function(s, s.selection.profile_x_backward),
            profile_function(s, s.selection.profile_y_forward),
            profile_function(s, s.selection.profile_y_backward)};
}
