// Mouse clicks on the control panel: presses, holds and releases on boxes become
// their keys; right clicks on a few boxes have meanings of their own.
#pragma once

#include <cstdint>

#include "state/simulation_state.h"

// A held auto-repeat box repeats after this delay, then at this interval (microseconds).
inline constexpr int64_t REPEAT_DELAY_US = 500000;
inline constexpr int64_t REPEAT_INTERVAL_US = 25000;

// Highest box number in first..last whose rectangle strictly contains the pointer
// of state.input.mouse_event; -1 if none.
int find_box_at_mouse(const SimulationState& state, int first, int last);

// The key the polled event produces on boxes first..last, or -1.
int click_to_key(SimulationState& state, int first, int last);

// Runs when the polled event has the right-button-down bit; may set current_key.
void handle_right_click(SimulationState& state);
