// Constants derived once at start from the fixed start values: the roots of
// tan x = x that bound the compression sphere, and the contraction and Doppler
// factors of S1, of the speed step and of S2.
//
// Invariants: tan_roots[0] == 0 and iπ < tan_roots[i] < iπ + π/2 for i >= 1;
// each set of factors satisfies a * a' == 1 up to rounding, exactly 1 at rest.
#pragma once

#include "state/simulation_state.h"

// out[0] = 0; out[i] = the i-th positive root of tan x = x, by exactly 20 steps of
// x <- atan(x) + iπ from x = iπ.
void compute_tan_roots(double out[TAN_ROOT_COUNT]);

// The i-th entry of those roots (i within 0..TAN_ROOT_COUNT - 1), computed on
// first use: a constant of the model, so no state record holds the table.
double tan_root(int i);

// b = sqrt(1 - v^2/c^2), a = (v/c + 1)/b, a' = (1 - v/c)/b of S1, then of the speed
// step speed_increment, then of S2, from their current speeds.
void derive_kinematic_factors(SimulationState& state);
