// The names of a scene file and the record fields they stand for, with the
// range a value must keep. One table serves the reader, the writer and the
// applying of a scene, so the three cannot disagree on a name.
#pragma once

#include "state/simulation_state.h"
#include "state/state_ref.h"

// The colour fields of the record a scene keeps, by the name of the colour they hold.
constexpr int SCENE_COLOUR_FIELDS = 5;

enum class SceneFieldKind { INT, DOUBLE, BOOL };

struct SceneField {
    const char* name;  // the record's field name before its sub-records
    SceneFieldKind kind;
    StateRef<int> i;     // INT
    StateRef<double> d;  // DOUBLE
    StateRef<bool> b;    // BOOL, written 0 or 1
    double min, max;     // inclusive
};

extern const SceneField SCENE_FIELDS[];
extern const int SCENE_FIELD_COUNT;

// The motion of S1 or S2 as the program holds it: the Doppler factors, the
// phases and the origin at t = 0 (speed and contraction follow from the factors).
struct SceneMotionField {
    const char* name;
    int system;  // 0: S1, 1: S2
    StateRef<double> d;
    bool doppler;  // a factor: > 0
};
extern const SceneMotionField SCENE_MOTION_FIELDS[];
extern const int SCENE_MOTION_FIELD_COUNT;

// speed_s1 and speed_s2: the simple way to give a motion by hand.
extern const StateRef<double> SCENE_SPEED_FIELDS[2];
extern const char* const SCENE_SPEED_NAMES[2];

// The colour fields kept by name (colour_background, ...).
extern const StateRef<GrColor> SCENE_COLOUR_MEMBERS[];
extern const char* const SCENE_COLOUR_MEMBER_NAMES[];

// The colours a colour field may hold, by name, and the record field that
// holds each colour once the screen has allocated them.
struct SceneColourName {
    const char* name;
    StateRef<GrColor> colour;
};
extern const SceneColourName SCENE_COLOUR_NAMES[];
extern const int SCENE_COLOUR_NAME_COUNT;

// The amplitude tables, written as name[show][wave] entries.
using SceneAmplitudeTable = double (AmplitudeState::*)[SHOW_COUNT][SELECTABLE_PROFILES];
struct SceneAmplitudeField {
    const char* name;
    SceneAmplitudeTable table;
};
extern const SceneAmplitudeField SCENE_AMPLITUDE_FIELDS[];
extern const int SCENE_AMPLITUDE_FIELD_COUNT;

// Bounds of the values without a range of their own: positions, times, phases.
constexpr double SCENE_COORDINATE_LIMIT = 1e9;
