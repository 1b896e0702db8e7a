// The library's single state record and the platform binding.
#include "gfx/gfx_state.h"

#include <utility>

#include "gfx/grx.h"

namespace gfx_detail {

constinit GfxState gfx_state_instance;

void set_error(std::string message) { state().last_error = std::move(message); }

}  // namespace gfx_detail

void gfx_set_platform(platform::Platform* p) { gfx_detail::state().platform = p; }

platform::Platform* gfx_platform() { return gfx_detail::state().platform; }

const char* gfx_last_error() { return gfx_detail::state().last_error.c_str(); }
