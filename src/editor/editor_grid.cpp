#include "editor/editor_grid.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "editor/pen_trace.h"
#include "editor/sample_tables.h"
#include "gfx/cp437.h"
#include "gfx/gr_font.h"
#include "gfx/grx.h"
#include "language/language.h"
#include "screen/box_layout.h"
#include "screen/cp437_table.h"
#include "state/key_codes.h"

namespace {

constexpr int GRID_UNITS_WIDE = 20;
constexpr int GRID_UNITS_HALF_HIGH = 3;
constexpr int STATUS_GAP = 5;
constexpr int64_t PEN_WINDOW_US = 40000;       // the pen advances a column this often while held
constexpr int64_t CLICK_PAUSE_US = 400000;     // and pauses this long after a press
constexpr int EMPTY_POLL_REST_MS = 1;          // between polls that found nothing
constexpr double SAMPLE_OFFSET_LIMIT = 1.0e6;  // far outside any screen

// The texts over the grid: the two prompts and the lead of the status line.
constexpr const char* GRID_TEXTS[EDITOR_PROMPT_COUNT] = {
    N_("DRAW in The GRID, then hit a key, or click right button to end"),
    N_("DRAW in The GRID. x wave drawn, automatic end here. DRAW in The GRID"),
    N_("DRAW IN THE GRID. "),
};
constexpr int STATUS_CELLS = EDITOR_STATUS_CELLS;  // the longest status text, numbers of four digits
// The status line before the first point and after it: the last point, the mouse.
constexpr const char* STATUS_TEXTS[] = {
    N_("Point x= ,y= :Mouse x=%s,y=%s  "),
    N_("Point x=%s,y=%s: Mouse x=%s,y=%s "),
};

int64_t now_us() { return static_cast<int64_t>(gfx_clock_ms()) * 1000; }

void poll(SimulationState& s) { GrMouseGetEventT(GR_M_EVENT, &s.input.mouse_event, 0); }

void write_text(const SimulationState& s, const char* text, int x, int y) {
    GrTextOption opt = s.screen.panel_text;
    opt.bg = s.colours.background;
    GrDrawString(text, static_cast<int>(std::strlen(text)), x, y, &opt);
}

// The samples of a finished tracing: n + 1 values from right to left, in
// profile units (the screen y of a point, measured up from the zero line).
std::vector<double> samples_from_points(const std::vector<double>& points, int n, double mid,
                                        double px_per_unit) {
    std::vector<double> samples(static_cast<size_t>(n) + 1);
    for (int i = 0; i <= n; ++i) samples[i] = (mid - points[n - i]) / px_per_unit;
    return samples;
}

// The status line after its lead text: the last point (its index and height above
// the zero line) and the mouse, in grid coordinates; before the first point only
// the mouse.
std::string status_text(const Pen& pen, int mouse_x, int mouse_y, const EditorGrid& g) {
    const std::string mx = std::to_string(mouse_x - g.xl), my = std::to_string(g.mid - mouse_y);
    std::string text = pen.count == 0
                           ? fill_in(translate(STATUS_TEXTS[0]), {mx, my})
                           : fill_in(translate(STATUS_TEXTS[1]),
                                     {std::to_string(pen.count - 1),
                                      std::to_string(g.mid - static_cast<int>(pen.last_y)), mx, my});
    text = utf8_to_cp437(text);
    // Padded to one length, so that a shorter text clears what a longer one left.
    if (text.size() < static_cast<size_t>(STATUS_CELLS)) text.append(STATUS_CELLS - text.size(), ' ');
    return text;
}

// Keeps a finished tracing of n points as the selected slot's transverse (which
// 0) or longitudinal table, with its drawing buffer and the copy kept for cancel.
void store_tracing(SimulationState& s, int which, std::vector<double> points, int n, double mid) {
    const int k = s.selection.wave;
    const int px = s.area.pixels_per_unit, py = s.area.pixels_per_unit_y;
    points[n] = points[0];  // the period closes on its first point
    if (which == 0) {
        s.profiles.built_samples[k] = samples_from_points(points, n, mid, s.amplitudes.y_mode_factor * py);
        s.profiles.built_slot_flags[k] = 1;
        s.editor.drawn_length = n;
        s.editor.y_saved_samples = s.profiles.built_samples[k];
        s.editor.y_points = std::move(points);
        s.editor.y_buffers_allocated = true;
        switch_slot_to_built(s, k, static_cast<double>(n) / px, ZERO_PROFILE_SLOT);
    } else {
        const int kx = k + SELECTABLE_PROFILES;
        s.profiles.built_samples[kx] = samples_from_points(points, n, mid, s.amplitudes.x_mode_factor * px);
        s.profiles.built_slot_flags[kx] = 1;
        s.editor.x_saved_samples = s.profiles.built_samples[kx];
        s.editor.x_points = std::move(points);
        s.editor.x_buffers_allocated = true;
        s.profiles.partner_index[k] = TABULATED_PARTNER_SLOT;
        s.profiles.built_partner_index[k] = TABULATED_PARTNER_SLOT;
    }
}

}  // namespace

std::string_view editor_prompt(EditorPrompt which) {
    static const Cp437Table<EDITOR_PROMPT_COUNT> table(GRID_TEXTS);
    return table[static_cast<int>(which)];
}

std::span<const char* const> editor_prompt_texts() { return GRID_TEXTS; }

std::span<const char* const> editor_status_texts() { return STATUS_TEXTS; }

int sample_offset_px(double v) {
    if (!(v == v)) return 0;
    return static_cast<int>(std::clamp(v, -SAMPLE_OFFSET_LIMIT, SAMPLE_OFFSET_LIMIT));
}

EditorGrid editor_grid(const SimulationState& s) {
    EditorGrid g;
    g.xl = (s.area.anim_width - GRID_UNITS_WIDE * s.area.pixels_per_unit) / 2;
    g.xr = s.area.anim_width - g.xl;
    g.mid = s.area.anim_height / 2;
    g.top = g.mid - GRID_UNITS_HALF_HIGH * s.area.pixels_per_unit_y;
    g.bottom = g.mid + GRID_UNITS_HALF_HIGH * s.area.pixels_per_unit_y;
    g.status_y = g.bottom + STATUS_GAP;
    return g;
}

void draw_editor_grid(SimulationState& s, int n, bool show_x, bool show_xy) {
    if (!s.screen.anim_buffer) return;
    const EditorGrid g = editor_grid(s);
    const int px = s.area.pixels_per_unit, py = s.area.pixels_per_unit_y;
    GrSetContext(s.screen.anim_buffer);
    GrClearContext(s.colours.background);
    for (int j = -GRID_UNITS_HALF_HIGH; j <= GRID_UNITS_HALF_HIGH; ++j)
        GrHLine(g.xl, g.xr, g.mid + j * py, s.colours.brown);
    if (px > 0)
        for (int x = g.xl; x <= g.xr; x += px) GrVLine(x, g.bottom, g.top, s.colours.brown);
    GrHLine(0, s.area.anim_width - 1, g.mid, s.colours.grey);

    const int k = s.selection.wave;
    if (n > 0 && k >= 0 && k < SELECTABLE_PROFILES) {
        const std::vector<double>& t = s.profiles.built_samples[k];
        const std::vector<double>& u = s.profiles.built_samples[k + SELECTABLE_PROFILES];
        const int nt = std::min(n, static_cast<int>(t.size()) - 1);
        const int nu = std::min(n, static_cast<int>(u.size()) - 1);
        for (int i = 0; i <= nt; ++i)
            GrPlot(g.xl + n - i, g.mid - sample_offset_px(py * t[i] * s.amplitudes.y_mode_factor),
                   s.colours.fg);
        if (show_x) {
            for (int i = 0; i <= nu; ++i)
                GrPlot(g.xl + n - i, g.mid - sample_offset_px(px * u[i] * s.amplitudes.x_mode_factor),
                       s.colours.red);
            // Every point of the string moved sideways by its longitudinal displacement.
            if (show_xy) {
                for (int i = 0; i <= std::min(nt, nu); ++i)
                    GrPlot(g.xl + n - i + sample_offset_px(px * u[i] * s.amplitudes.x_mode_factor),
                           g.mid - sample_offset_px(py * t[i] * s.amplitudes.y_mode_factor),
                           s.colours.orange);
            }
        }
    }
    GrSetContext(nullptr);
    GrBitBlt(nullptr, 0, 0, s.screen.anim_buffer, 0, 0, s.area.anim_width - 1, s.area.anim_height - 1,
             GrWRITE);
}

void offer_editor_boxes(SimulationState& s, int x1, int y1, int x2, int y2, int first, int last) {
    GrMouseSetLimits(x1, y1, x2, y2);
    GrSetContext(nullptr);
    GrBox(x1, y1, x2, y2, s.colours.orange);
    s.editor.first_box = first;
    s.editor.last_box = last;
}

void offer_editor_tools(SimulationState& s) {
    const ScreenPoint at = box_screen_position(s, EDITOR_GROUP_BOX);
    const Box& b = s.panel.box_table[EDITOR_GROUP_BOX];
    offer_editor_boxes(s, at.x + b.w / 2, at.y, at.x + b.w - 2, at.y + b.h - 2, FIRST_EDITOR_TOOL_BOX,
                       LAST_EDITOR_KEY_BOX);
}

bool start_tracing(SimulationState& s, int which) {
    const int k = s.selection.wave;
    if (k < 0 || k >= SELECTABLE_PROFILES || (which == 1 && s.editor.drawn_length <= 0)) return false;
    const EditorGrid g = editor_grid(s);
    const int px = s.area.pixels_per_unit;
    GrSetContext(nullptr);
    const std::string lead(editor_prompt(EditorPrompt::STATUS_LEAD));
    write_text(s, lead.c_str(), g.xl, g.status_y);
    PenTraceState& t = s.loop.trace;
    t = PenTraceState{};
    t.status_x =
        g.xl + GrFontStringWidth(s.screen.panel_text.font, lead.c_str(), static_cast<int>(lead.size()));
    if (which == 0) {
        t.points.assign(static_cast<size_t>(GRID_UNITS_WIDE) * px + 2, 0.0);
        t.end_column = g.xr - 1;
        t.last_mouse_column = t.end_column;
        t.ink = s.colours.fg;
    } else {
        t.points.assign(static_cast<size_t>(s.editor.drawn_length) + 2, 0.0);
        t.end_column = g.xl + s.editor.drawn_length;
        t.last_mouse_column = t.end_column - 1;
        t.ink = s.colours.red;
    }
    GrMouseSetLimits(g.xl, g.top, t.last_mouse_column, g.bottom);
    s.editor.drawing = which + 1;
    // The pen's column is always xl + the count of its points.
    t.pen_column = g.xl;
    t.window_us = PEN_WINDOW_US;
    t.phase = TracePhase::FIRST_POLL;
    return true;
}

bool tracing_polls_next(const SimulationState& s) { return s.loop.trace.phase != TracePhase::BETWEEN; }

namespace {

// The end of a tracing: what it built is stored and the tools offered.
TraceEnd end_tracing(SimulationState& s, bool closed) {
    PenTraceState& t = s.loop.trace;
    const int which = s.editor.drawing - 1;
    s.editor.drawing = 0;
    if (closed) return {TraceResult::TRACE_CLOSED, false};
    // A period of no step would leave the slot unusable: keep what it had. A
    // longitudinal wave must fill its columns: one cut short is not kept either.
    if (t.pen_count == 0 || (which == 1 && t.escape)) return {TraceResult::TRACE_NO_POINT, t.escape};
    store_tracing(s, which, std::move(t.points), t.pen_count, editor_grid(s).mid);
    t.points.clear();
    offer_editor_tools(s);
    return {TraceResult::TRACE_BUILT, t.escape};
}

// The pen's window is over: the pen moves as the mouse says, and the status
// line tells where it is.
void end_window(SimulationState& s) {
    PenTraceState& t = s.loop.trace;
    const GrMouseEvent& ev = s.input.mouse_event;
    const Pen pen{t.pen_column, t.pen_count, t.pen_last_y};
    const PenTrace step = trace_pen(pen, {t.target, ev.y, t.pressed, (ev.buttons & GR_M_LEFT) != 0});
    for (size_t i = 0; i < step.added.size(); ++i) {
        t.points[static_cast<size_t>(pen.count) + i] = step.added[i];
        GrPlot(pen.column + static_cast<int>(i), static_cast<int>(step.added[i]), t.ink);
    }
    t.pen_column = step.pen.column;
    t.pen_count = step.pen.count;
    t.pen_last_y = step.pen.last_y;
    t.window_us = t.pressed ? CLICK_PAUSE_US : PEN_WINDOW_US;
    t.window_open = false;
    write_text(s, status_text(step.pen, ev.x, ev.y, editor_grid(s)).c_str(), t.status_x,
               editor_grid(s).status_y);
}

}  // namespace

bool trace_step(SimulationState& s, TraceEnd& end, int& rest_ms) {
    PenTraceState& t = s.loop.trace;
    const int which = s.editor.drawing - 1;
    rest_ms = 0;
    if (t.phase == TracePhase::FIRST_POLL) {
        poll(s);
        t.phase = TracePhase::BETWEEN;
        return false;
    }
    if (t.phase == TracePhase::BETWEEN) {
        // The window goes on while its time lasts; a new one starts where the
        // pen has columns left.
        if (t.window_open && now_us() - t.window_start_us >= t.window_us) end_window(s);
        if (!t.window_open) {
            if (t.pen_column >= t.end_column) {
                end = end_tracing(s, false);
                return true;
            }
            t.window_open = true;
            t.window_start_us = now_us();
            t.pressed = false;
            t.end_asked = false;
            t.target = t.pen_column;
        }
        if (gfx_close_requested() != 0) {
            end = end_tracing(s, true);
            return true;
        }
        t.phase = TracePhase::POLL;
        return false;
    }
    poll(s);
    t.phase = TracePhase::BETWEEN;
    const GrMouseEvent& ev = s.input.mouse_event;
    t.target = std::min(ev.x, t.last_mouse_column);
    if (ev.flags & GR_M_LEFT_DOWN) {
        t.pressed = true;
        end_window(s);
        return false;
    }
    t.escape = (ev.flags & GR_M_KEYPRESS) && ev.key == KEY_ESC;
    // Only the transverse tracing may end early; the other must fill its columns.
    if ((t.escape && which == 1) || (which == 0 && (ev.flags & (GR_M_KEYPRESS | GR_M_RIGHT_DOWN)))) {
        end = end_tracing(s, false);
        return true;
    }
    if (ev.flags == 0) rest_ms = EMPTY_POLL_REST_MS;
    return false;
}
