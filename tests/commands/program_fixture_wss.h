// A started program on the headless platform for the wave, system and show
// command tests: the real start-up, the automatic show switched off, keys given
// through the real dispatcher, passes of the real main loop, and the screen read
// back by rectangle.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "commands/dispatcher.h"
#include "core/init_state.h"
#include "core/main_loop.h"
#include "gfx/grx.h"
#include "platform/headless_platform.h"
#include "render/frame.h"
#include "screen/box_layout.h"
#include "state/key_codes.h"
#include "state/simulation_state.h"

class ProgramWss : public ::testing::Test {
  protected:
    void SetUp() override {
        gfx_set_platform(&platform_);
        ASSERT_TRUE(gfx_load_fonts()) << gfx_last_error();
        start();
    }

    void TearDown() override {
        release_screen_resources();
        gfx_set_platform(nullptr);
    }

    // A fresh program, as it is when the main loop begins.
    void restart() {
        release_screen_resources();
        state_ = std::make_unique<SimulationState>();
        start();
    }

    void start() {
        init_simulation_state(s());
        ASSERT_TRUE(start_up(s())) << gfx_last_error();
        s().demo_enabled = 0;
        s().demo_step_due = 0;
    }

    void release_screen_resources() {
        GrSetContext(nullptr);
        for (GrContext** c : {&s().anim_buffer, &s().box_tile, &s().s2_group_image, &s().s2_group_backup,
                              &s().editor_group_image, &s().editor_group_backup, &s().title_panel_image}) {
            GrDestroyContext(*c);
            *c = nullptr;
        }
        GrUnloadFont(s().big_font);
        s().big_font = nullptr;
    }

    SimulationState& s() { return *state_; }

    // One dispatch of key k, as the main loop hands it over.
    void key(int k) {
        s().current_key = k;
        dispatch_key(s());
    }
    void key(int k, int times) {
        for (int i = 0; i < times; ++i) key(k);
    }
    // Each character of text as one dispatched key.
    void keys(std::string_view text) {
        for (char c : text) key(static_cast<unsigned char>(c));
    }

    void passes(int n) {
        for (int i = 0; i < n; ++i) run_pass(s(), frame_);
    }

    // Screen indices of the rectangle (x, y, w, h), row by row; -1 off the screen.
    std::vector<int> screen_rect(int x, int y, int w, int h) const {
        std::vector<int> out;
        out.reserve(static_cast<size_t>(w) * static_cast<size_t>(h));
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i)
                out.push_back(static_cast<int>(GrPixelC(GrScreenContext(), i, j)));
        return out;
    }
    std::vector<int> box_pixels(int box, int extra = 0) {
        const ScreenPoint p = box_screen_position(s(), box);
        const Box& b = s().box_table[box];
        return screen_rect(p.x, p.y, b.w + extra, b.h + extra);
    }
    std::vector<int> whole_screen() const {
        return screen_rect(0, 0, GrContextWidth(GrScreenContext()), GrContextHeight(GrScreenContext()));
    }
    static int count_of(const std::vector<int>& pixels, GrColor c) {
        int n = 0;
        for (int p : pixels) n += p == static_cast<int>(c);
        return n;
    }

    platform::HeadlessPlatform platform_;
    std::unique_ptr<SimulationState> state_ = std::make_unique<SimulationState>();
    FrameValues frame_;
};
