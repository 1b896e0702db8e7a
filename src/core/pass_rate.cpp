#include "core/pass_rate.h"

#include <cstring>

bool pass_rate_wanted(const char* env_value) {
    return env_value != nullptr && *env_value != '\0' && std::strcmp(env_value, "0") != 0;
}

bool PassRateMeter::count_pass(uint64_t now_ms) {
    if (!started_) {
        // The first pass only starts the clock: the interval is the passes after it.
        started_ = true;
        start_ms_ = now_ms;
        return false;
    }
    ++passes_;
    const uint64_t elapsed_ms = now_ms - start_ms_;
    if (elapsed_ms < interval_ms_) return false;
    rate_ = static_cast<double>(passes_) * 1000.0 / static_cast<double>(elapsed_ms);
    passes_ = 0;
    start_ms_ = now_ms;
    return true;
}
