// A simulation state put on a headless screen by the program's own screen set-up
// (set_graphics_mode), so the panel under test is the one a mode change leaves:
// its colours, fonts, text options, lit boxes, read-outs, help text and title
// panel. No platform: the drawing library draws into its screen context alone.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <numbers>
#include <vector>

#include "gfx/grx.h"
#include "screen/box_layout.h"
#include "screen/graphics_mode.h"
#include "screen/title_panel.h"
#include "state/mode_table.h"
#include "state/simulation_state.h"
#include "wave/derived_constants.h"
#include "wave/profiles.h"

// The start values the screen set-up reads and the program fills before its first
// mode: the profiles, the compression constants, the plane wave's direction and
// amplitude factors of one for every show and slot (a fifth for plane waves).
inline void prepare_start_values(SimulationState& s) {
    register_profiles(s);
    s.compression.k = std::numbers::pi / 4.0;
    s.plane.angle = -std::numbers::pi / 6.0;
    for (int show = 0; show < SHOW_COUNT; ++show) {
        for (int k = 0; k < SELECTABLE_PROFILES; ++k) {
            s.amplitudes.x_line[show][k] = s.amplitudes.y_line[show][k] = 1.0;
            s.amplitudes.x_plane_tab[show][k] = s.amplitudes.y_plane_tab[show][k] = 0.2;
        }
    }
}

// Pixel helpers on the headless screen.
inline std::vector<GrColor> screen_pixels() {
    const GrContext* screen = GrScreenContext();
    const int w = GrContextWidth(screen), h = GrContextHeight(screen);
    const uint8_t* p = gfx_context_pixels(screen);
    return std::vector<GrColor>(p, p + size_t(w) * size_t(h));
}

// Pixels of a rectangle of a context, row by row.
inline std::vector<GrColor> context_rect(const GrContext* c, int x, int y, int w, int h) {
    std::vector<GrColor> out;
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) out.push_back(GrPixelC(c, x + i, y + j));
    return out;
}

// Pixels of a screen rectangle, row by row.
inline std::vector<GrColor> screen_rect(int x, int y, int w, int h) {
    return context_rect(GrScreenContext(), x, y, w, h);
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
        if (state_) release_screen(*state_);
    }

    // A new state after the screen set-up of mode (the automatic show is on, as at
    // start; the wave boxes are all dark until a wave key lights one).
    SimulationState& panel(int mode) {
        if (state_) release_screen(*state_);
        state_ = std::make_unique<SimulationState>();
        SimulationState& s = *state_;
        prepare_start_values(s);
        gfx_set_platform(nullptr);
        s.selection.graphics_mode = mode;
        if (!set_graphics_mode(s, mode)) ADD_FAILURE() << "set_graphics_mode: " << gfx_last_error();
        return s;
    }

    std::unique_ptr<SimulationState> state_;
};
