// A scene: everything a user can set in the animation (mode and show, wave and
// components, the motions of S1 and S2, systems shown, clocks, units, time and
// its steps, the delay, axes, amplitudes, colours, help position and the
// samples of editor-built waves), as a .kelpra file holds it.
//
// A scene is read whole before anything changes: read_scene either fills a
// Scene or says which line is wrong and why. Names a file leaves out keep
// their start values, so a teacher may write only what matters. Derived values
// (contraction, the scales of the amplitudes, fitting counts, the screen) are
// never read: apply_scene computes them again.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "scenes/scene_fields.h"
#include "state/simulation_state.h"

constexpr int SCENE_FORMAT_VERSION = 1;
constexpr const char* SCENE_FORMAT_NAME = "KELPRA scene";
// A larger file is refused before it is read.
constexpr std::size_t SCENE_MAX_BYTES = 256 * 1024;

// A wave built with the editor in one wave slot: its period (length units), its
// companion (24: none, 39: its own longitudinal table), whether the slot shows
// it now (a repeated wave key switches to the slot's own wave and back), the
// half-periods the built and the slot's own wave keep, and its sample tables.
struct SceneBuiltWave {
    bool present = false;
    double period = 0.0;
    int partner = ZERO_PROFILE_SLOT;
    int shown = 1;
    int built_half_periods = 2;
    int builtin_half_periods = 2;
    std::vector<double> transverse, longitudinal;
    bool transverse_given = false, longitudinal_given = false;
};

// The most samples a built wave's table may hold (the editor's grid is far narrower).
constexpr int SCENE_MAX_BUILT_SAMPLES = 8192;

struct Scene {
    // The settable fields in a record of their own; every other field stays at
    // the start values the scene was read over.
    std::unique_ptr<SimulationState> values;
    // Per colour field (scene_colour_field), an index into the colour names.
    int colours[SCENE_COLOUR_FIELDS] = {};
    int frozen = 0;
    // S1 and S2 (index 0, 1): true when the file gave speed_sN rather than the
    // Doppler factors, so that the factors come from the speed.
    bool motion_from_speed[2] = {false, false};
    SceneBuiltWave built_waves[SELECTABLE_PROFILES];
};

struct SceneError {
    int line = 0;  // 0: the file as a whole
    std::string reason;
};

// "line N: reason", or the reason alone for the file as a whole.
std::string scene_error_text(const SceneError& error);

// The scene of text, over the given start values. False with error on the
// first bad line; scene is then unusable.
bool read_scene(std::string_view text, const SimulationState& start_values, Scene& scene, SceneError& error);

// The scene file of the running state. Amplitude entries and clocks that equal
// start_values are left out; every other name is written.
std::string write_scene(const SimulationState& state, const SimulationState& start_values);

// The same scene with only the lines that differ from the start's (and no
// comments): the short form a link carries.
std::string write_scene_changes(const SimulationState& state, const SimulationState& start_values);

// The state made to show the scene: its settings, then the screen of its mode
// rebuilt with everything derived from them. Stops the automatic show. False
// only when the window of the mode cannot be had.
bool apply_scene(SimulationState& state, const Scene& scene);
