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
    void (*present_observer)(const GrContext* screen) = nullptr;
    bool (*key_hook)(int key) = nullptr;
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
