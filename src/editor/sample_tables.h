// The sample tables of editor-built waves and what the editor's tools do to
// them: switching a slot over to its built wave, smoothing, rotation, the copy
// of the transverse wave into the longitudinal one, and the pick-up of the
// wave marked with the star.
//
// Invariants: a table of n steps has n + 1 samples and its last sample equals
// its first; smoothing keeps both ends; n rotations one way give the table back.
// Nothing here reads or writes outside a table: a table shorter than asked for
// is left alone (or, for a copy, padded with zeros).
#pragma once

#include <vector>

#include "state/simulation_state.h"

// Slot k takes the tabulated profile with period period_units and companion
// partner (24: none, 39: its own longitudinal table).
void switch_slot_to_built(SimulationState& state, int k, double period_units, int partner);

// One smoothing pass on entries 1..n-1 of table; scratch receives the copy
// that the averages are taken from.
void smooth_samples(std::vector<double>& table, std::vector<double>& scratch, int n);

// Moves every sample one place down (right = true: entry i takes entry i + 1,
// the drawing moves right) or up, cyclically over entries 0..n-1, entry n
// following entry 0.
void rotate_samples(std::vector<double>& table, int n, bool right);

// The transverse wave of slot k becomes its longitudinal one too (tables,
// buffers and saved copies), and the slot's companion its own table.
void copy_transverse_to_longitudinal(SimulationState& state, int k);

// Slot k takes the marked wave: its transverse part, and with both its
// longitudinal part too. False (nothing changed) when there is no mark or the
// marked wave is too short to give a sample step.
bool pick_up_marked_wave(SimulationState& state, int k, bool both);
