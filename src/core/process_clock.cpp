/*
 * Derives both microsecond counts from the millisecond clock, so they move in steps of 1000.
 */
#include "core/process_clock.h"

#include <ctime>

#include "gfx/grx.h"

uint64_t process_clock_ms() { return gfx_clock_ms(); }

// Cut to 32 bits while unsigned: 2147484 ms becomes 2147484000, which reads as -2147483296.
int32_t process_clock_us() { return static_cast<int32_t>(static_cast<uint32_t>(process_clock_ms() * 1000u)); }

int64_t process_clock_us64() { return static_cast<int64_t>(process_clock_ms()) * 1000; }

int64_t wall_clock_seconds() {
    if (platform::Platform* p = gfx_platform()) return p->wall_seconds();
    return static_cast<int64_t>(std::time(nullptr));
}
