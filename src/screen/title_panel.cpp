// The title panel and the show captions of graphics modes 3 and 4.
#include "screen/title_panel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "gfx/grx.h"
#include "screen/cp437_table.h"
#include "screen/panel_fonts.h"
#include "screen/pixel_rounding.h"
#include "state/mode_table.h"
#include "wave/profiles.h"

namespace {

// Draws the title panel and the caption lines at the right of the screen in the large graphics
// modes. compute_title_panel_geometry places the panel from the box table and must run before
// draw_title_panel, which composes frame, texts and graph in an off-screen image, copies it to the
// screen in one step and then writes the angle line there directly. Titles and show captions come
// from CP437 tables built on first use. The mark functions just set flags in state.loop for the
// later draw step.
constexpr int FIRST_LARGE_MODE = 3;
constexpr int SHOW_COMPRESSION = 3;
// The show captions stand right of the modes group, the title panel right of the
// components group.
constexpr int CAPTION_BOX = MODES_GROUP_BOX;
constexpr int TITLE_BOX = COMPONENTS_GROUP_BOX;
// At a panel width of 300 one unit is 20 pixels, so neighbouring points lie half a pixel apart and
// skip no column.
constexpr double GRAPH_STEP = 0.025;  // profile units between plotted points
constexpr double GRAPH_UNITS = 15.0;  // the graph spans this many length units
constexpr double PLANE_ARROW_UNITS = 3.0;
constexpr int ANGLE_GREY_LEVEL = 200;

// The title panel's texts: a title by show, the plane wave's, the notice.
enum TitleText : int {
    LINE_WAVE,
    CENTRAL_ON_LINE,
    CENTRAL_WAVE,
    PLANE_WAVE,
    AUTOMATIC_SHOW,
    TITLE_TEXT_COUNT
};
constexpr const char* TITLE_TEXTS[TITLE_TEXT_COUNT] = {
    N_("Line wave"), N_("Cental w. on line"), N_("Central wave"), N_("Plane wave"), N_("Automatic show"),
};
// Indexed by the zero-based show_type; shows 3/7 to 7/7 share one title.
constexpr TitleText TITLES_BY_SHOW[SHOW_COUNT] = {
    LINE_WAVE, CENTRAL_ON_LINE, CENTRAL_WAVE, CENTRAL_WAVE, CENTRAL_WAVE, CENTRAL_WAVE, CENTRAL_WAVE,
};

const Cp437Table<TITLE_TEXT_COUNT>& title_table() {
    static const Cp437Table<TITLE_TEXT_COUNT> table(TITLE_TEXTS);
    return table;
}

const Cp437Table<SHOW_COUNT * SHOW_CAPTION_LINES>& caption_table() {
    static const Cp437Table<SHOW_COUNT * SHOW_CAPTION_LINES> table(&SHOW_CAPTIONS[0][0]);
    return table;
}

bool valid_mode(int mode) { return mode >= 0 && mode < GRAPHICS_MODE_COUNT; }

// Rounds half away from zero.
int round_half_away(double d) { return trunc_to_pixel(d > 0.0 ? d + 0.5 : d - 0.5); }

// Plots up to three curves of the profile at -t: the wave's own component y, the partner profile's
// x when it has a partner, and a grey curve combining them. selection.wave must already be a valid
// slot; draw_title_panel checks it before calling.
void plot_profile_graph(const SimulationState& s, double k, double ax, double ay, double mid, double sc,
                        double step, double tmax) {
    const int wave = s.selection.wave;
    const int partner = s.profiles.partner_index[wave];
    const bool longitudinal = partner != ZERO_PROFILE_SLOT;
    const GrColor transverse_colour = longitudinal ? s.colours.dark_blue : s.colours.grey;
    for (double t = 0.0; t < tmax; t += GRAPH_STEP) {
        const double y = evaluate_profile(s, wave, -t) * k * ay;
        const double x = evaluate_profile(s, partner, -t) * k * ax;
        // The 3 is the column of the vertical axis, so t = 0 falls on it.
        const int px = trunc_to_pixel(t * step) + 3;
        const int py = trunc_to_pixel(mid - sc * y);
        GrPlot(px, py, transverse_colour);
        if (longitudinal) GrPlot(px, trunc_to_pixel(mid - sc * x), s.colours.brown);
        if (s.selection.show_type < SHOW_COMPRESSION) {
            // Shows 1/7 to 3/7 move the point sideways by x: with t = 1, x = 0.2 and step = 20 it
            // goes from column 23 to 27.
            if (longitudinal) GrPlot(trunc_to_pixel((t + x) * step) + 3, py, s.colours.grey);
        } else {
            // From show 4/7 on, x adds to the height instead: y = 0.5 and x = 0.2 with sc = 10 and
            // mid = 40 give row 33.
            GrPlot(px, trunc_to_pixel(mid - (y + x) * sc), s.colours.grey);
        }
    }
}

// The radial profile of the compression wave; t starts off the centre so that it
// is never 0.
void plot_compression_profile(const SimulationState& s, double mid, double sc, double step, double tmax) {
    const double kk = s.compression.k;
    const double a = s.compression.amplitude;
    for (double t = s.area.centre_epsilon; t < tmax; t += GRAPH_STEP) {
        const int px = trunc_to_pixel(t * step) + 3;
        // Three times the negative slope of sin(kk * t) / t. Near the centre it tends to kk cubed
        // times t, so the curve starts close to the axis.
        const double radial = 3.0 * (std::sin(kk * t) / t - kk * std::cos(kk * t)) / t;
        GrPlot(px, trunc_to_pixel(mid - radial * a * sc), s.colours.grey);
    }
}

}  // namespace

std::string_view show_caption(int show_type, int line) {
    if (show_type < 0 || show_type >= SHOW_COUNT || line < 0 || line >= SHOW_CAPTION_LINES) return {};
    return caption_table()[show_type * SHOW_CAPTION_LINES + line];
}

std::string_view title_panel_title(int show_type, bool plane_wave) {
    if (plane_wave) return title_table()[PLANE_WAVE];
    // A show outside the table gets the last show's title, where show_caption gives an empty text.
    if (show_type < 0 || show_type >= SHOW_COUNT) return title_table()[TITLES_BY_SHOW[SHOW_COUNT - 1]];
    return title_table()[TITLES_BY_SHOW[show_type]];
}

std::string_view title_panel_notice() { return title_table()[AUTOMATIC_SHOW]; }

std::span<const char* const> title_panel_texts() { return TITLE_TEXTS; }

void compute_title_panel_geometry(SimulationState& state, int mode) {
    if (mode < FIRST_LARGE_MODE || !valid_mode(mode)) return;
    const Box& b = state.panel.box_table[TITLE_BOX];
    state.panel.title_x = b.x + b.w + 2;
    state.panel.title_y = b.y;
    state.panel.title_width = MODE_TABLE[mode].width - state.panel.title_x;
    // With box 20 ending at 898 on a screen 1024 wide, title_x is 900 and the width 124, of which
    // mode 3 keeps 62.
    if (mode == 3) state.panel.title_width /= 2;
    state.panel.title_height = 2 * b.h + 3;
}

void draw_title_panel(SimulationState& state, int mode) {
    if (mode < FIRST_LARGE_MODE || !valid_mode(mode) || !state.screen.title_panel_image) return;
    const SimulationState& s = state;
    const double w = s.panel.title_width;
    const double h = s.panel.title_height;
    const int wi = trunc_to_pixel(w);
    const int hi = trunc_to_pixel(h);

    // 1, 2. amplitudes and scales
    const bool plane = s.plane.on;
    const double k = plane ? 3.0 : 1.0;
    const double ax = plane ? s.amplitudes.x_plane : s.amplitudes.x_central;
    const double ay = plane ? s.amplitudes.y_plane : s.amplitudes.y_central;
    const double mid = h * 0.5;
    // One unit is an eighth of the height, so scaled values up to 4 either way stay inside the
    // panel.
    const double sc = h * 0.125;
    const double step = w / GRAPH_UNITS;
    // Ends the curve at the right edge: w = 300 gives step 20 and tmax 14.85, and 14.85 * 20 + 3 =
    // 300. A zero width gives tmax 0, which avoids the division and plots no profile points.
    const double tmax = step > 0.0 ? (w - 3.0) / step : 0.0;

    // 3..5. frame, title, notice
    GrSetContext(state.screen.title_panel_image);
    GrClearContext(s.colours.dark_green);
    GrBox(0, 0, wi - 1, hi - 1, s.colours.brownish);
    // A copy, so the red set for the notice does not stay in title_text.
    GrTextOption title = s.screen.title_text;
    const std::string_view text = title_panel_title(s.selection.show_type, s.plane.on);
    GrDrawString(text.data(), static_cast<int>(text.size()), 5, 2, &title);
    if (s.demo.enabled) {
        title.fg = s.colours.red;
        const std::string_view notice = title_panel_notice();
        GrDrawString(notice.data(), static_cast<int>(notice.size()), 5, hi - 10, &title);
    }

    // 6. axes
    GrHLine(3, wi - 3, trunc_to_pixel(mid), s.colours.grey);
    GrVLine(3, 3, hi - 3, s.colours.grey);

    // 7, 8. the profile, or the compression wave's radial profile
    const bool compression = s.selection.show_type == SHOW_COMPRESSION && !plane;
    // A wave outside the selectable slots leaves the axes without a profile; the compression curve
    // does not depend on the wave and is drawn regardless.
    if (s.selection.wave >= 0 && s.selection.wave < SELECTABLE_PROFILES) {
        if (!compression) plot_profile_graph(s, k, ax, ay, mid, sc, step, tmax);
    }
    if (compression) plot_compression_profile(s, mid, sc, step, tmax);

    // 9. direction of the plane wave, three units long
    if (plane) {
        // At step 20, angle 0 runs 60 pixels to the right from column 4. The sine is subtracted
        // because rows grow downwards, so 90 degrees points up.
        GrLine(4, trunc_to_pixel(mid), trunc_to_pixel(std::cos(s.plane.angle) * PLANE_ARROW_UNITS * step) + 4,
               trunc_to_pixel(mid - std::sin(s.plane.angle) * PLANE_ARROW_UNITS * step), s.colours.red);
    }

    // 10. onto the screen beside box 20
    GrSetContext(nullptr);
    GrBitBlt(nullptr, trunc_to_pixel(s.panel.title_x), trunc_to_pixel(s.panel.title_y),
             state.screen.title_panel_image, 0, 0, wi - 1, hi - 1, GrWRITE);

    // 11, 12. the line under the panel: the plane wave's angle, else blank
    const Box& b20 = s.panel.box_table[TITLE_BOX];
    const int x1 = b20.x + b20.w + 2;
    const int y1 = hi + b20.y + 1;
    // Cleared even with the plane wave off, so an angle written earlier disappears. The clip box
    // confines the clear to this strip and has to be reset before anything else is drawn.
    GrSetClipBox(x1, y1, wi + x1, y1 + SMALL_CELL_HEIGHT + 2);
    GrClearClipBox(s.colours.navy);
    GrResetClipBox();
    if (plane) {
        const int degrees = round_half_away(s.plane.angle * 180.0 / std::numbers::pi);
        char buf[24];
        // 0xF8 is the degree sign in CP437. A 32-bit int takes at most 11 characters, so the text
        // fits in buf.
        const int n = std::snprintf(buf, sizeof buf, "%d\xF8", degrees);
        state.screen.angle_text.fg = s.colours.grey_palette[ANGLE_GREY_LEVEL];
        GrDrawString(buf, n, x1, y1, &state.screen.angle_text);
    }
}

void draw_show_captions(SimulationState& state, int mode) {
    if (mode < FIRST_LARGE_MODE || !valid_mode(mode)) return;
    const Box& b = state.panel.box_table[CAPTION_BOX];
    const int x = b.x + b.w + 2;
    int y = b.y + 1;
    const int h = SMALL_CELL_HEIGHT;
    GrSetContext(nullptr);
    // With h = 8 the lines start at b.y + 1, 10, 19 and 28, and the last one ends at b.y + 35, the
    // bottom row given here.
    GrSetClipBox(x, y, MODE_TABLE[mode].width, b.y + 3 + 4 * h);
    GrClearClipBox(state.colours.navy);
    GrResetClipBox();
    // A lesson's step shows its own lines in their place.
    if (state.demo.lesson_playing && !state.demo.lesson_caption.empty()) {
        // Further lesson lines are dropped, as the cleared area has room for four.
        const int lines = std::min(static_cast<int>(state.demo.lesson_caption.size()), SHOW_CAPTION_LINES);
        for (int line = 0; line < lines; ++line) {
            const std::string& text = state.demo.lesson_caption[line];
            GrDrawString(text.data(), static_cast<int>(text.size()), x, y, &state.screen.show_caption_text);
            y += h + 1;
        }
        return;
    }
    // The area is already cleared, so an unknown show leaves it blank.
    if (state.selection.show_type < 0 || state.selection.show_type >= SHOW_COUNT) return;
    for (int line = 0; line < SHOW_CAPTION_LINES; ++line) {
        const std::string_view text = show_caption(state.selection.show_type, line);
        GrDrawString(text.data(), static_cast<int>(text.size()), x, y, &state.screen.show_caption_text);
        y += h + 1;
    }
}

// A flag, so several marks before the draw step lead to one drawing.
void mark_title_panel(SimulationState& state) { state.loop.title_panel_to_draw = true; }

void mark_show_captions(SimulationState& state) { state.loop.show_captions_to_draw = true; }
