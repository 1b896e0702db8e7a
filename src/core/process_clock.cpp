#include "core/process_clock.h"

#include <chrono>
#include <ctime>

#include "gfx/grx.h"

uint64_t process_clock_ms() {
    if (platform::Platform* p = gfx_platform()) return p->clock_ms();
    using namespace std::chrono;
    return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

int32_t process_clock_us() {
    return static_cast<int32_t>(static_cast<uint32_t>(process_clock_ms() * 1000u));
}

int64_t process_clock_us64() { return static_cast<int64_t>(process_clock_ms()) * 1000; }

int64_t wall_clock_seconds() {
    if (platform::Platform* p = gfx_platform()) return p->wall_seconds();
    return static_cast<int64_t>(std::time(nullptr));
}
