// Key-box lights, wave boxes and their thumbnails.
#include "screen/box_drawing.h"

#include <algorithm>

#include "gfx/grx.h"
#include "screen/box_position.h"
#include "screen/panel_fonts.h"
#include "screen/pixel_rounding.h"
#include "wave/profiles.h"

namespace {

// Indexed by box number and drawn one character long, so box 10 shows "a". More wave boxes would
// need more characters here.
constexpr char WAVE_BOX_CAPTIONS[] = "0123456789ab";
// Where a wave box writes its marks inside its picture.
constexpr int BUILT_MARK_X = 10;
constexpr int STAR_INSET = 16;

bool valid_box(int i) { return i >= 0 && i < BOX_COUNT; }
bool valid_selectable(int p) { return p >= 0 && p < SELECTABLE_PROFILES; }

// Scales of the thumbnails of one set of boxes (user units, integer as drawn).
struct ThumbScales {
    int a;   // user x of the right end of the curve area
    int sx;  // user units per profile unit, horizontally
    int sy;  // the same vertically
    int v;   // half height of the picture in user units
};

// Fits the widest measured thumbnail into the curve area. With a = 2500 and a thumb_extent of
// 12.5, sx is 200 user units, or 4 pixels, per profile unit. An extent of 0 gives sx = 0, which
// paint_wave_box takes as no curve.
ThumbScales thumb_scales(const SimulationState& state, const Box& b) {
    ThumbScales s{};
    s.a = (b.w - PANEL_CELL_WIDTH - 3) * THUMB_USER_PER_PIXEL;
    s.sx = state.panel.thumb_extent > 0.0 ? trunc_to_pixel(s.a / state.panel.thumb_extent) : 0;
    // Corrects for pixels that are not square: sx = 200 with 40 pixels per unit across and 20 down
    // gives sy = 400. A zero divisor gives 0, which flattens the curve.
    s.sy = state.area.pixels_per_unit_y != 0
               ? (s.sx * state.area.pixels_per_unit) / state.area.pixels_per_unit_y
               : 0;
    s.v = (b.h * THUMB_USER_PER_PIXEL) / 2;
    return s;
}

// The look of one wave box picture.
struct WaveLook {
    GrColor curve;
    GrColor background;
    GrTextOption caption;  // box number
    GrTextOption mark;     // "c", "d" and "*"
    bool captions;
};

// Leftmost sideways position reached over one period: q(-x) * ax + x.
double leftmost_position(const SimulationState& state, int partner, double period) {
    // Starts above the positions expected, so the first sample replaces it.
    double m = 1000.0;
    for (double x = 0.0; x <= period; x += THUMB_SAMPLE_STEP) {
        // Samples the companion at -x because paint_wave_box also runs backwards through the
        // profile; the two must agree for the curve to start at the left edge.
        m = std::min(m, evaluate_profile(state, partner, -x) * state.amplitudes.x_mode_factor + x);
    }
    return m;
}

void draw_wave_marks(const SimulationState& state, int profile, const WaveLook& look) {
    const bool builtin = is_builtin_profile(state, profile);
    if (state.profiles.built_slot_flags[profile]) {
        // "c" means a built slot that now shows its built-in content, "d" one that shows the built
        // content.
        GrDrawString(builtin ? "c" : "d", 1, BUILT_MARK_X, 1, &look.mark);
    }
    // The star marks the content that was in the slot when it was marked.
    if (profile == state.panel.marked_wave &&
        ((builtin && !state.panel.marked_wave_built) || (!builtin && state.panel.marked_wave_built))) {
        // The size comes from box 0 whichever box is drawn, so the star's place relies on the wave
        // boxes being of one size.
        const Box& b0 = state.panel.box_table[0];
        GrDrawString("*", 1, b0.w - STAR_INSET, b0.h - STAR_INSET, &look.mark);
    }
}

// Composes wave box `box` with profile `profile` in box_tile and copies it to the
// screen inside the box's frame.
void paint_wave_box(SimulationState& state, int profile, int box, const ThumbScales& s,
                    const WaveLook& look) {
    const Box& b = state.panel.box_table[box];
    GrSetContext(state.screen.box_tile);
    GrClearContext(look.background);
    if (look.captions) {
        GrDrawString(&WAVE_BOX_CAPTIONS[box], 1, 1, 1, &look.caption);
        draw_wave_marks(state, profile, look);
    }
    // The window is (b.w - 1) * 50 user units wide, 50 per pixel, with x = 0 just right of the
    // caption column. The top is v and the bottom -v, so positive values go up.
    GrSetUserWindow(-(PANEL_CELL_WIDTH + 2) * THUMB_USER_PER_PIXEL, s.v, s.a, -s.v);

    const int saved_slot = state.profiles.built_profile_slot;
    // The slot is shared state, borrowed while this profile and its companion are evaluated. A
    // return added before the restore below would leave it pointing at the wrong profile.
    state.profiles.built_profile_slot = profile;
    const int partner = state.profiles.partner_index[profile];
    const double period = state.profiles.profile_period[profile];
    // Also guards the division by sx in the loop.
    if (s.sx > 0) {
        // Subtracting this moves the leftmost point to x = 0. With a leftmost position of -0.5 and
        // sx = 200, left is -100 and the whole curve shifts 100 units right.
        const int left = trunc_to_pixel(leftmost_position(state, partner, period) * s.sx);
        // t advances one user unit, a fiftieth of a pixel, at a time, so separate points join into
        // a line. A period of 1 at sx = 200 takes t from 0 to 400.
        const double t_max = THUMB_PERIODS * period * s.sx;
        for (int t = 0; t <= t_max; ++t) {
            const double u = -static_cast<double>(t) / s.sx;
            const int y =
                trunc_to_pixel(evaluate_profile(state, profile, u) * state.amplitudes.y_mode_factor * s.sy);
            const int x = trunc_to_pixel(
                evaluate_profile(state, partner, u) * state.amplitudes.x_mode_factor * s.sx + (t - left));
            GrUsrPlot(x, y, look.curve);
        }
    }
    state.profiles.built_profile_slot = saved_slot;

    GrSetContext(nullptr);
    // Starts at pixel 1 in both the tile and the box, so the frame's left and top lines are not
    // overwritten.
    GrBitBlt(nullptr, b.x + 1, b.y + 1, state.screen.box_tile, 1, 1, b.w - 1, b.h - 1, GrWRITE);
}

}  // namespace

void compose_key_tile(SimulationState& state, int i, GrColor fg, GrColor bg, int mode) {
    if (!state.screen.box_tile || !valid_box(i)) return;
    GrSetContext(state.screen.box_tile);
    GrClearContext(bg);
    // A copy, so the colours and font set here do not reach the shared panel_text.
    GrTextOption opt = state.screen.panel_text;
    opt.fg = fg;
    opt.bg = bg;
    const char* caption = state.panel.box_table[i].labels[0].text;
    if (i < S2_GROUP_BOX) {
        // The tile is already cleared to bg here, so the caller still gets a valid blank key.
        if (mode == 0) return;
        opt.font = i >= FIRST_SMALL_KEY_BOX ? panel_font_8x8(state) : panel_font_8x16(state);
        GrDrawString(caption, 2, 2, 1, &opt);
    } else if (i == BOX_KEY_COPY_S1_TO_S2 || i == BOX_KEY_S2) {
        opt.font = panel_font_8x8(state);
        GrDrawString(caption, 1, 1, 1, &opt);
    } else {
        opt.font = panel_font_8x16(state);
        GrDrawString(caption, 2, 2, 1, &opt);
    }
}

void draw_key_box(SimulationState& state, int i, int absx, int absy) {
    state.screen.panel_text.font = panel_font_8x16(state);
    if (!valid_box(i) || i == BOX_KEY_HIDDEN_Z || i == BOX_KEY_HIDDEN_SHIFT_Z || !state.screen.box_tile)
        return;
    const int s = state.panel.box_state[i] ? 1 : 0;
    compose_key_tile(state, i, state.colours.key_fg_by_state[s], state.colours.key_bg_by_state[s],
                     state.selection.graphics_mode);
    // compose_key_tile leaves the tile as the current context, so the screen must be selected
    // again.
    GrSetContext(nullptr);
    // In mode 0 the small keys are composed in the tile but not copied to the screen.
    if (state.selection.graphics_mode == 0 && i >= FIRST_SMALL_KEY_BOX) return;
    const Box& b = state.panel.box_table[i];
    // The tile is copied from its corner to one pixel inside the frame, so a caption at (2, 2) in
    // the tile lands at (3, 3) in the box.
    GrBitBlt(nullptr, absx + 1, absy + 1, state.screen.box_tile, 0, 0, b.w - 2, b.h - 2, GrWRITE);
}

namespace {

// Box i in the look of its box_state; a hidden box's light is flipped on screen.
void draw_toggled_box(SimulationState& state, int i) {
    if (!state.screen.box_tile) return;
    const ScreenPoint at = box_screen_position(state, i);
    GrSetContext(state.screen.box_tile);
    // Only the hidden branch uses this green fill; the other two clear the tile again with their
    // own background.
    GrClearContext(state.colours.green);
    GrSetContext(nullptr);
    const Box& b = state.panel.box_table[i];
    if (PANEL_BOXES[i].hidden) {
        // XOR with one solid colour undoes itself, so a second call restores the pixels beneath.
        // This holds only if nothing else has redrawn them in between.
        GrBitBlt(nullptr, at.x + 1, at.y + 1, state.screen.box_tile, 1, 1, b.w - 1, b.h - 1, GrXOR);
    } else if (i < WAVE_BOX_COUNT) {
        // A wave box always pictures the profile of its own key in the current set.
        draw_wave_box(state, state.selection.wave_set_offset + i, i);
    } else {
        draw_key_box(state, i, at.x, at.y);
    }
}

// Keeps a mark non-zero after an even number of flips, when the parity bit is back to 0.
constexpr uint8_t BOX_MARKED = 2;
constexpr uint8_t BOX_ODD_TOGGLES = 1;

}  // namespace

void toggle_box(SimulationState& state, int i) {
    if (!valid_box(i)) return;
    // The light follows the setting even when there is no panel to draw it on.
    state.panel.box_state[i] = state.panel.box_state[i] == 0 ? 1 : 0;
    // Comes after the flip, because the drawing reads its look from box_state.
    draw_toggled_box(state, i);
}

void mark_box(SimulationState& state, int i) {
    if (!valid_box(i)) return;
    state.panel.box_state[i] = state.panel.box_state[i] == 0 ? 1 : 0;
    uint8_t& m = state.loop.boxes_to_draw[i];
    // Successive flips take the mark from 0 to 3, then 2, then 3 again. It returns to 0 only when
    // draw_marked_boxes clears it.
    m = static_cast<uint8_t>((m ^ BOX_ODD_TOGGLES) | BOX_MARKED);
}

void draw_marked_boxes(SimulationState& state) { draw_marked_boxes(state, state.loop.boxes_to_draw); }

void draw_marked_boxes(SimulationState& state, std::array<uint8_t, BOX_COUNT>& marks) {
    // Boxes are drawn in order of their number, not in the order they were marked.
    for (int i = 0; i < BOX_COUNT; ++i) {
        const uint8_t m = marks[i];
        if (m == 0) continue;
        marks[i] = 0;
        // Two XORs of a hidden box's light cancel; any other box is drawn from its state.
        if (!PANEL_BOXES[i].hidden || (m & BOX_ODD_TOGGLES) != 0) draw_toggled_box(state, i);
    }
}

// Does not measure: it relies on the thumb_extent left by the last measure_wave_thumbnails. While
// that is 0, the box gets its background and marks but no curve.
void draw_wave_box(SimulationState& state, int profile, int box) {
    if (box < 0 || box >= WAVE_BOX_COUNT || !valid_selectable(profile) || !state.screen.box_tile) return;
    const int s = state.panel.box_state[box] ? 1 : 0;
    WaveLook look{};
    look.curve = state.colours.wave_fg_by_state[s];
    look.background = state.colours.wave_bg_by_state[s];
    look.caption = state.screen.panel_text;
    look.caption.font = panel_font_8x16(state);
    look.caption.fg = look.curve;
    look.caption.bg = look.background;
    look.mark = state.screen.mark_text;
    look.mark.fg = look.curve;
    look.mark.bg = look.background;
    look.captions = state.selection.graphics_mode != 0;
    paint_wave_box(state, profile, box, thumb_scales(state, state.panel.box_table[box]), look);
}

void measure_wave_thumbnails(SimulationState& state, int first, int last) {
    // Clamping keeps the table reads in range. If no profile is left, thumb_extent stays 0 and no
    // curves are drawn.
    first = std::max(first, 0);
    last = std::min(last, SELECTABLE_PROFILES - 1);
    const int saved_slot = state.profiles.built_profile_slot;
    state.panel.thumb_extent = 0.0;
    for (int p = first; p <= last; ++p) {
        const double period = state.profiles.profile_period[p];
        const int partner = state.profiles.partner_index[p];
        // Set for the same reason as in paint_wave_box, and put back after the loop.
        state.profiles.built_profile_slot = p;
        double m = 1000.0;
        double big = -1000.0;
        for (double x = 0.0; x <= period; x += THUMB_SAMPLE_STEP) {
            const double v = evaluate_profile(state, partner, -x) * state.amplitudes.x_mode_factor + x;
            m = std::min(m, v);
            big = std::max(big, v);
        }
        // One period is sampled and the others are the same shape moved right by a period each.
        // With period 1, m = -0.2 and big = 1.1, two periods span 1 + 1.1 + 0.2 = 2.3.
        const double extent = (THUMB_PERIODS - 1.0) * period + big - m;
        if (extent > state.panel.thumb_extent) state.panel.thumb_extent = extent;
    }
    state.profiles.built_profile_slot = saved_slot;
}

void draw_wave_thumbnails(SimulationState& state, int first, int last, int first_box, int captions) {
    if (!state.screen.box_tile || first_box < 0 || first_box >= WAVE_BOX_COUNT) return;
    // Must come before thumb_scales, which divides by the extent measured here.
    measure_wave_thumbnails(state, first, last);
    // One set of scales, taken from the first box, serves the whole row, so the waves can be
    // compared by size.
    const ThumbScales scales = thumb_scales(state, state.panel.box_table[first_box]);
    WaveLook look{};
    look.curve = state.colours.grey;
    look.background = state.colours.dark_green;
    look.caption = state.screen.panel_text;
    look.caption.font = panel_font_8x16(state);
    look.caption.bg = state.colours.dark_green;
    look.mark = state.screen.mark_text;
    look.captions = captions != 0;
    for (int p = std::max(first, 0); p <= last && valid_selectable(p); ++p) {
        // Counted from the unclamped first, so each profile keeps its place: with first = 12 and
        // first_box = 0, profile 14 goes to box 2.
        const int box = first_box + (p - first);
        if (box >= WAVE_BOX_COUNT) break;
        paint_wave_box(state, p, box, scales, look);
    }
}
