#include "render/frame_renderer.h"

#include <cmath>
#include <limits>
#include <string>

#include "render_test_base.h"
#include "state/state_ref.h"
#include "wave/kinematics.h"

namespace {

class FrameRendererTest : public RenderTest {
  protected:
    int screen_differences() const {
        int n = 0;
        for (int y = 0; y < height(); ++y) {
            for (int x = 0; x < width(); ++x) n += GrPixelC(GrScreenContext(), x, y) != pixel(x, y);
        }
        return n;
    }
    // Screen pixels right of or below the animation area that are not colour c.
    int pixels_outside_area_not(GrColor c) const {
        const GrContext* screen = GrScreenContext();
        int n = 0;
        for (int y = 0; y < GrContextHeight(screen); ++y) {
            for (int x = 0; x < GrContextWidth(screen); ++x) {
                if (x >= width() || y >= height()) n += GrPixelC(screen, x, y) != c;
            }
        }
        return n;
    }
};

TEST_F(FrameRendererTest, FrameReachesTheScreenInOneCopyAndLeavesTheScreenCurrent) {
    state.timing.time = 0.9;
    state.clocks.count = 2;
    state.clocks.positions[1] = 4.0;
    GrSetContext(nullptr);
    GrClearScreen(state.colours.navy);
    render_frame(state, frame);
    EXPECT_EQ(GrCurrentContext(), GrScreenContext());
    EXPECT_EQ(screen_differences(), 0);
    // Below the animation area the screen is untouched.
    EXPECT_EQ(GrPixelC(GrScreenContext(), 10, height()), state.colours.navy);
}

TEST_F(FrameRendererTest, S0IsDrawnOverS1) {
    // On one line, at rest, S1's dots fall on S0's: the later string must win.
    state.timing.time = 0.6;
    state.s1.axis_y = state.s0.axis_y;
    state.colours.moving = state.colours.green;
    render_frame(state, frame);
    const int axis = static_cast<int>(state.s0.axis_y);
    int fg = 0, green = 0;
    for (int x = state.area.anim_width / 4 + 5; x < state.area.anim_width / 4 + 245; ++x) {
        fg += count_in_column(x, axis - 125, axis + 125, state.colours.fg);
        green += count_in_column(x, axis - 125, axis + 125, state.colours.green);
    }
    EXPECT_GT(fg, 200);
    EXPECT_EQ(green, 0);
}

TEST_F(FrameRendererTest, StringsAppearOnlyInTheLineShows) {
    // S1's rest line fills its row in the line shows; the space shows draw dots
    // there only where a grid column crosses it or a displaced dot lands on it.
    state.timing.time = 0.6;
    const int row = static_cast<int>(state.s1.axis_y);
    for (int show = 0; show < SHOW_COUNT; ++show) {
        state.selection.show_type = show;
        state.area.scroll_x = 200.0;
        render_frame(state, frame);
        int fg = 0;
        for (int x = 0; x < width(); ++x) fg += pixel(x, row) == state.colours.fg;
        if (show <= 1) {
            EXPECT_GT(fg, width() / 3) << "show " << show;
        } else {
            EXPECT_LT(fg, width() / 4) << "show " << show;
        }
    }
}

struct NonsenseCase {
    const char* name;
    void (*apply)(SimulationState&);
    // The fields the frame writes must come out finite: false where the case's own
    // values make them NaN or infinite (a NaN speed gives a NaN origin).
    bool finite_frame;
};

// The fields a frame writes back into the state; later frames read them again.
const StateRef<double> FRAME_WRITTEN_FIELDS[] = {
    STATE_REF(double, s.s1.origin),
    STATE_REF(double, s.s2.origin),
    STATE_REF(double, s.area.scroll_x),
    STATE_REF(double, s.compression.radius),
    STATE_REF(double, s.compression.radius_px),
};

// Whatever the state holds, the picture stays inside the animation area (the
// rest of the screen keeps the colour it had) and the frame makes no field it
// writes NaN or infinite unless the case's values make it so. The sanitized build checks that no
// write lands outside the buffer's memory.
TEST_F(FrameRendererTest, NonsenseStatesDrawWithoutFault) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    const NonsenseCase cases[] = {
        {"NaN speed",
         [](SimulationState& s) {
             s.s1.speed = std::nan("");
             s.timing.time = 1.0;
         },
         false},
        {"huge origin", [](SimulationState& s) { s.s1.origin_at_t0 = 1e300; }, true},
        {"infinite scroll", [](SimulationState& s) { s.area.scroll_x = inf; }, false},
        {"contraction 0, central",
         [](SimulationState& s) {
             s.s1.contraction = 0.0;
             s.selection.show_type = 1;
         },
         true},
        {"huge amplitude",
         [](SimulationState& s) {
             s.amplitudes.y_central = 1e200;
             s.amplitudes.x_central = -1e200;
             s.timing.time = 1;
         },
         true},
        {"show out of range", [](SimulationState& s) { s.selection.show_type = 42; }, true},
        {"negative clock count", [](SimulationState& s) { s.clocks.count = -5; }, true},
        {"too many clocks",
         [](SimulationState& s) {
             s.clocks.count = 100000;
             s.clocks.positions[0] = 1e308;
         },
         true},
        {"wave slot out of range",
         [](SimulationState& s) {
             s.selection.wave = 99;
             s.selection.profile_y_forward = -3;
         },
         true},
        {"third system far away",
         [](SimulationState& s) {
             s.s2.visible = true;
             s.s2.axis_y = -1e9;
             s.s2.origin_at_t0 = -1e12;
         },
         true},
        {"plane wave, NaN angle",
         [](SimulationState& s) {
             s.plane.on = true;
             s.plane.angle_cos = std::nan("");
         },
         false},
        {"fractional scroll and axis",
         [](SimulationState& s) {
             s.area.scroll_x = -1234.37;
             s.s0.axis_y = 77.7;
         },
         true},
        {"NaN axis", [](SimulationState& s) { s.s0.axis_y = std::nan(""); }, false},
        {"zero grid steps",
         [](SimulationState& s) {
             s.area.grid_row_step = 0.0;
             s.area.lattice_col_step = -5.0;
         },
         true},
        {"compression node out of range", [](SimulationState& s) { s.compression.node = 500; }, true},
        {"compression k zero",
         [](SimulationState& s) {
             s.compression.k = 0.0;
             s.timing.time = 2.0;
         },
         true},
        {"view scale huge", [](SimulationState& s) { s.area.view_scale = 1e300; }, true},
    };
    release_render_state(state);  // each case starts from a fresh state of its own
    for (const NonsenseCase& c : cases) {
        for (int show = 0; show < SHOW_COUNT; ++show) {
            SCOPED_TRACE(std::string(c.name) + ", show " + std::to_string(show));
            setup_render_state(state, 4, show);
            state.clocks.count = 3;
            c.apply(state);
            GrSetContext(nullptr);
            const GrColor outside = state.colours.orange;
            GrClearScreen(outside);
            render_frame(state, frame);
            render_frame(state, frame);
            EXPECT_EQ(pixels_outside_area_not(outside), 0);
            if (c.finite_frame) {
                for (const StateRef<double>& field : FRAME_WRITTEN_FIELDS) {
                    EXPECT_TRUE(std::isfinite(field(state))) << field(state);
                }
            }
            release_render_state(state);
        }
    }
    setup_render_state(state, 4);
}

}  // namespace
