// Mouse and keyboard over the registered platform: limits, cursor, and the
// event poll (the screen is shown apart, by gfx_present).
#include <algorithm>
#include <utility>

#include "gfx/gfx_state.h"
#include "gfx/grx.h"

using gfx_detail::state;

namespace {

struct MouseState {
    bool initialised = false;
    bool cursor_shown = false;
    int queue_size = 0;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // limits, inclusive
};

MouseState& mouse() {
    static MouseState m;
    return m;
}

platform::Rgb palette_rgb(GrColor c) { return gfx_palette()[c & GR_COLOR_INDEX_MASK]; }

// A key held back for the program's loop is counted and not reported.
void hold_back(GrMouseEvent& ev) {
    auto& s = state();
    for (int i = 0; i < gfx_detail::GfxState::HELD_KEY_SLOTS; ++i) {
        if (s.held_keys[i] == 0 || s.held_keys[i] != ev.key) continue;
        ++s.held_presses[i];
        ev.flags &= ~GR_M_KEYPRESS;
        ev.key = 0;
        return;
    }
}

}  // namespace

bool GrMouseDetect() { return state().platform != nullptr; }

void GrMouseInitN(int queue_size) {
    mouse().initialised = true;
    mouse().queue_size = std::max(queue_size, 1);
}

void GrMouseUnInit() {
    if (mouse().cursor_shown) GrMouseEraseCursor();
    mouse().initialised = false;
}

bool GrMouseIsInitialised() { return mouse().initialised; }

void GrMouseSetLimits(int x1, int y1, int x2, int y2) {
    const GrContext& screen = state().screen;
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    const int max_x = std::max(screen.width - 1, 0), max_y = std::max(screen.height - 1, 0);
    auto& m = mouse();
    m.x1 = std::clamp(x1, 0, max_x);
    m.y1 = std::clamp(y1, 0, max_y);
    m.x2 = std::clamp(x2, 0, max_x);
    m.y2 = std::clamp(y2, 0, max_y);
    if (auto* p = state().platform) p->set_mouse_limits(m.x1, m.y1, m.x2, m.y2);
}

void GrMouseGetLimits(int* x1, int* y1, int* x2, int* y2) {
    const auto& m = mouse();
    if (x1) *x1 = m.x1;
    if (y1) *y1 = m.y1;
    if (x2) *x2 = m.x2;
    if (y2) *y2 = m.y2;
}

void GrMouseSetCursorMode(int) {}  // one cursor shape: the platform's arrow

void GrMouseSetColors(GrColor fg, GrColor bg) {
    if (auto* p = state().platform) p->set_cursor_colours(palette_rgb(fg), palette_rgb(bg));
}

void GrMouseDisplayCursor() {
    mouse().cursor_shown = true;
    if (auto* p = state().platform) p->show_cursor(true);
}

void GrMouseEraseCursor() {
    mouse().cursor_shown = false;
    if (auto* p = state().platform) p->show_cursor(false);
}

bool GrMouseCursorIsDisplayed() { return mouse().cursor_shown; }

bool GrMouseGetEventT(int mask, GrMouseEvent* ev, long timeout_ms) {
    GrMouseEvent out;
    auto* p = state().platform;
    if (p) {
        gfx_detail::end_due_title_notice();  // every step of the program's loop that polls comes here
        platform::InputEvent in;
        p->poll(in);
        // Waiting is in sleep steps so the headless platform's virtual clock advances too.
        for (long waited = 0; (in.flags & mask) == 0 && waited < timeout_ms; ++waited) {
            p->sleep_ms(1);
            p->poll(in);
        }
        const auto& m = mouse();
        out.flags = in.flags & mask & GR_M_EVENT;
        out.x = std::clamp(in.x, m.x1, m.x2);
        out.y = std::clamp(in.y, m.y1, m.y2);
        out.buttons = in.buttons;
        out.key = (out.flags & GR_M_KEYPRESS) ? in.key : 0;
        out.kbstat = in.kbstat;
        out.dtime = in.dtime;
        if (out.flags & GR_M_KEYPRESS) hold_back(out);
    }
    if (ev) *ev = out;
    return out.flags != 0;
}

void GrSleep(int ms) {
    if (auto* p = state().platform; p && ms > 0) p->sleep_ms(ms);
}
