// The library's single state record and the platform binding.
#include "gfx/gfx_state.h"

#include <utility>

#include "gfx/grx.h"

namespace gfx_detail {

// constinit proves the record is ready before any other static initialiser. Clang
// with libstdc++ 12 cannot constant-evaluate std::string's default constructor
// (it writes a union member with none active), so there the record is built at
// start-up like any other global; nothing reaches it before main().
#if defined(__clang__) && defined(_GLIBCXX_RELEASE) && _GLIBCXX_RELEASE < 13
GfxState gfx_state_instance;
#else
constinit GfxState gfx_state_instance;
#endif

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
