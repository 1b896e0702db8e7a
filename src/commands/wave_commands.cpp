// Wave choice, components and amplitudes: which selectable profile the systems
// carry, which of its travelling parts are shown, and how large its
// displacements are (or, for the compression wave of show 4/7, its wave number
// and amplitude).
#include "commands/wave_commands.h"

#include <algorithm>

#include "screen/box_drawing.h"
#include "screen/box_layout.h"
#include "screen/panel_copies.h"
#include "screen/readouts.h"
#include "screen/select_wave_redraw.h"
#include "screen/title_panel.h"
#include "wave/compression_sphere.h"
#include "wave/select_wave.h"

namespace {

constexpr int WAVE_SET_SIZE = 12;
constexpr int SECOND_WAVE_SET = 12;
constexpr int COMPRESSION_SHOW = 3;  // show 4/7

// The wave keys in the order of the wave boxes.
constexpr char WAVE_KEYS[WAVE_SET_SIZE + 1] = "0123456789ab";

int wave_key_index(int key) {
    for (int i = 0; i < WAVE_SET_SIZE; ++i) {
        if (WAVE_KEYS[i] == key) return i;
    }
    return -1;
}

// select_wave on the selected slot, then the redraws it asks for.
void select_and_redraw(SimulationState& s) {
    const SelectWaveResult r =
        select_wave(s, s.selection.wave, s.selection.compression_components, s.selection.graphics_mode != 0);
    mark_after_select_wave(s, r);
}

void choose_components(SimulationState& s, int components) {
    mark_box(s, BOX_KEY_FORWARD + s.selection.compression_components);
    s.selection.compression_components = components;
    mark_box(s, BOX_KEY_FORWARD + components);
    select_and_redraw(s);
}

// ---- Amplitude factors

using FactorTable = double (AmplitudeState::*)[SHOW_COUNT][SELECTABLE_PROFILES];

// One displacement direction: its live scales, its mode factor and its four
// factor tables (built-in and editor-built, line and plane).
struct AmplitudeAxis {
    double AmplitudeState::*central;
    double AmplitudeState::*plane;
    double AmplitudeState::*mode_factor;
    FactorTable line_builtin;
    FactorTable plane_builtin;
    FactorTable line_built;
    FactorTable plane_built;
};

constexpr AmplitudeAxis AXIS_X = {
    &AmplitudeState::x_central,     &AmplitudeState::x_plane,     &AmplitudeState::x_mode_factor,
    &AmplitudeState::x_line,        &AmplitudeState::x_plane_tab, &AmplitudeState::x_line_built,
    &AmplitudeState::x_plane_built,
};
constexpr AmplitudeAxis AXIS_Y = {
    &AmplitudeState::y_central,     &AmplitudeState::y_plane,     &AmplitudeState::y_mode_factor,
    &AmplitudeState::y_line,        &AmplitudeState::y_plane_tab, &AmplitudeState::y_line_built,
    &AmplitudeState::y_plane_built,
};

void step_amplitude(SimulationState& s, const AmplitudeAxis& axis, int sign) {
    const int show = s.selection.show_type;
    const int slot = s.selection.wave;
    const double factor = s.amplitudes.*axis.mode_factor;
    if (show < 0 || show >= SHOW_COUNT || slot < 0 || slot >= SELECTABLE_PROFILES || factor == 0.0) return;
    double AmplitudeState::*live = s.plane.on ? axis.plane : axis.central;
    double a = s.amplitudes.*live / factor;
    a = sign < 0 ? std::max(a - AMPLITUDE_STEP, 0.0) : std::min(a + AMPLITUDE_STEP, AMPLITUDE_MAX);
    const bool builtin = s.profiles.profile_table[slot] == s.profiles.builtin_profile_table[slot];
    const FactorTable table = s.plane.on ? (builtin ? axis.plane_builtin : axis.plane_built)
                                         : (builtin ? axis.line_builtin : axis.line_built);
    (s.amplitudes.*table)[show][slot] = a;
    s.amplitudes.*live = a * factor;
    mark_title_panel(s);
}

// ---- The compression wave of show 4/7

bool compression_case(const SimulationState& s) {
    return s.selection.show_type == COMPRESSION_SHOW && !s.plane.on;
}

// A lower k keeps k^2 * A, so the wave widens; the sphere is bounded by a lower
// node until it fits in the animation area again.
void lower_compression_k(SimulationState& s) {
    s.compression.energy = s.compression.k * s.compression.k * s.compression.amplitude;
    s.compression.k = std::max(s.compression.k - COMPRESSION_K_STEP, COMPRESSION_K_MIN);
    s.compression.amplitude = s.compression.energy / (s.compression.k * s.compression.k);
    // The node count is shown in every graphics mode, the smallest included.
    if (fit_compression_node(s)) mark_readout(s, Readout::READOUT_HALF_PERIODS);
    mark_title_panel(s);
}

void raise_compression_k(SimulationState& s) {
    s.compression.energy = s.compression.k * s.compression.k * s.compression.amplitude;
    s.compression.k = std::min(s.compression.k + COMPRESSION_K_STEP, COMPRESSION_K_MAX);
    s.compression.amplitude = s.compression.energy / (s.compression.k * s.compression.k);
    mark_title_panel(s);
}

void step_compression_energy(SimulationState& s, int sign) {
    const double k2 = s.compression.k * s.compression.k;
    const double e = k2 * s.compression.amplitude;
    s.compression.energy = sign < 0 ? std::max(e - COMPRESSION_ENERGY_STEP, 0.0)
                                    : std::min(e + COMPRESSION_ENERGY_STEP, COMPRESSION_ENERGY_MAX);
    s.compression.amplitude = s.compression.energy / k2;
    mark_title_panel(s);
}

}  // namespace

void choose_wave(SimulationState& state) {
    const int k = wave_key_index(state.input.key);
    if (k < 0) return;
    mark_box(state, state.selection.wave - state.selection.wave_set_offset);
    state.selection.wave = state.selection.wave_set_offset + k;
    // last_wave_key still holds the previous wave key here: select_wave swaps
    // the slot's profile on a repeated key.
    select_and_redraw(state);
    mark_box(state, state.selection.wave - state.selection.wave_set_offset);
    state.selection.last_wave_key = state.input.key;
}

void switch_wave_set(SimulationState& state) {
    const int k = state.selection.wave - state.selection.wave_set_offset;
    state.selection.wave_set_offset = state.selection.wave_set_offset == 0 ? SECOND_WAVE_SET : 0;
    for (int i = 0; i < WAVE_SET_SIZE; ++i) state.panel.box_state[i] = 0;
    mark_panel_copy(state, PanelCopy::WAVE_THUMBNAILS);
    // The selection keeps its place in the row of keys.
    state.selection.wave = state.selection.wave_set_offset + k;
    select_and_redraw(state);
    mark_box(state, k);
}

void back_to_first_wave_set(SimulationState& state) {
    if (state.selection.wave_set_offset > 0) state.input.key = 'F';
}

void open_wave_editor(SimulationState& state) {
    if (state.selection.graphics_mode != 0) state.loop.editor_asked = true;
}

void select_built_wave(SimulationState& state) {
    // The new wave: its thumbnail (and the star), then the slot made current again.
    mark_panel_copy(state, PanelCopy::WAVE_THUMBNAILS);
    for (int i = 0; i < WAVE_SET_SIZE; ++i) state.panel.box_state[i] = 0;
    select_and_redraw(state);
    mark_box(state, state.selection.wave - state.selection.wave_set_offset);
}

void show_forward_component_only(SimulationState& state) { choose_components(state, 0); }
void show_backward_component_only(SimulationState& state) { choose_components(state, 1); }
void show_both_components(SimulationState& state) { choose_components(state, 2); }

void smaller_x_amplitude_or_wave_number(SimulationState& state) {
    if (compression_case(state)) {
        lower_compression_k(state);
    } else {
        step_amplitude(state, AXIS_X, -1);
    }
}

void larger_x_amplitude_or_wave_number(SimulationState& state) {
    if (compression_case(state)) {
        raise_compression_k(state);
    } else {
        step_amplitude(state, AXIS_X, +1);
    }
}

void smaller_y_amplitude(SimulationState& state) {
    if (compression_case(state)) {
        step_compression_energy(state, -1);
    } else {
        step_amplitude(state, AXIS_Y, -1);
    }
}

void larger_y_amplitude(SimulationState& state) {
    if (compression_case(state)) {
        step_compression_energy(state, +1);
    } else {
        step_amplitude(state, AXIS_Y, +1);
    }
}
