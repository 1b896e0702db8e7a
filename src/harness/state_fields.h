// A table of the state's scalar fields by name, for printing and reading them
// back: ints as ints, doubles with 17 significant digits so that a value read
// back is the value the program holds.
#pragma once

#include <cstdint>
#include <string>

#include "state/simulation_state.h"

// FIELD_INT holds every field printed as an int (flags, colours, 32-bit counts).
enum StateFieldKind { FIELD_INT, FIELD_DOUBLE, FIELD_INT64 };

// A field by its dump name, read where the record now keeps it.
struct StateField {
    const char* name;
    StateFieldKind kind;
    union {
        int (*i)(const SimulationState& state);
        double (*d)(const SimulationState& state);
        int64_t (*i64)(const SimulationState& state);
    } read;
};

extern const StateField STATE_FIELDS[];
extern const int STATE_FIELD_COUNT;

// A per-slot field: count entries, read by index (ints are held exactly in a double).
struct StateArrayField {
    const char* name;
    bool is_int;
    int count;
    double (*value)(const SimulationState& state, int i);
};

extern const StateArrayField STATE_ARRAY_FIELDS[];
extern const int STATE_ARRAY_FIELD_COUNT;

// "name=value" of one field.
std::string format_state_field(const SimulationState& state, const StateField& field);
// "name[i]=value" of one entry, and every entry of the field, one a line.
std::string format_state_array_entry(const SimulationState& state, const StateArrayField& field, int i);
std::string format_state_array(const SimulationState& state, const StateArrayField& field);
// Every scalar field, one "name=value" line each, in table order, then every
// per-slot field as "name[i]=value" lines.
std::string dump_state(const SimulationState& state);
// The field of that name, or nullptr.
const StateField* find_state_field(const char* name);
const StateArrayField* find_state_array_field(const char* name);
