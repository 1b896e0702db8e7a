// The real program on the headless platform, for command tests: fonts, start
// values and the first screen (graphics mode 4), with the automatic show off so
// that only the test's input reaches the dispatcher. Keys go through the platform
// and a pass of the real main loop, or straight to the dispatcher; the screen is
// read back by rectangle. The virtual clock moves only when a test sets it (no
// poll cost), so repeat timings are exact.
#pragma once

#include <gtest/gtest.h>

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
#include "screen/marked_parts.h"
#include "screen/readouts.h"
#include "state/key_codes.h"
#include "state/simulation_state.h"

template <typename Base>
class CommandFixture : public Base {
  protected:
    void SetUp() override {
        gfx_set_platform(&platform);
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
        *state = *std::make_unique<SimulationState>();
        start();
    }
    void start() {
        init_simulation_state(s);
        ASSERT_TRUE(start_up(s)) << gfx_last_error();
        s.demo.enabled = false;
        s.demo.step_due = false;
        s.input.key = KEY_NONE;
    }
    void release_screen_resources() {
        GrSetContext(nullptr);
        GrContext** contexts[] = {&s.screen.anim_buffer,        &s.screen.box_tile,
                                  &s.screen.s2_group_image,     &s.screen.s2_group_backup,
                                  &s.screen.editor_group_image, &s.screen.editor_group_backup,
                                  &s.screen.title_panel_image};
        for (GrContext** ctx : contexts) {
            GrDestroyContext(*ctx);
            *ctx = nullptr;
        }
        GrUnloadFont(s.screen.big_font);
        s.screen.big_font = nullptr;
    }

    // One pass of the main loop; true when the program would end.
    bool pass() { return run_pass(s, frame); }
    // A key typed and taken by the next pass.
    bool key(int k) {
        platform.push_key(k);
        return pass();
    }
    void keys(int k, int times) {
        for (int i = 0; i < times; ++i) key(k);
    }
    void passes(int n) {
        for (int i = 0; i < n; ++i) pass();
    }
    // The command of key k, straight through the dispatcher.
    // A prompt or an editor run it opens is stepped through (its input queued
    // on the platform); true when the program would end.
    bool dispatch(int k) {
        s.input.key = k;
        dispatch_key(s);
        draw_marked_parts(s);
        return finish_loop_modes(s, frame);
    }
    void dispatch(int k, int times) {
        for (int i = 0; i < times; ++i) dispatch(k);
    }
    // Each character of text as one dispatched key.
    void dispatch_text(std::string_view text) {
        for (char c : text) dispatch(static_cast<unsigned char>(c));
    }

    // A point strictly inside box i.
    ScreenPoint inside(int i) const {
        const ScreenPoint at = box_screen_position(s, i);
        return {at.x + s.panel.box_table[i].w / 2, at.y + s.panel.box_table[i].h / 2};
    }
    void press(ScreenPoint p, int button = platform::BUTTON_LEFT) {
        platform.mouse_press(button, p.x, p.y);
        pass();
    }
    void release(ScreenPoint p, int button = platform::BUTTON_LEFT) {
        platform.mouse_release(button, p.x, p.y);
        pass();
    }
    void move(ScreenPoint p) {
        platform.mouse_move(p.x, p.y);
        pass();
    }
    void click(int box, int button = platform::BUTTON_LEFT) {
        press(inside(box), button);
        release(inside(box), button);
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
    std::vector<int> box_pixels(int box, int extra = 0) const {
        const ScreenPoint p = box_screen_position(s, box);
        const Box& b = s.panel.box_table[box];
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

    platform::HeadlessPlatform platform;
    std::unique_ptr<SimulationState> state = std::make_unique<SimulationState>();
    SimulationState& s = *state;
    FrameValues frame{};
};

using CommandTest = CommandFixture<::testing::Test>;
template <typename Param>
using CommandTestP = CommandFixture<::testing::TestWithParam<Param>>;
