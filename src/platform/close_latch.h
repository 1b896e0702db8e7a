// The close-request latch behind Platform::close_requested().
// Invariants: once requested, query() answers 27 for ever; the first query()
// arms the latch, and only an armed latch lets a request be merely recorded.
#pragma once

#include "platform/platform.h"

namespace platform {

class CloseLatch {
  public:
    // Records a close request. Returns true when the caller must end the
    // process now, because nobody has asked yet (not armed).
    bool request() {
        requested_ = true;
        return !armed_;
    }
    // Arms the latch; 0 until a request was recorded, KEY_ESC from then on.
    int query() {
        armed_ = true;
        return requested_ ? KEY_ESC : 0;
    }
    bool armed() const { return armed_; }

  private:
    bool armed_ = false;
    bool requested_ = false;
};

}  // namespace platform
