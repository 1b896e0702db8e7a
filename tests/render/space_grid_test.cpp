/*
 * Draws the space shows into an off-screen buffer and reads the pixels back. Whole frames are
 * judged by check_run against a reference, while the other two tests work out single dots and red
 * ticks by hand. Those two follow one order: enter_show, then their own changes to the state, then
 * begin_frame, then the draw call. begin_frame has to come after the changes, because it clears
 * the buffer and prepares the frame values that the drawing and the expectations both read.
 */
#include "render/space_grid.h"

#include <cmath>
#include <map>

#include "grid_test_support.h"
#include "render_test_base.h"
#include "wave/kinematics.h"

namespace {

using namespace grid_test;

// ---- whole frames

class SpaceGridFrameTest : public RenderTest, public ::testing::WithParamInterface<FrameRun> {};

TEST_P(SpaceGridFrameTest, FrameMatchesTheDotByDotReference) {
    const FrameRun& run = GetParam();
    // An empty difference means the frame agrees with the reference. The moved count must also be
    // positive, so a run in which nothing moved cannot pass.
    const FrameCheck r = check_run(state, frame, run);
    EXPECT_EQ(r.difference, "") << run.config->name;
    EXPECT_GT(r.moved, 0) << run.config->name;
}

// Test names use the index because GoogleTest accepts just letters, digits and underscores in
// them. The readable config name appears in the failure messages.
INSTANTIATE_TEST_SUITE_P(Cases, SpaceGridFrameTest, ::testing::ValuesIn(frame_runs({2})),
                         [](const auto& info) { return std::to_string(info.index); });

// A dot pushed past an edge comes back at the other: S0 two units from the right
// edge, a constant longitudinal wave and no transverse one, so the dots of the
// S0 row keep their row and only move along it.
double constant_plus(const SimulationState&, double) { return 0.8; }
double constant_minus(const SimulationState&, double) { return -0.8; }

TEST_F(RenderTest, DotsPushedPastAnEdgeReappearAtTheOther) {
    struct Case {
        const char* name;
        WaveProfile xa;
        double x;    // rest column of the dot
        int column;  // where it is drawn
    };
    // S0 origin at 760; central dx = R(25 * 0.8 / r * 0.5) = R(10 / r).
    const Case cases[] = {
        {"pushed right past the right edge: r = 1.4, dx = 7", constant_plus, 795, 2},
        {"pushed left past the left edge: r = 1.8, dx = -6", constant_minus, 5, 799},
    };
    for (const Case& c : cases) {
        enter_show(state, 2);
        state.area.scroll_x = 760.0;
        state.s1.visible = false;
        // Slot 1 holds the constant and is chosen for x forward alone. The other three directions
        // use the zero slot, so dy stays 0.
        state.profiles.profile_table[1] = c.xa;
        state.selection.profile_x_forward = 1;
        state.selection.profile_x_backward = state.selection.profile_y_forward =
            state.selection.profile_y_backward = ZERO_PROFILE_SLOT;
        begin_frame();
        draw_space_grid(state, frame);
        const GridDisplacement d = grid_displacement(state, frame, SYSTEM_S0, c.x, 131);
        // The drawn column is wrapped but dx is not, so one width is undone: 2 - 795 + 800 = 7 and
        // 799 - 5 - 800 = -6.
        EXPECT_EQ(d.dx, c.column - c.x + (c.column < c.x ? 800 : -800)) << c.name;
        EXPECT_EQ(d.dy, 0) << c.name;
        EXPECT_EQ(pixel(c.column, 131), state.colours.fg) << c.name;
    }
}

// ---- red origin ticks of every space show

TEST_F(RenderTest, RedTicksAreDrawnOnlyWhileClocksArePlaced) {
    for (int show = 2; show <= 6; ++show) {
        for (int clocks : {0, 2}) {
            // setup_render_state overwrites the whole state, buffer pointer included, so the old
            // buffer must be released first. TearDown releases the last one.
            release_render_state(state);
            setup_render_state(state, 4);
            enter_show(state, show);
            show_third_system(state);
            state.motion.relative_origin = 2.0;
            for (int i = 0; i < 40; ++i) compose_speed(state, SYSTEM_S1, +1);
            for (int i = 0; i < 40; ++i) compose_speed(state, SYSTEM_S2, -1);
            state.timing.time = 0.5;
            place_clocks(state, clocks);
            begin_frame();
            draw_show(state, frame);

            std::map<int, int> red;  // column -> red pixels in it
            // Indexing the map creates an entry even for a column without red, so the comparison
            // below covers the full width.
            for (int y = 0; y < height(); ++y) {
                for (int x = 0; x < width(); ++x) red[x] += pixel(x, y) == state.colours.red;
            }
            std::map<int, int> expected;
            if (clocks != 0) {
                const double s = state.area.view_scale, h = state.area.tick_half_height;
                const double cx = state.area.view_centre_x, cy = state.area.view_centre_y;
                for (int system : {SYSTEM_S0, SYSTEM_S1, SYSTEM_S2}) {
                    const double x =
                        wrap_trunc(state.area.scroll_x + red_point_px(state, frame, system), width());
                    const double y = axis_of(state, system);
                    if (show <= 3) {
                        expected[static_cast<int>(x)] = static_cast<int>(y + h) - static_cast<int>(y - h) + 1;
                    } else {
                        const double xp = cx + s * ((x - cx) + state.area.view_tilt_cos * (cy - y));
                        const double yp = cy - s * state.area.view_tilt_sin * (cy - y);
                        expected[static_cast<int>(xp)] =
                            static_cast<int>(yp + s * h) - static_cast<int>(yp - s * h) + 1;
                    }
                }
                // Expected counts are keyed by column, so two ticks in one column would overwrite
                // each other and leave fewer than three entries.
                ASSERT_EQ(expected.size(), 3u) << "show " << show << ": the ticks must not share a column";
            }
            for (const auto& [x, n] : red) {
                const auto it = expected.find(x);
                EXPECT_EQ(n, it == expected.end() ? 0 : it->second)
                    << "show " << show << ", " << clocks << " clocks, column " << x;
            }
        }
    }
}

}  // namespace
