/*
 * Looks the option's text up in a table without regard to case, and works out a rate purely from
 * the times its caller passes in.
 */
#include "core/pass_rate.h"

#include <strings.h>

namespace {

struct Spelling {
    const char* word;
    bool on;
};
constexpr Spelling SPELLINGS[] = {
    {"1", true},  {"yes", true}, {"true", true},   {"on", true},
    {"0", false}, {"no", false}, {"false", false}, {"off", false},
};

}  // namespace

bool pass_rate_wanted(const char* env_value, std::string* warning) {
    if (env_value == nullptr || *env_value == '\0') return false;
    for (const Spelling& s : SPELLINGS)
        if (::strcasecmp(env_value, s.word) == 0) return s.on;
    if (warning != nullptr)
        *warning =
            "kelpra: KELPRA_PASS_RATE is not 1, yes, true, on, 0, no, false or off; the counter stays off";
    return false;
}

bool PassRateMeter::count_pass(uint64_t now_ms) {
    if (!started_) {
        // The first pass only starts the clock: the interval is the passes after it.
        started_ = true;
        start_ms_ = now_ms;
        return false;
    }
    // With an interval of 1000 ms, 30 passes counted when 1200 ms have gone give 30 * 1000 / 1200
    // = 25 per second.
    ++passes_;
    const uint64_t elapsed_ms = now_ms - start_ms_;
    // The interval is at least 1 ms, so past this line the division never meets a zero.
    if (elapsed_ms < interval_ms_) return false;
    rate_ = static_cast<double>(passes_) * 1000.0 / static_cast<double>(elapsed_ms);
    passes_ = 0;
    start_ms_ = now_ms;
    return true;
}
