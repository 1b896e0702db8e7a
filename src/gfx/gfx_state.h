// The drawing library's process-wide state: the registered platform, the screen
// context, the current context, the window title and the last error message.
// One instance, reached through gfx_detail::state(); current is never null.
#pragma once

#include <string>

#include "gfx/context.h"
#include "platform/platform.h"

namespace gfx_detail {

struct GfxState {
    platform::Platform* platform = nullptr;
    GrContext screen;
    GrContext* current = &screen;
    std::string title;
    std::string last_error;
};

// Constant-initialised, so it is ready before any other static initialiser runs;
// reached inline because every plot goes through it.
extern GfxState gfx_state_instance;
inline GfxState& state() { return gfx_state_instance; }
inline GrContext& current_context() { return *state().current; }
void set_error(std::string message);

}  // namespace gfx_detail
