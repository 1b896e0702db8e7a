// The screen context and its window: mode setting, title, presenting.
#include <algorithm>
#include <chrono>
#include <string>

#include "gfx/gfx_state.h"
#include "gfx/grx.h"

using gfx_detail::state;

namespace {

constexpr const char* NOTICE_SEPARATOR = " — ";

// Does nothing until GrSetMode has given the screen a width. A title set before that stays in the
// state, and GrSetMode hands it to set_window.
void show_title() {
    auto& s = state();
    if (s.platform && s.screen.width > 0) s.platform->set_title(gfx_detail::shown_title());
}

}  // namespace

namespace gfx_detail {

std::string shown_title() {
    const auto& s = state();
    return s.title_notice.empty() ? s.title : s.title + NOTICE_SEPARATOR + s.title_notice;
}

// No timer runs for a notice: it ends at the first call made at or after its deadline. One shown
// at 1000 ms for 500 ms survives a call at 1499 and goes at 1500.
void end_due_title_notice() {
    auto& s = state();
    if (s.title_notice.empty() || gfx_clock_ms() < s.title_notice_until_ms) return;
    s.title_notice.clear();
    show_title();
}

}  // namespace gfx_detail

bool GrSetMode(int w, int h, int bpp) {
    auto& s = state();
    if (bpp != 8) {
        gfx_detail::set_error("kelpra: graphics mode " + std::to_string(w) + "x" + std::to_string(h) + "x" +
                              std::to_string(bpp) + ": only 8 bits per pixel are supported");
        return false;
    }
    if (w < 1 || h < 1 || w > gfx_detail::MAX_CONTEXT_SIDE || h > gfx_detail::MAX_CONTEXT_SIDE) {
        gfx_detail::set_error("kelpra: graphics mode " + std::to_string(w) + "x" + std::to_string(h) +
                              ": invalid size");
        return false;
    }
    // Fonts and window come before any change to the screen context, so a failure in either leaves
    // the old picture and current context in place.
    if (!gfx_load_fonts()) return false;  // message already set
    // With no platform the window is skipped and the mode is still set, with drawing going to
    // memory only.
    if (s.platform && !s.platform->set_window(w, h, gfx_detail::shown_title())) {
        gfx_detail::set_error("kelpra: cannot open a " + std::to_string(w) + "x" + std::to_string(h) +
                              " window: " + s.platform->error());
        return false;
    }
    gfx_detail::context_resize(s.screen, w, h);
    s.current = &s.screen;
    GrMouseSetLimits(0, 0, w - 1, h - 1);
    s.last_error.clear();
    return true;
}

void GrSetWindowTitle(const char* title) {
    auto& s = state();
    s.title = title ? title : "";
    show_title();  // a notice on view stays on after the new title
}

void gfx_show_title_notice(const char* notice, int duration_ms) {
    auto& s = state();
    // A null notice or a duration of zero or less stores an empty one, so show_title puts the bare
    // title back at once.
    s.title_notice = notice != nullptr && duration_ms > 0 ? notice : "";
    s.title_notice_until_ms = gfx_clock_ms() + static_cast<uint64_t>(std::max(duration_ms, 0));
    show_title();
}

void gfx_present() {
    auto& s = state();
    if (!s.platform || s.screen.pixels.empty()) return;
    s.platform->present(s.screen.pixels.data(), s.screen.width, s.screen.height, s.screen.width,
                        gfx_palette());
}

void gfx_begin_step() {
    if (auto* p = state().platform) p->begin_step();
}

// A slot holding 0 is free. Slots fill from the front, so meeting a free one before the key means
// the key is not held yet; when all are taken, the call changes nothing.
void gfx_hold_back_key(int key) {
    auto& s = state();
    for (int& held : s.held_keys) {
        if (held == key) return;
        if (held == 0) {
            held = key;
            return;
        }
    }
}

// Reading resets the count, so presses are handed out once, while the key keeps its slot. Key 0 is
// refused because it would match a free slot.
int gfx_take_held_back_presses(int key) {
    auto& s = state();
    for (int i = 0; i < gfx_detail::GfxState::HELD_KEY_SLOTS; ++i) {
        if (key == 0 || s.held_keys[i] != key) continue;
        const int presses = s.held_presses[i];
        s.held_presses[i] = 0;
        return presses;
    }
    return 0;
}

int gfx_close_requested() {
    // Also checked while the window is hidden, when nothing polls, since a
    // task bar still shows the title.
    gfx_detail::end_due_title_notice();
    auto* p = state().platform;
    return p ? p->close_requested() : 0;
}

// Without a platform the time comes from the steady clock, which may start from another origin, so
// compare only times taken from the same source.
uint64_t gfx_clock_ms() {
    if (auto* p = state().platform) return p->clock_ms();
    using namespace std::chrono;
    return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

int64_t gfx_clock_us() {
    if (auto* p = state().platform) return p->clock_us();
    using namespace std::chrono;
    return static_cast<int64_t>(duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count());
}
