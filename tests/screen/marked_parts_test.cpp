// The pass's draw step: marks draw nothing until it, and it then leaves the
// same pixels as drawing each part at once, where the commands marked it.
#include "screen/marked_parts.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "screen/box_drawing.h"
#include "screen/distance_captions.h"
#include "screen/exit_prompt_text.h"
#include "screen/panel_copies.h"
#include "screen/readouts.h"
#include "screen/title_panel.h"
#include "screen_fixture.h"

namespace {

using Step = std::function<void(SimulationState&)>;

struct Case {
    const char* name;
    int mode;
    std::vector<Step> steps;
};

const Step S2_SPEEDS_IN_TURN = [](SimulationState& s) {
    s.s2.speed = 0.5;
    s.s2.contraction = 0.8660254;
    mark_s2_speed_readouts(s, s.selection.graphics_mode, ReadoutTurn::IN_TURN);
};

Step copy(PanelCopy c) {
    return [c](SimulationState& s) { mark_panel_copy(s, c); };
}
Step box(int i) {
    return [i](SimulationState& s) { mark_box(s, i); };
}
Step caption(DistanceCaption which, bool shown) {
    return [which, shown](SimulationState& s) { mark_distance_caption(s, which, shown); };
}

const Case CASES[] = {
    {"title panel and show captions of another show",
     4,
     {[](SimulationState& s) {
          s.plane.on = true;
          mark_title_panel(s);
      },
      [](SimulationState& s) {
          s.selection.show_type = 3;
          mark_show_captions(s);
      }}},
    // The backup saves the light marked before; the one marked after goes on the group.
    {"third system's group on, a light before and after it",
     4,
     {box(BOX_KEY_S2_SPEED_UP), copy(PanelCopy::S2_GROUP_SHOWN), S2_SPEEDS_IN_TURN, box(BOX_KEY_S2)}},
    {"group on and off, its read-outs covered",
     3,
     {copy(PanelCopy::S2_GROUP_SHOWN), S2_SPEEDS_IN_TURN, copy(PanelCopy::S2_GROUP_HIDDEN), box(BOX_KEY_S0)}},
    {"thumbnails over lit boxes",
     4,
     {box(3), copy(PanelCopy::WAVE_THUMBNAILS), box(5), box(7), copy(PanelCopy::WAVE_THUMBNAILS_RELIT)}},
    // S1's blanks reach into S2's caption in this mode: the later mark is drawn over the earlier.
    {"S2's caption, then S1's blanked",
     4,
     {caption(DistanceCaption::S0_S2, true), caption(DistanceCaption::S0_S1, false)}},
    {"S1's caption blanked, then S2's written",
     4,
     {caption(DistanceCaption::S0_S1, false), caption(DistanceCaption::S0_S2, true)}},
    {"a caption blanked and written again",
     1,
     {caption(DistanceCaption::S0_S1, false), caption(DistanceCaption::S0_S1, true)}},
    // The show's player keeps the delay it showed, though a key of the pass changes it unseen.
    {"the player's delay, changed unseen after",
     1,
     {[](SimulationState& s) {
          s.timing.delay_ms = 7 * s.timing.delay_step;
          mark_delay_as_set(s);
      },
      [](SimulationState& s) { s.timing.delay_ms = 0; }}},
    // Its blanks reach over the third system's light in this mode, which the key turns on after.
    {"the player's delay, then the third system's light over it",
     0,
     {[](SimulationState& s) {
          s.timing.delay_ms = 0;
          mark_delay_as_set(s);
      },
      box(BOX_KEY_THIRD_SYSTEM)}},
    {"the frame, then the exit prompt over it",
     4,
     {[](SimulationState& s) { mark_animation(s); }, [](SimulationState& s) { mark_exit_prompt(s); }}},
};

class MarkedPartsTest : public ScreenTest {
  protected:
    // The screen after the steps, drawn after each step or once after all.
    std::vector<GrColor> run(const Case& c, bool draw_each) {
        SimulationState& s = panel(c.mode);
        s.clocks.count = 1;  // the red-point distances are written under the frame
        FrameValues frame{};
        const std::vector<GrColor> before = screen_pixels();
        for (const Step& step : c.steps) {
            step(s);
            if (draw_each) {
                draw_marked_parts(s, &frame);
            } else {
                EXPECT_TRUE(screen_pixels() == before) << c.name << ": drawn before the draw step";
            }
        }
        if (!draw_each) draw_marked_parts(s, &frame);
        EXPECT_FALSE(screen_pixels() == before) << c.name << ": nothing drawn";
        return screen_pixels();
    }
};

TEST_F(MarkedPartsTest, DrawStepGivesThePixelsOfDrawingAtOnce) {
    for (const Case& c : CASES) {
        const std::vector<GrColor> at_once = run(c, true);
        EXPECT_TRUE(run(c, false) == at_once) << c.name;
    }
}

// Marked once, drawn once: a second draw step finds nothing left to draw.
TEST_F(MarkedPartsTest, DrawStepClearsItsMarks) {
    SimulationState& s = panel(4);
    FrameValues frame{};
    for (const Case& c : CASES)
        for (const Step& step : c.steps) step(s);
    draw_marked_parts(s, &frame);
    const std::vector<GrColor> drawn = screen_pixels();
    s.plane.on = !s.plane.on;  // would show if the title panel were drawn again
    draw_marked_parts(s, &frame);
    EXPECT_TRUE(screen_pixels() == drawn);
    EXPECT_TRUE(s.loop.copies_to_draw.empty());
}

// A frame marked but drawn without frame values waits for a step that has them.
TEST_F(MarkedPartsTest, FrameWaitsForFrameValues) {
    SimulationState& s = panel(4);
    const std::vector<GrColor> before = screen_pixels();
    mark_animation(s);
    draw_marked_parts(s);
    EXPECT_TRUE(screen_pixels() == before);
    FrameValues frame{};
    draw_marked_parts(s, &frame);
    EXPECT_FALSE(screen_pixels() == before);
}

}  // namespace
