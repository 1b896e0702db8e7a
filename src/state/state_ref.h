// A field of the state record wherever it sits, in a sub-record too: what a
// member pointer is for the fields of a flat record, for the tables that name
// fields (scene files, toggles). STATE_REF(double, s.s1.speed) makes one.
#pragma once

#include "state/simulation_state.h"

template <typename T>
struct StateRef {
    T& (*at)(SimulationState& state);

    T& operator()(SimulationState& state) const { return at(state); }
    // Only read through: the field of a const record stays const.
    const T& operator()(const SimulationState& state) const {
        return at(const_cast<SimulationState&>(state));
    }
};

#define STATE_REF(T, place)                            \
    StateRef<T> {                                      \
        [](SimulationState& s) -> T& { return place; } \
    }
