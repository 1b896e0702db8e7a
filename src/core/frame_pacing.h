// Frame pacing: where time advances and how long a pass of the main loop lasts.
//
// Two paces, one set of rules (D = frame_delay_ms): time advances by time_step
// once a pass while D <= 24, and once per delay beyond that, when the picture
// is still redrawn every 20 ms.
// - The bare pace (full_speed): a pass takes what the machine needs plus D ms of
//   sleep; D = 0 gives as many passes as the machine allows.
// - The reference pace (the default): every pass also lasts at least one frame of
//   a 60 Hz display, so D = 0 gives 60 passes a second wherever the machine can,
//   and a delay D gives about 1000 / (16.7 + D) advances a second. Passes end on
//   absolute deadlines of the process clock, so sleeping late once is made up by
//   the next pass and the rate does not drift; a pass that ran over by more than
//   a whole pass starts the count afresh instead of racing to catch up.
// Invariants: a longer delay never advances time more often than a shorter one;
// with the same clock readings the same passes advance (nothing else is read).
#pragma once

#include <cstdint>

#include "state/simulation_state.h"

// One frame of a 60 Hz display, the shortest pass of the reference pace.
inline constexpr int64_t REFERENCE_FRAME_US = 16667;
// Up to this delay every pass advances time and lasts the delay longer.
inline constexpr int SHORT_DELAY_LIMIT_MS = 24;
// Beyond it the picture is redrawn this often, and time advances once per delay.
inline constexpr int LONG_DELAY_POLL_MS = 20;

// Step 6 of a pass: advances time as the delay says and waits out the pass.
void pace_frame(SimulationState& state);

// The length of a pass of the reference pace at delay D, in microseconds.
int64_t reference_pass_us(int frame_delay_ms);
// The time between two advances of the reference pace at delay D, in microseconds.
int64_t reference_advance_period_us(int frame_delay_ms);
