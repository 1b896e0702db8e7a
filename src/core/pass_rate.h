// PassRateMeter: passes of the main loop per second, over intervals of a fixed
// length, for the development option KELPRA_PASS_RATE.
//
// Invariants: count_pass() is called once per pass with a clock that never goes
// back; it returns true once per completed interval, and passes_per_second() is
// then the rate over exactly that interval (its passes / its measured length).
#pragma once

#include <cstdint>
#include <string>

// True for 1, yes, true or on (any case); false when unset, empty or for 0,
// no, false or off. Any other value is false with a line for standard error
// in *warning, so a typo never switches the counter on unasked.
bool pass_rate_wanted(const char* env_value, std::string* warning = nullptr);

class PassRateMeter {
  public:
    explicit PassRateMeter(uint64_t interval_ms) : interval_ms_(interval_ms > 0 ? interval_ms : 1) {}
    bool count_pass(uint64_t now_ms);
    double passes_per_second() const { return rate_; }

  private:
    uint64_t interval_ms_;
    uint64_t start_ms_ = 0;
    bool started_ = false;
    int64_t passes_ = 0;
    double rate_ = 0.0;
};
