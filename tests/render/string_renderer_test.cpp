#include "render/string_renderer.h"

#include <cmath>
#include <set>
#include <vector>

#include "render/pixel_math.h"
#include "render_test_base.h"
#include "wave/kinematics.h"

namespace {

// Uses slot `slot` for y and its companion for x, both directions.
void select_profiles(SimulationState& s, int slot) {
    s.selection.wave = slot;
    s.selection.profile_y_forward = s.selection.profile_y_backward = slot;
    s.selection.profile_x_forward = s.selection.profile_x_backward =
        slot < 24 ? s.profiles.partner_index[slot] : 24;
    s.selection.half_periods = s.profiles.profile_half_periods[slot];
}

// Rows axis - half .. axis + half of the whole width.
std::vector<GrColor> band(const GrContext* ctx, double axis, int half, int w) {
    std::vector<GrColor> out;
    for (int d = -half; d <= half; ++d) {
        for (int x = 0; x < w; ++x) out.push_back(GrPixelC(ctx, x, static_cast<int>(axis) + d));
    }
    return out;
}

class StringTest : public RenderTest {
  protected:
    void draw_alone(int system) {
        begin_frame();
        draw_string(state, frame, system);
    }
    std::vector<GrColor> buffer_copy() const {
        const uint8_t* p = gfx_context_pixels(state.screen.anim_buffer);
        return std::vector<GrColor>(p, p + width() * height());
    }
};

// ---- S1 at rest is S0 on another line

struct CoincideCase {
    const char* name;
    int slot;
    double time;
    int show;
    double scroll_x;
    bool forward_only = false;  // backward profiles zero: the far side of a centre differs
};

class StringAtRestTest : public StringTest, public ::testing::WithParamInterface<CoincideCase> {};

TEST_P(StringAtRestTest, S1AtRestDrawsS0sShapeOnItsOwnLine) {
    const CoincideCase& c = GetParam();
    select_profiles(state, c.slot);
    if (c.forward_only)
        state.selection.profile_y_backward = state.selection.profile_x_backward = ZERO_PROFILE_SLOT;
    state.selection.show_type = c.show;
    state.timing.time = c.time;
    state.area.scroll_x = c.scroll_x;
    state.colours.moving = state.colours.green;
    constexpr int HALF = 130;

    draw_alone(SYSTEM_S0);
    const std::vector<GrColor> s0 = band(state.screen.anim_buffer, state.s0.axis_y, HALF, width());
    draw_alone(SYSTEM_S1);
    std::vector<GrColor> s1 = band(state.screen.anim_buffer, state.s1.axis_y, HALF, width());
    for (GrColor& p : s1) p = p == state.colours.green ? state.colours.fg : p;

    int differing = 0, dots = 0;
    for (size_t i = 0; i < s0.size(); ++i) {
        differing += s0[i] != s1[i];
        dots += s0[i] == state.colours.fg;
    }
    EXPECT_EQ(differing, 0) << c.name;
    EXPECT_GT(dots, 200) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StringAtRestTest,
    ::testing::Values(CoincideCase{"start-up wave, line", 3, 0.77, 0, 200.0},
                      CoincideCase{"wave with a longitudinal part, line", 14, 1.31, 0, 200.0},
                      CoincideCase{"longitudinal part, central, across the edge", 14, 2.05, 1, 700.0},
                      CoincideCase{"central, fractional scroll", 16, 0.4, 1, 399.5},
                      CoincideCase{"central, outgoing wave only", 14, 0.9, 1, 400.0, true}),
    [](const auto& info) { return std::to_string(info.index); });

// ---- the central wave on a line

TEST_F(StringTest, CentralWaveIsMirrorSymmetricAboutItsCentre) {
    struct Case {
        const char* name;
        int system;
        double origin_at_t0;
        int centre;     // screen column of the centre
        int tolerance;  // mismatching pixels allowed
    };
    const Case cases[] = {
        {"S0", SYSTEM_S0, 0.0, 400, 0},
        // The shifted arguments are not exact mirrors in floating point: a value on a
        // half pixel may put one dot a row off its mirror (two pixels).
        {"S1 at rest, origin moved by 2 units", SYSTEM_S1, 2.0, 450, 2},
    };
    // At rest a moved origin x0 comes with the phases +-x0 (x0 / b = (phi - phi') / 2).
    state.selection.show_type = 1;
    state.area.scroll_x = 400.0;
    for (const Case& c : cases) {
        state.s1.origin_at_t0 = c.origin_at_t0;
        state.s1.phase_fwd = c.origin_at_t0;
        state.s1.phase_back = -c.origin_at_t0;
        for (double t : {0.3, 1.1, 2.7}) {
            state.timing.time = t;
            draw_alone(c.system);
            int asymmetric = 0, dots = 0;
            for (int k = 0; k <= 260; ++k) {
                for (int y = 0; y < height(); ++y) {
                    asymmetric += pixel(c.centre + k, y) != pixel(c.centre - k, y);
                    dots += pixel(c.centre + k, y) == state.colours.fg;
                }
            }
            EXPECT_LE(asymmetric, c.tolerance) << c.name << ", t = " << t;
            EXPECT_GT(dots, 250) << c.name << ", t = " << t;
        }
    }
}

double constant_0_02(const SimulationState&, double) { return 0.02; }

TEST_F(StringTest, CentreOfTheCentralWaveUsesDistanceEpsilon) {
    // A forward profile that is constant: the wave is 0.02 / distance, so the centre
    // column shows 0.02 / 0.05 = 0.4 (5 pixels) and its neighbours 0.02 / 0.04 (6).
    state.profiles.profile_table[0] = constant_0_02;
    state.selection.profile_y_forward = 0;
    state.selection.profile_y_backward = ZERO_PROFILE_SLOT;
    state.selection.show_type = 1;
    state.area.scroll_x = 400.0;
    state.motion.relative_origin = 3.0;  // keep the red point away from the centre
    draw_alone(SYSTEM_S0);
    const int axis = static_cast<int>(state.s0.axis_y);
    EXPECT_EQ(pixel(400, axis - 5), state.colours.fg);
    EXPECT_EQ(count_in_column(400, 0, height() - 1, state.colours.fg), 1);
    EXPECT_EQ(pixel(399, axis - 6), state.colours.fg);
    EXPECT_EQ(pixel(401, axis - 6), state.colours.fg);
}

// ---- wrap at the edges of the area

struct WrapCase {
    const char* name;
    int show;
    int system;
    double origin_at_t0;
    double scroll_x;
};

class StringWrapTest : public StringTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(StringWrapTest, StringContinuesAcrossTheEdgeAndRestLineIsOnlyOutsideIt) {
    const WrapCase& c = GetParam();
    state.selection.show_type = c.show;
    state.timing.time = 1.25;  // the start-up wave is flat at t = 0
    state.area.scroll_x = c.scroll_x;
    state.s1.origin_at_t0 = c.origin_at_t0;
    draw_alone(c.system);

    const bool s0 = c.system == SYSTEM_S0;
    const GrColor colour = s0 ? state.colours.fg : state.colours.moving;
    const double axis_y = s0 ? state.s0.axis_y : state.s1.axis_y;
    const int axis = static_cast<int>(axis_y);
    const int w = width();
    const int n = 250;  // 25 pixels x half-length 10
    const int first = s0 ? (c.show == 0 ? 0 : -n) : frame.spans[SYSTEM_S1].first_px;
    const int last = s0 ? n : frame.spans[SYSTEM_S1].last_px;
    const double left_end = s0 ? (c.show == 0 ? 0 : -n) : frame.spans[SYSTEM_S1].left_px;
    const double right_end = s0 ? n : frame.spans[SYSTEM_S1].right_px;
    const int shift = static_cast<int>(std::floor(c.scroll_x));
    auto wrapped = [w](long p) { return static_cast<int>(((p % w) + w) % w); };

    std::set<int> string_columns;
    for (int i = first; i <= last; ++i) string_columns.insert(wrapped(i + shift));
    const int left = static_cast<int>(wrap_px(left_end + c.scroll_x, w));
    const int right = static_cast<int>(wrap_px(right_end + c.scroll_x, w));
    const int red =
        wrapped((s0 ? frame.spans[SYSTEM_S0].red_point_px : frame.spans[SYSTEM_S1].red_point_px) + shift);
    EXPECT_GT(left, right) << c.name << ": the case must cross the edge";

    auto near = [w](int a, int b) {
        int d = std::abs(a - b);
        return std::min(d, w - d) <= 2;
    };
    int off_axis = 0;
    for (int x = 0; x < w; ++x) {
        if (near(x, left) || near(x, right) || near(x, red)) continue;  // ticks and red point
        const int in_band = count_in_column(x, axis - 130, axis + 130, colour);
        EXPECT_EQ(in_band, 1) << c.name << ": column " << x;
        if (string_columns.count(x)) {
            off_axis += pixel(x, axis) != colour;
        } else {
            EXPECT_EQ(pixel(x, axis), colour) << c.name << ": rest line at column " << x;
        }
    }
    EXPECT_GT(off_axis, 100) << c.name << ": the string lies flat";
}

INSTANTIATE_TEST_SUITE_P(Cases, StringWrapTest,
                         ::testing::Values(WrapCase{"S0 line", 0, SYSTEM_S0, 0.0, 700.0},
                                           WrapCase{"S0 line, fractional scroll", 0, SYSTEM_S0, 0.0, 699.5},
                                           WrapCase{"S0 central", 1, SYSTEM_S0, 0.0, 740.0},
                                           WrapCase{"S1 line, moved origin", 0, SYSTEM_S1, 4.0, 600.0},
                                           WrapCase{"S1 central, negative scroll", 1, SYSTEM_S1, 0.0, -70.0}),
                         [](const auto& info) { return std::to_string(info.index); });

// Whole-pixel scrolls take an integer path; far out they take the double path.
// Both must put every dot in the same place.
TEST_F(StringTest, WholePixelScrollGivesTheSamePictureAsTheGeneralWrap) {
    select_profiles(state, 14);
    state.amplitudes.x_central = 3.0;  // displacements of several area widths
    state.amplitudes.y_central = 0.3;
    for (int i = 0; i < 51; ++i) compose_speed(state, SYSTEM_S1, +1);
    state.timing.time = 1.7;
    const double far = 800.0 * (1 << 20);  // beyond the integer path's range
    for (int show : {0, 1}) {
        for (int system : {SYSTEM_S0, SYSTEM_S1}) {
            state.selection.show_type = show;
            state.area.scroll_x = 123.0;
            draw_alone(system);
            const std::vector<GrColor> near = buffer_copy();
            state.area.scroll_x = 123.0 + far;
            draw_alone(system);
            EXPECT_TRUE(near == buffer_copy()) << "show " << show << " system " << system;
        }
    }
}

// Dots go to row trunc(axis - dy): whole axes take an integer path, others the
// double one. Below a whole axis by less than a pixel, every dot, tick and red
// point lands on the same row as on the whole axis.
TEST_F(StringTest, FractionalAxisTruncatesToTheRowsOfTheWholeAxis) {
    select_profiles(state, 14);
    state.amplitudes.y_central = 1.5;  // rows well inside the area: no truncation across zero
    for (int i = 0; i < 40; ++i) compose_speed(state, SYSTEM_S1, +1);
    state.timing.time = 0.9;
    state.motion.relative_origin = 2.0;
    for (int show : {0, 1}) {
        for (int system : {SYSTEM_S0, SYSTEM_S1}) {
            state.selection.show_type = show;
            state.s0.axis_y = state.s1.axis_y = 190.0;
            draw_alone(system);
            const std::vector<GrColor> whole = buffer_copy();
            state.s0.axis_y = state.s1.axis_y = 190.75;
            draw_alone(system);
            EXPECT_TRUE(whole == buffer_copy()) << "show " << show << " system " << system;
        }
    }
}

// ---- rounding of each point

double constant_pos(const SimulationState&, double) { return 0.04; }
double constant_neg(const SimulationState&, double) { return -0.04; }
double constant_small(const SimulationState&, double) { return 0.02; }

struct PointRoundingCase {
    const char* name;
    WaveProfile y_profile, x_profile;
    int dy, dx;  // expected displacement in pixels, dy up
};

TEST_F(StringTest, DisplacementsOfHalfAPixelRoundAwayFromZero) {
    // Q * Y * amp = 25 * 0.04 * 0.5 = 0.5 pixel.
    const PointRoundingCase cases[] = {
        {"+0.5 both", constant_pos, constant_pos, 1, 1},
        {"-0.5 both", constant_neg, constant_neg, -1, -1},
        {"+0.25 stays", constant_small, constant_neg, 0, -1},
    };
    state.area.scroll_x = 200.0;
    state.motion.relative_origin = 8.0;
    for (const PointRoundingCase& c : cases) {
        state.profiles.profile_table[0] = c.y_profile;
        state.profiles.profile_table[1] = c.x_profile;
        state.selection.profile_y_forward = 0;
        state.selection.profile_x_forward = 1;
        state.selection.profile_y_backward = state.selection.profile_x_backward = ZERO_PROFILE_SLOT;
        draw_alone(SYSTEM_S0);
        const int axis = static_cast<int>(state.s0.axis_y);
        for (int column : {250, 300, 320}) {
            EXPECT_EQ(pixel(column + c.dx, axis - c.dy), state.colours.fg) << c.name << " at " << column;
            EXPECT_EQ(count_in_column(column + c.dx, 0, height() - 1, state.colours.fg), 1)
                << c.name << " at " << column;
        }
    }
}

}  // namespace
