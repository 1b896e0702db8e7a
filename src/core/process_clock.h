// The program's clocks, read from the window platform: a monotonic process clock
// (never CPU time, which stands still while the program sleeps) and whole
// wall-clock seconds. Without a platform they fall back to the system clocks.
#pragma once

#include <cstdint>

inline constexpr int US_PER_MS = 1000;

// Process clock in milliseconds.
uint64_t process_clock_ms();
// Process clock in microseconds as a 32-bit count that wraps (about every 71
// minutes); users take differences in wrap-around arithmetic.
int32_t process_clock_us();
// Process clock in microseconds, 64 bits.
int64_t process_clock_us64();
// Wall clock, whole seconds.
int64_t wall_clock_seconds();
