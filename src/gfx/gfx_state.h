// The drawing library's process-wide state: the registered platform, the screen
// context, the current context, the window title with its notice, and the last
// error message. One instance, reached through gfx_detail::state(); current is
// never null. The platform shows title, or "title — notice" while a notice is on.
#pragma once

#include <cstdint>
#include <string>

#include "gfx/context.h"
#include "platform/platform.h"

namespace gfx_detail {

struct GfxState {
    platform::Platform* platform = nullptr;
    GrContext screen;
    GrContext* current = &screen;
    std::string title;                   // the program's own, as GrSetWindowTitle last set it
    std::string title_notice;            // "" when none is on
    uint64_t title_notice_until_ms = 0;  // on the platform's clock
    std::string last_error;
    // Keys a poll holds back for the program's loop, and their presses since it last asked.
    static constexpr int HELD_KEY_SLOTS = 4;
    int held_keys[HELD_KEY_SLOTS] = {};
    int held_presses[HELD_KEY_SLOTS] = {};
};

// Constant-initialised, so it is ready before any other static initialiser runs;
// reached inline because every plot goes through it.
extern GfxState gfx_state_instance;
inline GfxState& state() { return gfx_state_instance; }
inline GrContext& current_context() { return *state().current; }
void set_error(std::string message);

// The title the platform is to show now: the program's own, and the notice while it is on.
std::string shown_title();
// Ends a notice whose time is up, giving the platform its plain title again.
void end_due_title_notice();

}  // namespace gfx_detail
