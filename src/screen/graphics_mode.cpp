#include "screen/graphics_mode.h"

#include <cstring>
#include <string>

#include "gfx/grx.h"
#include "screen/box_drawing.h"
#include "screen/box_layout.h"
#include "screen/cp437_table.h"
#include "screen/distance_captions.h"
#include "screen/help_text.h"
#include "screen/marked_parts.h"
#include "screen/panel_fonts.h"
#include "screen/readouts.h"
#include "screen/title_panel.h"
#include "state/area_defaults.h"
#include "state/mode_table.h"
#include "state/moving_system.h"
#include "state/state_ref.h"
#include "wave/compression_sphere.h"
#include "wave/select_wave.h"

namespace {

constexpr int MOUSE_QUEUE_SIZE = 512;
constexpr int MOUSE_TOP_MARGIN = 12;  // the pointer stays this far below the animation

struct NamedColour {
    StateRef<GrColor> field;
    int r, g, b;
};

// Allocated in this order after the table is reset.
// clang-format off
constexpr NamedColour NAMED_COLOURS[] = {
    {STATE_REF(GrColor, s.colours.black), 0, 0, 0},
    {STATE_REF(GrColor, s.colours.dark_blue), 0, 0, 140},
    {STATE_REF(GrColor, s.colours.fg), 255, 255, 255},
    {STATE_REF(GrColor, s.colours.red), 255, 0, 0},
    {STATE_REF(GrColor, s.colours.orange), 255, 200, 0},
    {STATE_REF(GrColor, s.colours.white2), 255, 255, 255},
    {STATE_REF(GrColor, s.colours.brownish), 120, 100, 100},
    {STATE_REF(GrColor, s.colours.teal), 0, 150, 150},
    {STATE_REF(GrColor, s.colours.dark_green), 0, 50, 20},
    {STATE_REF(GrColor, s.colours.grey), 128, 128, 128},
    {STATE_REF(GrColor, s.colours.brown), 140, 100, 40},
    {STATE_REF(GrColor, s.colours.green), 0, 255, 0},
    {STATE_REF(GrColor, s.colours.navy), 0, 0, 60},
};
// clang-format on

// The line under the animation: mode 0's, and the others' (short enough to end
// before the red-point distance captions, which share its row).
constexpr const char* CREDIT_TEXTS[2] = {
    N_("Use keys in this mode. F4 standard mode."),
    N_("Waves and relativity: KELPRA 7.2.4b"),
};

std::string_view credit_text(int mode) {
    static const Cp437Table<2> table(CREDIT_TEXTS);
    return table[mode == 0 ? 0 : 1];
}

void allocate_colours(SimulationState& s) {
    GrResetColors();
    for (const NamedColour& c : NAMED_COLOURS) c.field(s) = GrAllocColor(c.r, c.g, c.b);
    s.colours.background = s.colours.dark_blue;
    s.colours.moving = s.colours.fg;
    s.colours.saved_fg = s.colours.saved_moving = s.colours.fg;
    s.colours.key_fg_by_state[0] = s.colours.grey;
    s.colours.key_fg_by_state[1] = s.colours.green;
    s.colours.key_bg_by_state[0] = s.colours.dark_blue;
    s.colours.key_bg_by_state[1] = s.colours.grey;
    s.colours.wave_fg_by_state[0] = s.colours.grey;
    s.colours.wave_fg_by_state[1] = s.colours.green;
    s.colours.wave_bg_by_state[0] = s.colours.dark_green;
    s.colours.wave_bg_by_state[1] = s.colours.brownish;
}

// A grey ramp around the middle that saturates to black and white when the
// colour table runs short.
void fill_grey_palette(SimulationState& s) {
    for (int i = 0; i <= 126; ++i) s.colours.grey_palette[i] = s.colours.black;
    for (int i = 129; i <= 255; ++i) s.colours.grey_palette[i] = s.colours.white2;
    int n = (GrNumFreeColors()) / 2 + 1;
    if (n > 127) n = 127;
    for (int k = 0; k < n; ++k) {
        s.colours.grey_palette[128 + k] = GrAllocColor(128 + k, 128 + k, 128 + k);
        s.colours.grey_palette[128 - k] = GrAllocColor(128 - k, 128 - k, 128 - k);
    }
}

void destroy_contexts(SimulationState& s) {
    GrContext** contexts[] = {&s.screen.anim_buffer,        &s.screen.box_tile,
                              &s.screen.s2_group_image,     &s.screen.s2_group_backup,
                              &s.screen.editor_group_image, &s.screen.editor_group_backup,
                              &s.screen.title_panel_image};
    for (GrContext** ctx : contexts) {
        GrDestroyContext(*ctx);
        *ctx = nullptr;
    }
}

void set_axes(SimulationState& s) {
    set_default_axes(s);
    s.s0.axis_y = s.area.axis_y_s0_default;
    s.s1.axis_y = s.area.axis_y_s1_default;
    s.motion.observer_follows_s1 = false;
}

void light_state_boxes(SimulationState& s, int mode) {
    toggle_box(s, s.timing.step == 0.0 ? BOX_KEY_FREEZE : BOX_KEY_RUN);
    toggle_box(s, BOX_KEY_F1 + mode);
    if (mode == 0) return;
    // Lit whenever their text is hidden, clocks or not: the u and h commands flip
    // setting and light together, so a light left dark here would stay inverted.
    if (!s.clocks.units_visible) toggle_box(s, BOX_KEY_UNITS);
    if (!s.clocks.times_visible) toggle_box(s, BOX_KEY_CLOCKS);
    if (s.s0.visible) toggle_box(s, BOX_KEY_S0);
    if (s.s1.visible) toggle_box(s, BOX_KEY_S1);
    if (s.plane.on) toggle_box(s, BOX_KEY_PLANE_WAVE);
}

void place_distance_captions(SimulationState& s, int mode) {
    const int bw = MODE_TABLE[mode].box_width;
    const int y = s.area.anim_height + 2;
    s.screen.dist_caption[SYSTEM_S1] = {bw / 2 + bw * 3, y};
    s.screen.dist_caption[SYSTEM_S2] = {bw / 3 + bw * 6, y};
    // Each value is written two pixels after the end of its caption.
    auto value_at = [&s, y](ScreenPoint caption, DistanceCaption which) {
        const char* text = distance_caption(which);
        const int width =
            GrFontStringWidth(s.screen.distance_caption_text.font, text, static_cast<int>(std::strlen(text)));
        return ScreenPoint{caption.x + 2 + width, y};
    };
    s.screen.dist_value[SYSTEM_S1] = value_at(s.screen.dist_caption[SYSTEM_S1], DistanceCaption::S0_S1);
    s.screen.dist_value[SYSTEM_S2] = value_at(s.screen.dist_caption[SYSTEM_S2], DistanceCaption::S0_S2);
    if (mode == 0 || s.clocks.count == 0) return;
    draw_distance_caption(s, DistanceCaption::S0_S1);
    if (s.motion.third_system_on) draw_distance_caption(s, DistanceCaption::S0_S2);
}

GrTextOption text_option(const GrFont* font, GrColor fg, GrColor bg, GrTextDirection dir, GrVAlign valign) {
    GrTextOption o;
    o.font = font;
    o.fg = fg;
    o.bg = bg;
    o.direction = dir;
    o.x_align = GR_ALIGN_LEFT;
    o.y_align = valign;
    return o;
}

}  // namespace

void release_screen(SimulationState& s) {
    destroy_contexts(s);
    GrUnloadFont(s.screen.big_font);
    s.screen.big_font = nullptr;
    s.screen.exit_prompt_text.font = nullptr;
}

const char* credit_line_for_mode(int mode) { return credit_text(mode).data(); }

std::span<const char* const> credit_line_texts() { return CREDIT_TEXTS; }

void build_fonts(SimulationState& s) {
    // Every character of the big font is built, not only the letters: the exit
    // prompt "Exit ? (y/n)" needs the blank, "?", "(", "/" and ")" as well.
    GrUnloadFont(s.screen.big_font);
    s.screen.big_font = GrBuildConvertedFont(&GrFont_PC8x16, GR_FONTCVT_RESIZE, BIG_FONT_CELL_WIDTH,
                                             BIG_FONT_CELL_HEIGHT, 0, 255);
    s.screen.panel_font_default = &GrFont_PC8x16;
    s.screen.panel_font_small = &GrFont_PC8x8;
    s.screen.small_font = &GrFont_PC6x8;
    const GrFont* f16 = &GrFont_PC8x16;
    const GrFont* f8 = &GrFont_PC8x8;
    s.screen.exit_prompt_text =
        text_option(s.screen.big_font, s.colours.red, s.colours.black, GR_TEXT_RIGHT, GR_ALIGN_TOP);
    s.screen.panel_text = text_option(f16, s.colours.grey, s.colours.dark_green, GR_TEXT_RIGHT, GR_ALIGN_TOP);
    s.screen.clock_time_text =
        text_option(f8, s.colours.brown, s.colours.background, GR_TEXT_UP, GR_ALIGN_BOTTOM);
    s.screen.distance_caption_text =
        text_option(f8, s.colours.grey, s.colours.navy, GR_TEXT_RIGHT, GR_ALIGN_TOP);
    s.screen.unit_number_text =
        text_option(f8, s.colours.grey, s.colours.background, GR_TEXT_UP, GR_ALIGN_TOP);
    s.screen.mark_text = text_option(f16, s.colours.grey, s.colours.dark_green, GR_TEXT_RIGHT, GR_ALIGN_TOP);
    s.screen.title_text = text_option(f8, s.colours.grey, s.colours.dark_green, GR_TEXT_RIGHT, GR_ALIGN_TOP);
    s.screen.show_caption_text = text_option(f8, s.colours.grey, s.colours.navy, GR_TEXT_RIGHT, GR_ALIGN_TOP);
    s.screen.angle_text =
        text_option(&GrFont_PC6x8, s.colours.grey, s.colours.navy, GR_TEXT_RIGHT, GR_ALIGN_TOP);
}

void confine_mouse_to_panel(const SimulationState& s, int mode) {
    if (mode < 0 || mode >= GRAPHICS_MODE_COUNT) return;
    const ModeTableRow& row = MODE_TABLE[mode];
    GrMouseSetLimits(0, s.area.anim_height + MOUSE_TOP_MARGIN, row.width - 1, row.height - 1);
}

void setup_mouse(SimulationState& s, int mode) {
    s.input.mouse_present = GrMouseDetect() ? 1 : 0;
    if (!s.input.mouse_present) return;
    GrMouseInitN(MOUSE_QUEUE_SIZE);
    confine_mouse_to_panel(s, mode);
    GrMouseSetCursorMode(GR_M_CUR_NORMAL);
    GrMouseSetColors(s.colours.orange, s.colours.black);
    GrMouseDisplayCursor();
}

void set_screen_colours(SimulationState& s) {
    allocate_colours(s);
    fill_grey_palette(s);
}

void set_area_size(SimulationState& s, int width, int height) {
    s.area.anim_width = width;
    s.area.anim_height = height;
    // The rest lines of the systems; the view's centre just inside the middle.
    set_axes(s);
    s.area.view_centre_x = (width / 2) - 1e-13;
    s.area.view_centre_y = (height / 2) - 1e-13;
    set_start_scrolls(s);
    s.area.scroll_x = s.area.scroll_x_per_show[s.selection.show_type];
}

void set_mode_geometry(SimulationState& s, int mode) {
    const ModeTableRow& row = MODE_TABLE[mode];
    // Clock ticks are shorter in the small mode 0.
    s.area.tick_half_height = mode == 0 ? 2.0 : 3.0;
    // Width: a whole number of grid columns.
    const int grid = static_cast<int>(s.area.grid_col_step);
    set_area_size(s, static_cast<int>(row.width / grid) * grid, row.anim_height);
    // The mode's amplitude factors.
    s.amplitudes.x_mode_factor = row.amp_x_mode_factor;
    s.amplitudes.y_mode_factor = row.amp_y_mode_factor;
}

bool set_graphics_mode(SimulationState& s, int mode) {
    if (mode < 0 || mode >= GRAPHICS_MODE_COUNT) return false;
    const ModeTableRow& row = MODE_TABLE[mode];
    // Draw on the screen, with the pointer hidden while the screen changes; the
    // parts marked so far are drawn on the old screen first, as they were marked on it.
    GrSetContext(nullptr);
    draw_parts_in_turn(s);
    GrMouseEraseCursor();
    // Every box dark: the lights of the new panel are lit again below.
    for (int& b : s.panel.box_state) b = 0;
    // A press held across the change belongs to the old panel.
    s.input.pressed_box = -1;
    s.input.repeat_started = false;
    set_mode_geometry(s, mode);
    update_amplitude_scales(s);
    // How many half-periods of each wave fit in the new width.
    compute_fitting_counts(s);
    // The largest compression node whose sphere fits; its read-out is drawn with the
    // other read-outs below.
    fit_compression_node(s);
    // The line under the animation.
    s.screen.credit_line = credit_line_for_mode(mode);
    // The old mouse and pictures go before the window changes.
    if (GrMouseIsInitialised()) GrMouseUnInit();
    destroy_contexts(s);
    // The window in the mode's size and its title.
    if (!GrSetMode(row.width, row.height, row.bits_per_pixel)) return false;
    GrSetWindowTitle(row.title);
    set_screen_colours(s);
    // The blank screen and the credit line.
    GrClearScreen(s.colours.navy);
    GrTextXY(0, s.area.anim_height - 1, s.screen.credit_line, s.colours.grey, s.colours.navy);
    // Fonts, the control panel, its read-outs and the lights of the current settings.
    build_fonts(s);
    build_box_layout(s, mode);
    if (mode != 0) draw_all_readouts(s);
    light_state_boxes(s, mode);
    // The off-screen pictures: the animation buffer, and the title panel in modes 3 and 4.
    s.screen.anim_buffer = GrCreateContext(s.area.anim_width, s.area.anim_height);
    if (mode >= 3) {
        compute_title_panel_geometry(s, mode);
        s.screen.title_panel_image =
            GrCreateContext(static_cast<int>(s.panel.title_width), static_cast<int>(s.panel.title_height));
    }
    // The mouse, held on the panel.
    GrSetContext(nullptr);
    setup_mouse(s, mode);
    // Where the distance captions and values go, and the captions themselves.
    place_distance_captions(s, mode);
    // The help text, the title panel and the show's captions.
    draw_help_text(s, mode, 0);
    draw_title_panel(s, mode);
    if (mode >= 3) draw_show_captions(s, mode);
    return true;
}
