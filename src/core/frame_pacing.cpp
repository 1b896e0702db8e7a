#include "core/frame_pacing.h"

#include "core/process_clock.h"
#include "gfx/grx.h"

namespace {

// The bare pace: the delay as a plain sleep after the pass's own work.
void pace_bare(SimulationState& s) {
    const int delay = s.timing.delay_ms;
    if (delay <= 0) {
        s.timing.time += s.timing.step;
    } else if (delay <= SHORT_DELAY_LIMIT_MS) {
        s.timing.time += s.timing.step;
        GrSleep(delay);
    } else {
        GrSleep(LONG_DELAY_POLL_MS);
        // Wrap-around difference of the 32-bit count, so pacing survives its overflow.
        const int32_t now = process_clock_us();
        const int32_t elapsed =
            static_cast<int32_t>(static_cast<uint32_t>(now) - static_cast<uint32_t>(s.timing.last_frame_us));
        const int64_t magnitude = elapsed < 0 ? -static_cast<int64_t>(elapsed) : elapsed;
        if (magnitude < static_cast<int64_t>(delay) * US_PER_MS) return;
        s.timing.time += s.timing.step;
        s.timing.last_frame_us = process_clock_us();
    }
}

// Moves a deadline on by one length; a deadline left behind by more than one
// length (a slow pass, a modal loop, a hidden window, the first pass) restarts from now.
int64_t next_deadline(int64_t deadline, int64_t length, int64_t now) {
    const int64_t next = deadline + length;
    return now - next > length ? now : next;
}

// Sleeps until the clock reaches `deadline`, in whole milliseconds rounded up:
// ending a little late is made up by the next deadline, which does not move.
void sleep_until(int64_t deadline, int64_t now) {
    if (deadline <= now) return;
    GrSleep(static_cast<int>((deadline - now + 999) / 1000));
}

void pace_reference(SimulationState& s) {
    const int delay = s.timing.delay_ms < 0 ? 0 : s.timing.delay_ms;
    const int64_t now = gfx_clock_us();
    s.timing.pass_deadline_us = next_deadline(s.timing.pass_deadline_us, reference_pass_us(delay), now);
    if (delay <= SHORT_DELAY_LIMIT_MS) {
        s.timing.time += s.timing.step;
        s.timing.last_advance_us = now;
        sleep_until(s.timing.pass_deadline_us, now);
        return;
    }
    sleep_until(s.timing.pass_deadline_us, now);
    const int64_t awake = gfx_clock_us();
    const int64_t period = reference_advance_period_us(delay);
    const int64_t due = s.timing.last_advance_us + period;
    if (awake < due) return;  // redrawn with the same time
    s.timing.time += s.timing.step;
    // Counted from when the advance was due, so the advances keep their rate
    // between the 20 ms redraws; from now when it was missed by a whole period.
    s.timing.last_advance_us = awake - due >= period ? awake : due;
}

}  // namespace

int64_t reference_pass_us(int frame_delay_ms) {
    if (frame_delay_ms > SHORT_DELAY_LIMIT_MS) return int64_t{LONG_DELAY_POLL_MS} * 1000;
    return reference_advance_period_us(frame_delay_ms);  // a short delay advances every pass
}

int64_t reference_advance_period_us(int frame_delay_ms) {
    return REFERENCE_FRAME_US + int64_t{frame_delay_ms < 0 ? 0 : frame_delay_ms} * 1000;
}

void pace_frame(SimulationState& s) {
    if (s.timing.full_speed)
        pace_bare(s);
    else
        pace_reference(s);
}
