// Frame pacing: where time advances and how long a pass of the main loop lasts.
//
// Two paces, one set of rules (D = frame_delay_ms): time advances by time_step
// once a pass while D <= 24, and once per delay beyond that, when the picture
// is still redrawn every 20 ms.
// - The bare pace (full_speed): a pass takes what the machine needs plus D ms of
//   wait; D = 0 gives as many passes as the machine allows.
// - The reference pace (the default): every pass also lasts at least one frame of
//   a 60 Hz display, so D = 0 gives 60 passes a second wherever the machine can,
//   and a delay D gives about 1000 / (16.7 + D) advances a second. Passes end on
//   absolute deadlines of the process clock, so waking late once is made up by
//   the next pass and the rate does not drift; a pass that ran over by more than
//   a whole pass starts the count afresh instead of racing to catch up.
// The pacing itself is pure: from what it keeps, the clock and the delay it
// tells whether time advances and when the pass's wait ends. Nothing here
// waits; the loop's platform side does (core/loop_wait.h).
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

// What the pacing keeps from one pass to the next (fields of the state).
struct PaceMemory {
    int64_t pass_deadline_us = 0;  // the reference pace: when the last pass was due to end
    int64_t last_advance_us = 0;   // the reference pace: when time last advanced (long delays)
    int32_t last_frame_us = 0;     // the bare pace: 32-bit count of the last advance; differences wrap
};

// The pace asked for: the bare one or the reference one, and the delay.
struct PaceSetting {
    bool full_speed = false;
    int delay_ms = 0;
};

// The clock as the pacing reads it: the platform's process clock and its
// 32-bit microsecond count (process_clock_us()).
struct PaceClock {
    int64_t now_us = 0;
    int32_t count_us = 0;
};

struct PaceDecision {
    bool advance = false;  // time advances by one step now
    int64_t wake_us = 0;   // the pass's wait ends at this clock time (before the wait only)
    PaceMemory memory;     // what the pacing keeps from here on
};

// Before the pass's wait: whether time advances and when the wait ends.
PaceDecision pace_before_wait(const PaceMemory& memory, const PaceSetting& setting, const PaceClock& clock);
// Once the wait is over (the long delays decide there): whether time advances.
PaceDecision pace_after_wait(const PaceMemory& memory, const PaceSetting& setting, const PaceClock& clock);

// The state's pacing fields, the setting and the clock as they are now.
PaceMemory pace_memory(const SimulationState& state);
PaceSetting pace_setting(const SimulationState& state);
PaceClock pace_clock_now();
// Applies a decision: time advanced and the fields kept.
void apply_pace(SimulationState& state, const PaceDecision& decision);

// The length of a pass of the reference pace at delay D, in microseconds.
int64_t reference_pass_us(int frame_delay_ms);
// The time between two advances of the reference pace at delay D, in microseconds.
int64_t reference_advance_period_us(int frame_delay_ms);
