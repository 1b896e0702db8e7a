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

GfxState& state();
inline GrContext& current_context() { return *state().current; }
void set_error(std::string message);

}  // namespace gfx_detail
