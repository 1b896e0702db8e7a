// The real program on the headless platform, for command tests: fonts, start
// values and the first screen (graphics mode 4), with the automatic show off so
// that only the test's input reaches the dispatcher. The virtual clock moves only
// when a test sets it (no poll cost), so repeat timings are exact.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "commands/dispatcher.h"
#include "core/init_state.h"
#include "core/main_loop.h"
#include "gfx/grx.h"
#include "platform/headless_platform.h"
#include "render/frame.h"
#include "screen/box_layout.h"
#include "state/key_codes.h"
#include "state/simulation_state.h"

template <typename Base>
class CommandFixture : public Base {
  protected:
    void SetUp() override {
        gfx_set_platform(&platform);
        ASSERT_TRUE(gfx_load_fonts()) << gfx_last_error();
        init_simulation_state(s);
        ASSERT_TRUE(start_up(s)) << gfx_last_error();
        s.demo_enabled = 0;
        s.demo_step_due = 0;
        s.current_key = KEY_NONE;
    }
    void TearDown() override {
        GrSetContext(nullptr);
        GrContext** contexts[] = {&s.anim_buffer,      &s.box_tile,           &s.s2_group_image,
                                  &s.s2_group_backup,  &s.editor_group_image, &s.editor_group_backup,
                                  &s.title_panel_image};
        for (GrContext** ctx : contexts) {
            GrDestroyContext(*ctx);
            *ctx = nullptr;
        }
        GrUnloadFont(s.big_font);
        s.big_font = nullptr;
        gfx_set_platform(nullptr);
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
    // The command of key k, straight through the dispatcher.
    bool dispatch(int k) {
        s.current_key = k;
        return dispatch_key(s);
    }

    // A point strictly inside box i.
    ScreenPoint inside(int i) const {
        const ScreenPoint at = box_screen_position(s, i);
        return {at.x + s.box_table[i].w / 2, at.y + s.box_table[i].h / 2};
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

    platform::HeadlessPlatform platform;
    std::unique_ptr<SimulationState> state = std::make_unique<SimulationState>();
    SimulationState& s = *state;
    FrameValues frame{};
};

using CommandTest = CommandFixture<::testing::Test>;
template <typename Param>
using CommandTestP = CommandFixture<::testing::TestWithParam<Param>>;
