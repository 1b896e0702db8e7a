#include "core/frame_pacing.h"

#include "core/process_clock.h"
#include "gfx/grx.h"

namespace {

// Moves a deadline on by one length; a deadline left behind by more than one
// length (a slow pass, a modal prompt, a hidden window, the first pass) restarts from now.
int64_t next_deadline(int64_t deadline, int64_t length, int64_t now) {
    const int64_t next = deadline + length;
    return now - next > length ? now : next;
}

int reference_delay(const PaceSetting& setting) { return setting.delay_ms < 0 ? 0 : setting.delay_ms; }

bool long_delay(const PaceSetting& setting) { return setting.delay_ms > SHORT_DELAY_LIMIT_MS; }

// The bare pace, once its 20 ms wait of a long delay is over: an advance when the
// delay has passed on the 32-bit count (its wrap-around difference, so pacing
// survives the count's overflow).
PaceDecision bare_after_wait(const PaceMemory& m, const PaceSetting& setting, const PaceClock& clock) {
    PaceDecision d{false, clock.now_us, m};
    const int32_t elapsed =
        static_cast<int32_t>(static_cast<uint32_t>(clock.count_us) - static_cast<uint32_t>(m.last_frame_us));
    const int64_t magnitude = elapsed < 0 ? -static_cast<int64_t>(elapsed) : elapsed;
    if (magnitude < static_cast<int64_t>(setting.delay_ms) * US_PER_MS) return d;
    d.advance = true;
    d.memory.last_frame_us = clock.count_us;
    return d;
}

// The reference pace after the wait of a long delay: redrawn with the same time
// until the advance is due, counted from when it was due, so the advances keep
// their rate between the 20 ms redraws; from now when it was missed by a whole period.
PaceDecision reference_after_wait(const PaceMemory& m, const PaceSetting& setting, const PaceClock& clock) {
    PaceDecision d{false, clock.now_us, m};
    const int64_t period = reference_advance_period_us(reference_delay(setting));
    const int64_t due = m.last_advance_us + period;
    if (clock.now_us < due) return d;
    d.advance = true;
    d.memory.last_advance_us = clock.now_us - due >= period ? clock.now_us : due;
    return d;
}

}  // namespace

PaceDecision pace_before_wait(const PaceMemory& m, const PaceSetting& setting, const PaceClock& clock) {
    PaceDecision d{false, clock.now_us, m};
    if (setting.full_speed) {
        // The delay as a plain wait after the pass's own work.
        if (setting.delay_ms <= SHORT_DELAY_LIMIT_MS) d.advance = true;
        const int wait_ms = long_delay(setting)    ? LONG_DELAY_POLL_MS
                            : setting.delay_ms > 0 ? setting.delay_ms
                                                   : 0;
        d.wake_us = clock.now_us + int64_t{wait_ms} * 1000;
        return d;
    }
    const int delay = reference_delay(setting);
    d.memory.pass_deadline_us = next_deadline(m.pass_deadline_us, reference_pass_us(delay), clock.now_us);
    d.wake_us = d.memory.pass_deadline_us;
    if (delay <= SHORT_DELAY_LIMIT_MS) {
        d.advance = true;
        d.memory.last_advance_us = clock.now_us;
    }
    return d;
}

PaceDecision pace_after_wait(const PaceMemory& m, const PaceSetting& setting, const PaceClock& clock) {
    if (!long_delay(setting)) return {false, clock.now_us, m};
    return setting.full_speed ? bare_after_wait(m, setting, clock) : reference_after_wait(m, setting, clock);
}

PaceMemory pace_memory(const SimulationState& s) {
    return {s.timing.pass_deadline_us, s.timing.last_advance_us, s.timing.last_frame_us};
}

PaceSetting pace_setting(const SimulationState& s) { return {s.timing.full_speed, s.timing.delay_ms}; }

PaceClock pace_clock_now() { return {gfx_clock_us(), process_clock_us()}; }

void apply_pace(SimulationState& s, const PaceDecision& d) {
    if (d.advance) s.timing.time += s.timing.step;
    s.timing.pass_deadline_us = d.memory.pass_deadline_us;
    s.timing.last_advance_us = d.memory.last_advance_us;
    s.timing.last_frame_us = d.memory.last_frame_us;
}

int64_t reference_pass_us(int frame_delay_ms) {
    if (frame_delay_ms > SHORT_DELAY_LIMIT_MS) return int64_t{LONG_DELAY_POLL_MS} * 1000;
    return reference_advance_period_us(frame_delay_ms);  // a short delay advances every pass
}

int64_t reference_advance_period_us(int frame_delay_ms) {
    return REFERENCE_FRAME_US + int64_t{frame_delay_ms < 0 ? 0 : frame_delay_ms} * 1000;
}
