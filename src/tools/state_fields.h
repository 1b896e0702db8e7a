// A table of the state's scalar fields by name, for printing and reading them
// back: ints as ints, doubles with 17 significant digits so that a value read
// back is the value the program holds.
#pragma once

#include <cstdint>
#include <string>

#include "state/simulation_state.h"

enum StateFieldKind { FIELD_INT, FIELD_DOUBLE, FIELD_INT32, FIELD_INT64 };

struct StateField {
    const char* name;
    union {
        int SimulationState::*i;
        double SimulationState::*d;
        int32_t SimulationState::*i32;
        int64_t SimulationState::*i64;
    } member;
    StateFieldKind kind;
};

extern const StateField STATE_FIELDS[];
extern const int STATE_FIELD_COUNT;

// "name=value" of one field.
std::string format_state_field(const SimulationState& state, const StateField& field);
// Every field, one "name=value" line each, in table order.
std::string dump_state(const SimulationState& state);
// The field of that name, or nullptr.
const StateField* find_state_field(const char* name);
