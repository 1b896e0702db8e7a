// A simulation state with a headless screen prepared the way a screen set-up
// prepares it for the panel: profiles registered, the named colours allocated in
// their order, the state colours of the boxes, fonts and text options, the
// geometry of the mode, then the panel laid out and drawn. No platform: the
// drawing library draws into its screen context alone.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "gfx/grx.h"
#include "screen/box_layout.h"
#include "screen/title_panel.h"
#include "state/mode_table.h"
#include "state/simulation_state.h"
#include "wave/profiles.h"

struct NamedColour {
    int r, g, b;
    GrColor SimulationState::*field;
};

// Allocation order of the named colours.
inline constexpr NamedColour NAMED_COLOURS[] = {
    {0, 0, 0, &SimulationState::colour_black},          {0, 0, 140, &SimulationState::colour_dark_blue},
    {255, 255, 255, &SimulationState::colour_fg},       {255, 0, 0, &SimulationState::colour_red},
    {255, 200, 0, &SimulationState::colour_orange},     {255, 255, 255, &SimulationState::colour_white2},
    {120, 100, 100, &SimulationState::colour_brownish}, {0, 150, 150, &SimulationState::colour_teal},
    {0, 50, 20, &SimulationState::colour_dark_green},   {128, 128, 128, &SimulationState::colour_grey},
    {140, 100, 40, &SimulationState::colour_brown},     {0, 255, 0, &SimulationState::colour_green},
    {0, 0, 60, &SimulationState::colour_navy},
};

inline void destroy_screen_contexts(SimulationState& s) {
    for (GrContext** c : {&s.anim_buffer, &s.box_tile, &s.s2_group_image, &s.s2_group_backup,
                          &s.editor_group_image, &s.editor_group_backup, &s.title_panel_image}) {
        GrDestroyContext(*c);
        *c = nullptr;
    }
}

// Everything the panel code needs before the layout, for graphics mode `mode`.
inline void prepare_screen_state(SimulationState& s, int mode) {
    const ModeTableRow& row = MODE_TABLE[mode];
    register_profiles(s);
    s.graphics_mode = mode;
    s.anim_height = row.anim_height;
    s.anim_width = row.width / 25 * 25;
    s.amp_x_mode_factor = row.amp_x_mode_factor;
    s.amp_y_mode_factor = row.amp_y_mode_factor;
    s.amp_x_central = s.amp_y_central = row.amp_x_mode_factor;
    s.amp_x_plane = s.amp_y_plane = 0.2 * row.amp_x_mode_factor;
    s.compression_k = 3.141592653589793 / 4.0;
    s.plane_angle = -3.141592653589793 / 6.0;

    gfx_set_platform(nullptr);
    if (!GrSetMode(row.width, row.height, 8)) ADD_FAILURE() << "GrSetMode: " << gfx_last_error();
    GrSetContext(nullptr);
    GrResetColors();
    for (const NamedColour& c : NAMED_COLOURS) s.*c.field = GrAllocColor(c.r, c.g, c.b);
    s.colour_background = s.colour_dark_blue;
    s.colour_moving = s.colour_fg;
    s.key_fg_by_state[0] = s.colour_grey;
    s.key_fg_by_state[1] = s.colour_green;
    s.key_bg_by_state[0] = s.colour_dark_blue;
    s.key_bg_by_state[1] = s.colour_grey;
    s.wave_fg_by_state[0] = s.colour_grey;
    s.wave_fg_by_state[1] = s.colour_green;
    s.wave_bg_by_state[0] = s.colour_dark_green;
    s.wave_bg_by_state[1] = s.colour_brownish;
    for (int i = 0; i < 256; ++i) s.grey_palette[i] = GrAllocColor(i, i, i);

    gfx_load_fonts();
    s.panel_font_default = &GrFont_PC8x16;
    s.panel_font_small = &GrFont_PC8x8;
    s.small_font = &GrFont_PC6x8;
    s.panel_text = {&GrFont_PC8x16, s.colour_grey, s.colour_dark_green};
    s.mark_text = {&GrFont_PC8x16, s.colour_grey, s.colour_dark_green};
    s.title_text = {&GrFont_PC8x8, s.colour_grey, s.colour_dark_green};
    s.show_caption_text = {&GrFont_PC8x8, s.colour_grey, s.colour_navy};
    s.angle_text = {&GrFont_PC6x8, s.colour_grey, s.colour_navy};
    GrClearScreen(s.colour_navy);
}

// Pixel helpers on the headless screen.
inline std::vector<GrColor> screen_pixels() {
    const GrContext* screen = GrScreenContext();
    const int w = GrContextWidth(screen), h = GrContextHeight(screen);
    const uint8_t* p = gfx_context_pixels(screen);
    return std::vector<GrColor>(p, p + size_t(w) * size_t(h));
}

// Pixels of a screen rectangle, row by row.
inline std::vector<GrColor> screen_rect(int x, int y, int w, int h) {
    std::vector<GrColor> out;
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) out.push_back(GrPixelC(GrScreenContext(), x + i, y + j));
    return out;
}

// How many pixels of colour c lie in the screen rectangle (x1, y1)..(x2, y2).
inline int count_colour(int x1, int y1, int x2, int y2, GrColor c) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) n += GrPixelC(GrScreenContext(), x, y) == c;
    return n;
}

// The cells a text draws with opt, rendered alone in a scratch context.
inline std::vector<GrColor> rendered_text(const char* text, int len, const GrTextOption& opt) {
    const int w = GrFontStringWidth(opt.font, text, len);
    const int h = GrFontStringHeight(opt.font, text, len);
    GrContext* scratch = GrCreateContext(w, h);
    GrContext* previous = GrCurrentContext();
    GrSetContext(scratch);
    GrDrawString(text, len, 0, 0, &opt);
    std::vector<GrColor> out;
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) out.push_back(GrPixelC(scratch, i, j));
    GrSetContext(previous == GrScreenContext() ? nullptr : previous);
    GrDestroyContext(scratch);
    return out;
}

// The panel of one graphics mode, on a fresh state.
class ScreenTest : public ::testing::Test {
  protected:
    void TearDown() override {
        if (state_) destroy_screen_contexts(*state_);
    }

    // A new state laid out for mode, with the title panel picture of modes 3 and 4.
    SimulationState& panel(int mode) {
        if (state_) destroy_screen_contexts(*state_);
        state_ = std::make_unique<SimulationState>();
        SimulationState& s = *state_;
        prepare_screen_state(s, mode);
        build_box_layout(s, mode);
        compute_title_panel_geometry(s, mode);
        if (mode >= 3) {
            s.title_panel_image = GrCreateContext(static_cast<int>(s.title_panel_width),
                                                  static_cast<int>(s.title_panel_height));
        }
        return s;
    }

    std::unique_ptr<SimulationState> state_;
};
