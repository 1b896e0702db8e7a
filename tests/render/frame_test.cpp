/*
 * Checks the pixel columns where the moving string ends, the scroll that follows a travelling
 * observer, and the overlay of names, clock ticks, times and unit numbers. The span and observer
 * tests set the shared state, call prepare_frame, then read frame.spans and the fields it writes
 * back into the state. The overlay tests change the state first, then call begin_frame and
 * draw_system_overlay, and count pixels by colour in the animation buffer. Cases in a loop share
 * one state, so each sets again what an earlier case changed.
 */
#include "render/frame.h"

#include <cmath>

#include "render/pixel_math.h"
#include "render_test_base.h"
#include "wave/kinematics.h"

namespace {

// ---- string ends of a moving system

struct EndsCase {
    const char* name;
    int show;
    double origin_at_t0;
    double relative_origin;
    // Expected columns relative to the scroll. left and right are the rounded ends; first and last
    // bound the columns strictly inside a line-show string. Ends at 2.5 and 252.5 round to 3 and
    // 253, but the inside columns are 3 to 252.
    int red, left, right, first, last;
};

// The red point is rounded first and the ends are offsets from it. With origin -0.1 and relative
// origin 2, 25 * 1.9 = 47.5 gives 48, so the ends are 48 - 50 = -2 and 48 + 200 = 248.
TEST_F(RenderTest, MovingStringEndsAndInsideColumns) {
    // Start-up wave: half-length 10 units, 250 pixels.
    const EndsCase cases[] = {
        {"origin on a pixel: ends are not drawn", 0, 0.0, 0.0, 0, 0, 250, 1, 249},
        {"origin between pixels: ends are drawn", 0, 0.1, 0.0, 3, 3, 253, 3, 252},
        {"red point rounded first", 0, -0.1, 2.0, 48, -2, 248, -2, 247},
        {"central: symmetric about the origin", 1, 0.0, 0.0, 0, -250, 250, -250, 249},
        {"show 4/7: right end on the compression sphere", 3, 0.0, 0.0, 0, -246, 246, -246, 246},
    };
    for (const EndsCase& c : cases) {
        state.selection.show_type = c.show;
        state.s1.origin_at_t0 = c.origin_at_t0;
        state.motion.relative_origin = c.relative_origin;
        prepare_frame(state, frame);
        EXPECT_EQ(frame.spans[SYSTEM_S1].red_point_px, c.red) << c.name;
        EXPECT_EQ(frame.spans[SYSTEM_S1].left_px, c.left) << c.name;
        EXPECT_EQ(frame.spans[SYSTEM_S1].right_px, c.right) << c.name;
        EXPECT_EQ(frame.spans[SYSTEM_S1].first_px, c.first) << c.name;
        EXPECT_EQ(frame.spans[SYSTEM_S1].last_px, c.last) << c.name;
    }
}

TEST_F(RenderTest, CompressionShowEndsMovingStringAtTheSphere) {
    // Node 2 at k = pi/4: radius 7.7253 / 0.7854 = 9.836 units, 245.9 pixels.
    for (int i = 0; i < 20; ++i) compose_speed(state, SYSTEM_S1, +1);
    state.timing.time = 2.0;
    state.motion.relative_origin = 1.5;
    state.selection.show_type = 3;
    prepare_frame(state, frame);
    EXPECT_NEAR(state.compression.radius, 9.8360, 1e-4);
    EXPECT_DOUBLE_EQ(state.compression.radius_px, 25.0 * state.compression.radius);
    const double b = state.s1.contraction;
    const int a = round_px(25.0 * (b * 1.5 + state.s1.origin));
    // The radius counts from the string's origin but the offset counts from the red point, so the
    // 1.5 units between them come off before contraction. The rounding of the two parts stays
    // separate, as one rounding of the sum can differ by a pixel.
    EXPECT_EQ(frame.spans[SYSTEM_S1].right_px, a + round_px(25.0 * (state.compression.radius - 1.5) * b));
    EXPECT_EQ(frame.spans[SYSTEM_S1].last_px, frame.spans[SYSTEM_S1].right_px);
    state.selection.show_type = 0;
    prepare_frame(state, frame);
    // Without the sphere the right part is (10 - 1.5) * 25 = 212.5 pixels before contraction,
    // against about 208.4 with it, so the two shows stay apart after rounding.
    EXPECT_GT(frame.spans[SYSTEM_S1].right_px - a, round_px(25.0 * (state.compression.radius - 1.5) * b))
        << "the line show ends at the string's end, beyond the sphere";
}

// ---- the observer travelling with S1

TEST_F(RenderTest, ObserverFollowingS1KeepsItsRedPointColumn) {
    for (int i = 0; i < 51; ++i) compose_speed(state, SYSTEM_S1, +1);
    state.motion.relative_origin = 2.0;
    for (int follows : {0, 1}) {
        state.timing.time = 0.0;
        // prepare_frame writes the scroll back, so the second pass would otherwise start from
        // where the first one left it.
        state.area.scroll_x = 200.0;
        state.motion.observer_follows_s1 = follows;
        prepare_frame(state, frame);
        const double red0 = wrap_px(frame.spans[SYSTEM_S1].red_point_px + state.area.scroll_x, width());
        // A fixed point of S0, 3 units or 75 pixels from its origin. It shifts on screen only if
        // the scroll does, which makes it the counterpart of the red point.
        const double s0_clock0 = wrap_px(75 + state.area.scroll_x, width());
        bool red_moved = false, s0_moved = false;
        for (int step = 0; step < 30; ++step) {
            state.timing.time += 0.1;
            prepare_frame(state, frame);
            // The flag collects over the 30 steps, so a column that jumps away and comes back
            // still counts as moved. The comparison is exact: a following scroll has to cancel the
            // rounded red point to the pixel at each step.
            red_moved |= wrap_px(frame.spans[SYSTEM_S1].red_point_px + state.area.scroll_x, width()) != red0;
            s0_moved |= wrap_px(75 + state.area.scroll_x, width()) != s0_clock0;
        }
        EXPECT_EQ(red_moved, follows == 0) << "observer " << follows;
        EXPECT_EQ(s0_moved, follows == 1) << "observer " << follows;
    }
}

// ---- overlay: names, clocks and unit numbers

struct ClockCase {
    const char* name;
    int system;
    double origin_at_t0;
    // In length units, from the origin for S0 and from the red point for S1. At -12 units S1's
    // clock falls on 200 + 75 - 300 = -25, which wraps to 775.
    double position;
    int column;  // expected tick column
};

TEST_F(RenderTest, ClocksBeyondTheRightEdgeAppearWrappedAtTheLeft) {
    // Scroll 200 (show 1/7 in mode 4): S0's clock at 30 units sits at 950 -> 150;
    // S1's clocks are locked to its red point (origin 3 units: 75 pixels).
    const ClockCase cases[] = {
        {"S0 beyond the right edge", SYSTEM_S0, 0.0, 30.0, 150},
        {"S1 beyond the right edge", SYSTEM_S1, 3.0, 30.0, 225},
        {"S1 left of the area", SYSTEM_S1, 3.0, -12.0, 775},
        {"S0 inside", SYSTEM_S0, 0.0, 4.0, 300},
    };
    for (const ClockCase& c : cases) {
        state.s1.origin_at_t0 = c.origin_at_t0;
        state.clocks.count = 1;
        state.clocks.positions[0] = c.position;
        begin_frame();
        draw_system_overlay(state, frame, c.system);
        const double axis_y = c.system == SYSTEM_S0 ? state.s0.axis_y : state.s1.axis_y;
        const int axis = static_cast<int>(axis_y);
        // A tick covers the axis row and three rows on either side, 7 in total; the next check
        // makes sure it does not go on upwards.
        EXPECT_EQ(count_in_column(c.column, axis - 3, axis + 3, state.colours.grey), 7) << c.name;
        EXPECT_NE(pixel(c.column, axis - 4), state.colours.grey) << c.name;
        int brown = 0;  // the time text, upwards, ending 15 pixels above the axis
        for (int x = c.column - 3; x < c.column + 5; ++x) {
            brown += count_in_column(x, axis - 60, axis - 15, state.colours.brown);
        }
        EXPECT_GT(brown, 20) << c.name;
    }
}

struct OverlayContentCase {
    const char* name;
    int clock_count, clocks_visible, units_visible;
    bool ticks, times, units;
};

TEST_F(RenderTest, OverlayDrawsOnlyWhatItsFlagsAsk) {
    const OverlayContentCase cases[] = {
        {"no clocks: only the name", 0, 1, 1, false, false, false},
        {"clocks with times and units", 3, 1, 1, true, true, true},
        {"times and units hidden: only ticks", 3, 0, 0, true, false, false},
        {"units only", 3, 0, 1, true, false, true},
    };
    const int axis = static_cast<int>(state.s0.axis_y);
    for (const OverlayContentCase& c : cases) {
        state.clocks.count = c.clock_count;
        state.clocks.times_visible = c.clocks_visible;
        state.clocks.units_visible = c.units_visible;
        // The clocks stand at 2, 6 and 10 units, 100 pixels apart, which leaves room between their
        // texts.
        for (int i = 0; i < 3; ++i) state.clocks.positions[i] = 2.0 + 4.0 * i;
        begin_frame();
        draw_system_overlay(state, frame, SYSTEM_S0);
        int name = 0, ticks = 0, times = 0, units = 0, elsewhere = 0;
        for (int y = 0; y < height(); ++y) {
            for (int x = 0; x < width(); ++x) {
                const GrColor p = pixel(x, y);
                if (p == state.colours.background) continue;
                // The name is grey like the ticks and its box shares row axis - 3 with the tick
                // band, so it has to be tested first or part of it would count as ticks.
                if (x < 8 && y >= axis - 18 && y < axis - 2) {
                    name += p == state.colours.grey;
                } else if (p == state.colours.grey && y >= axis - 3 && y <= axis + 3) {
                    ++ticks;
                } else if (p == state.colours.brown && y < axis) {
                    ++times;
                } else if (p == state.colours.grey && y > axis + 3) {
                    ++units;
                } else {
                    // Catches the remaining colours and places, such as brown on or below the
                    // axis, or grey above the tick band outside the name box. The count must stay
                    // 0.
                    ++elsewhere;
                }
            }
        }
        EXPECT_GT(name, 10) << c.name;
        EXPECT_EQ(ticks > 0, c.ticks) << c.name;
        EXPECT_EQ(times > 0, c.times) << c.name;
        EXPECT_EQ(units > 0, c.units) << c.name;
        EXPECT_EQ(elsewhere, 0) << c.name;
    }
}

TEST_F(RenderTest, ClocksOfS1AtRestReadTheTimeOfS0) {
    // v = 0, or = 0, phases 0: own time is the time; both texts draw the same glyphs.
    state.timing.time = 3.21;
    state.clocks.count = 1;
    state.clocks.positions[0] = 5.0;
    state.s1.axis_y = state.s0.axis_y;
    begin_frame();
    draw_system_overlay(state, frame, SYSTEM_S0);
    // The second overlay goes into the same buffer, so the first picture is copied out, row after
    // row, before begin_frame runs again.
    std::vector<GrColor> s0(gfx_context_pixels(state.screen.anim_buffer),
                            gfx_context_pixels(state.screen.anim_buffer) + width() * height());
    begin_frame();
    draw_system_overlay(state, frame, SYSTEM_S1);
    int differing = 0;
    for (int y = 0; y < height(); ++y) {
        // The first 8 columns hold the system names, which differ between S0 and S1, so the
        // comparison starts after them.
        for (int x = 8; x < width(); ++x) differing += s0[y * width() + x] != pixel(x, y);
    }
    EXPECT_EQ(differing, 0);
}

TEST_F(RenderTest, ObliqueOverlayProjectsTheTickIntoTheTiltedPlane) {
    state.selection.show_type = 4;
    state.area.scroll_x = 400.0;
    state.clocks.count = 1;
    state.clocks.positions[0] = 0.0;
    begin_frame();
    draw_system_overlay(state, frame, SYSTEM_S0);
    // Column 400 on the axis at y0: y' = yc - (yc - y0) sin(60 deg) 0.8,
    // x' = xc + ((400 - xc) + cos(60 deg) (yc - y0)) 0.8.
    const double yc = 196 - 1e-13, xc = 400 - 1e-13, y0 = state.s0.axis_y;
    const double y = yc - (yc - y0) * state.area.view_tilt_sin * 0.8;
    const int x = static_cast<int>(xc + ((400 - xc) + state.area.view_tilt_cos * (yc - y0)) * 0.8);
    // The tick's half-height of 3 shrinks to 3 * 0.8 = 2.4, and both ends are truncated to rows.
    // With the axis at row 131, y is about 150.97 and the tick covers rows 148 to 153, 6 in all.
    EXPECT_EQ(count_in_column(x, static_cast<int>(y - 2.4), static_cast<int>(y + 2.4), state.colours.grey),
              static_cast<int>(y + 2.4) - static_cast<int>(y - 2.4) + 1);
    // The unprojected column must be empty: the tick moves to the tilted position and is not drawn
    // in both places.
    EXPECT_EQ(count_in_column(400, 0, height() - 1, state.colours.grey), 0);
}

}  // namespace
