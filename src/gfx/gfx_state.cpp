// The library's single state record and the platform binding.
#include "gfx/gfx_state.h"

#include <utility>

#include "gfx/grx.h"
#include "platform/toolchain_compat.h"

namespace gfx_detail {

// constinit proves the record is ready before any other static initialiser,
// where the toolchain can constant-evaluate a std::string (toolchain_compat.h);
// elsewhere it is built at start-up and nothing reaches it before main().
KELPRA_CONSTINIT_STRING GfxState gfx_state_instance;

void set_error(std::string message) { state().last_error = std::move(message); }

}  // namespace gfx_detail

void gfx_set_platform(platform::Platform* p) {
    auto& s = gfx_detail::state();
    // A notice's deadline is on the old platform's clock, which means nothing to another.
    if (p != s.platform) s.title_notice.clear();
    s.platform = p;
}

platform::Platform* gfx_platform() { return gfx_detail::state().platform; }

const char* gfx_last_error() { return gfx_detail::state().last_error.c_str(); }
