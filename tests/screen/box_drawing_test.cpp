// Box lights and wave thumbnails drawn on the panel.
#include "screen/box_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>
#include <string>

#include "screen/box_layout.h"
#include "screen/marked_parts.h"
#include "screen/select_wave_redraw.h"
#include "screen_fixture.h"

namespace {

using BoxDrawingTest = ScreenTest;

TEST_F(BoxDrawingTest, HiddenBoxToggledTwiceRestoresEveryPixel) {
    SimulationState& s = panel(4);
    for (int i : HIDDEN_BOXES) {
        SCOPED_TRACE("box " + std::to_string(i));
        const std::vector<GrColor> before = screen_pixels();
        toggle_box(s, i);
        EXPECT_EQ(s.panel.box_state[i], 1);
        const ScreenPoint p = box_screen_position(s, i);
        const Box& b = s.panel.box_table[i];
        // The highlight stays inside the frame: XOR of the navy inside with green.
        const GrColor lit = (s.colours.navy ^ s.colours.green) & 0xFF;
        EXPECT_EQ(count_colour(p.x + 1, p.y + 1, p.x + b.w - 1, p.y + b.h - 1, lit), (b.w - 1) * (b.h - 1));
        EXPECT_EQ(GrPixelC(GrScreenContext(), p.x, p.y), before[p.y * 800 + p.x]);
        toggle_box(s, i);
        EXPECT_EQ(s.panel.box_state[i], 0);
        EXPECT_TRUE(screen_pixels() == before);
    }
}

TEST_F(BoxDrawingTest, KeyBoxLightsAndToggledBackLooksAsLaidOut) {
    SimulationState& s = panel(4);
    for (int i : {21, 31, 46, 47, 69}) {
        SCOPED_TRACE("box " + std::to_string(i));
        const std::vector<GrColor> before = screen_pixels();
        const ScreenPoint p = box_screen_position(s, i);
        const Box& b = s.panel.box_table[i];
        toggle_box(s, i);
        EXPECT_EQ(s.panel.box_state[i], 1);
        EXPECT_EQ(count_colour(p.x + 1, p.y + 1, p.x + b.w - 1, p.y + b.h - 1, s.colours.dark_blue), 0);
        EXPECT_GT(count_colour(p.x + 1, p.y + 1, p.x + b.w - 1, p.y + b.h - 1, s.colours.green), 0);
        EXPECT_EQ(GrPixelC(GrScreenContext(), p.x, p.y), s.colours.teal);  // the frame is kept
        toggle_box(s, i);
        EXPECT_TRUE(screen_pixels() == before);
    }
}

// Marks draw nothing until the draw step, which then leaves the screen as the
// same flips drawn at once would: a key box once in its last look, a hidden
// box's XOR light only after an odd number of flips.
TEST_F(BoxDrawingTest, MarkedBoxesDrawnOnceLookAsIfToggledAtOnce) {
    SimulationState& s = panel(4);
    const int hidden = HIDDEN_BOXES[0];
    struct Case {
        std::vector<int> flips;
    };
    const Case cases[] = {{{21}},     {{21, 21}},         {{21, 21, 21}},
                          {{hidden}}, {{hidden, hidden}}, {{hidden, 46, hidden, hidden}}};
    for (const Case& c : cases) {
        const std::vector<GrColor> before = screen_pixels();
        for (int i : c.flips) toggle_box(s, i);
        const std::vector<GrColor> at_once = screen_pixels();
        for (int i : c.flips) toggle_box(s, i);  // back as laid out
        ASSERT_TRUE(screen_pixels() == before);
        for (int i : c.flips) mark_box(s, i);
        EXPECT_TRUE(screen_pixels() == before);
        draw_marked_boxes(s);
        EXPECT_TRUE(screen_pixels() == at_once) << c.flips.size() << " flips";
        for (int i : c.flips) toggle_box(s, i);
        draw_marked_boxes(s);  // nothing left marked
        EXPECT_TRUE(screen_pixels() == before);
    }
}

TEST(BoxToggle, StateFollowsWithoutAPanel) {
    auto s = std::make_unique<SimulationState>();
    toggle_box(*s, 57);
    toggle_box(*s, 3);
    toggle_box(*s, 95);  // no such box
    toggle_box(*s, -1);
    EXPECT_EQ(s->panel.box_state[57], 1);
    EXPECT_EQ(s->panel.box_state[3], 1);
    toggle_box(*s, 57);
    EXPECT_EQ(s->panel.box_state[57], 0);
}

TEST_F(BoxDrawingTest, SmallKeysAreNeverDrawnInMode0) {
    SimulationState& s = panel(0);
    const std::vector<GrColor> before = screen_pixels();
    toggle_box(s, 47);
    toggle_box(s, 65);
    EXPECT_EQ(s.panel.box_state[47], 1);
    EXPECT_TRUE(screen_pixels() == before);
}

// Horizontal extent, in pixels, of the curve of wave box i (columns right of the caption).
int curve_span(const SimulationState& s, int i) {
    const Box& b = s.panel.box_table[i];
    int first = 1 << 30, last = -1;
    for (int x = b.x + 10; x < b.x + b.w; ++x) {
        if (count_colour(x, b.y + 1, x, b.y + b.h - 1, s.colours.grey) > 0) {
            first = std::min(first, x);
            last = std::max(last, x);
        }
    }
    return last - first;
}

TEST_F(BoxDrawingTest, ThumbnailsOfDifferentWidthsShareOneScale) {
    SimulationState& s = panel(4);
    // Slots 0..9 have no longitudinal part, so their curves span two periods; slot
    // 10 (period 4 pi and a sideways swing) is the widest of the first set and
    // fills its box. The others keep the ratio of their periods.
    EXPECT_GT(s.panel.thumb_extent, 2.0 * 4.0 * std::numbers::pi);
    EXPECT_GE(curve_span(s, 10), (89 - 11) - 2);
    const int reference = curve_span(s, 6);
    for (int i : {0, 2, 3, 8, 9}) {
        const double expected = reference * s.profiles.profile_period[i] / s.profiles.profile_period[6];
        EXPECT_NEAR(curve_span(s, i), expected, 2.0) << "box " << i;
    }
    // Box 6 alone would fill its box too; sharing the scale leaves it a little short.
    EXPECT_LT(reference, curve_span(s, 10));
}

TEST_F(BoxDrawingTest, ThumbnailsAreDrawnDarkWhateverTheBoxState) {
    SimulationState& s = panel(4);
    s.panel.box_state[6] = 1;
    draw_wave_thumbnails(s, 0, 11, 0, 4);
    const Box& b = s.panel.box_table[6];
    EXPECT_EQ(count_colour(b.x + 1, b.y + 1, b.x + b.w - 1, b.y + b.h - 1, s.colours.brownish), 0);
    toggle_box(s, 6);  // off, then on again: now lit
    toggle_box(s, 6);
    EXPECT_GT(count_colour(b.x + 1, b.y + 1, b.x + b.w - 1, b.y + b.h - 1, s.colours.brownish), 0);
}

TEST_F(BoxDrawingTest, WaveBoxesAreCaptionedByTheirKey) {
    SimulationState& s = panel(4);
    const GrTextOption opt{&GrFont_PC8x16, s.colours.grey, s.colours.dark_green};
    for (int i : {0, 9, 10, 11}) {
        const char key = "0123456789ab"[i];
        const Box& b = s.panel.box_table[i];
        EXPECT_TRUE(screen_rect(b.x + 1, b.y + 1, 8, 16) == rendered_text(&key, 1, opt)) << "box " << i;
    }
}

TEST_F(BoxDrawingTest, WaveBoxMarksOfBuiltSlotsAndTheStar) {
    struct MarkCase {
        const char* name;
        int built_flag;
        bool holds_drawn;  // the slot holds its editor-built profile
        int marked_wave, marked_wave_flag;
        const char* built_mark;  // "c", "d" or nullptr
        bool star;
    };
    constexpr MarkCase CASES[] = {
        {"no samples", 0, false, -1, 0, nullptr, false},
        {"built-in of a built slot", 1, false, -1, 0, "c", false},
        {"drawn profile", 1, true, -1, 0, "d", false},
        {"star on the built-in", 0, false, 2, 0, nullptr, true},
        {"built-in marked when drawn", 0, false, 2, 1, nullptr, false},
        {"drawn marked when built-in", 1, true, 2, 0, "d", false},
        {"star on the drawn profile", 1, true, 2, 1, "d", true},
        {"another slot marked", 1, false, 3, 0, "c", false},
    };
    for (const MarkCase& c : CASES) {
        SCOPED_TRACE(c.name);
        SimulationState& s = panel(4);
        // A flat profile keeps the curve on the middle line, clear of the marks.
        s.profiles.builtin_profile_table[2] = zero_profile;
        s.profiles.profile_table[2] = c.holds_drawn ? tabulated_profile : zero_profile;
        s.profiles.built_slot_flags[2] = c.built_flag;
        s.panel.marked_wave = c.marked_wave;
        s.panel.marked_wave_built = c.marked_wave_flag;
        draw_wave_box(s, 2, 2);
        const Box& b = s.panel.box_table[2];
        const GrTextOption opt{&GrFont_PC8x16, s.colours.grey, s.colours.dark_green};
        const std::vector<GrColor> blank(8 * 16, s.colours.dark_green);
        EXPECT_TRUE(screen_rect(b.x + 10, b.y + 1, 8, 16) ==
                    (c.built_mark ? rendered_text(c.built_mark, 1, opt) : blank));
        EXPECT_TRUE(screen_rect(b.x + b.w - 16, b.y + b.h - 16, 8, 16) ==
                    (c.star ? rendered_text("*", 1, opt) : blank));
    }
}

TEST_F(BoxDrawingTest, RedrawAfterSwapKeepsTheLitBoxLit) {
    SimulationState& s = panel(4);
    toggle_box(s, 3);
    mark_after_select_wave(s, true, true);
    draw_marked_parts(s);
    EXPECT_EQ(s.panel.box_state[3], 1);
    const Box& lit = s.panel.box_table[3];
    const Box& dark = s.panel.box_table[2];
    EXPECT_GT(count_colour(lit.x + 1, lit.y + 1, lit.x + lit.w - 1, lit.y + lit.h - 1, s.colours.brownish),
              0);
    EXPECT_EQ(
        count_colour(dark.x + 1, dark.y + 1, dark.x + dark.w - 1, dark.y + dark.h - 1, s.colours.brownish),
        0);
}

}  // namespace
