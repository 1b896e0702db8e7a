/*
 * Checks how far a wave source moves a grid dot, in three ways: single dots with constant profiles
 * worked out by hand, a sweep that compares many dots with a direct evaluation of the wave
 * formulas, and the column and row parts from which a dot's place is built. The tests enter show
 * 2, configure the state and then call prepare_frame, because grid_displacement and
 * make_grid_source take the frame values as well as the state. A state change made after
 * prepare_frame would leave the two out of step.
 */
#include "render/grid_sources.h"

#include <cmath>
#include <numbers>
#include <ostream>

#include "grid_test_support.h"
#include "render_test_base.h"
#include "wave/kinematics.h"
#include "wave/profiles.h"

namespace {

using namespace grid_test;

// ---- single dots with constant profiles
//
// With a constant forward profile and no backward one, the wave a dot gets is its
// distance alone (central) or the amplitude alone (plane), so each case below is
// worked out by hand. Mode 4: W = 800, S0 origin at column 400, S0 axis at row
// 131, S1 axis at row 261, L = 10 units = 250 pixels, P = Q = 25, amplitudes 0.5
// (central) and 0.1 (plane). Ya = 2.4 and Xa = 0.8 give
//   central: dx = R(25 * 0.8 / r * 0.5) = R(10 / r), dy = R(30 / r);
//   plane:   dx = R(25 * 0.8 * 0.1) = 2,            dy = R(25 * 2.4 * 0.1) = 6.

double constant_2_4(const SimulationState&, double) { return 2.4; }
// Ignores time and position, so the expected displacement does not depend on the phase of the
// wave.
double constant_0_8(const SimulationState&, double) { return 0.8; }

// Puts the constants into slots 0 and 1 of this state's profile table and selects them as the
// forward waves. The backward waves are subtracted in the formulas, so they need the zero slot for
// the constants to come through unchanged.
void use_constant_wave(SimulationState& s) {
    s.profiles.profile_table[0] = constant_2_4;
    s.profiles.profile_table[1] = constant_0_8;
    s.selection.profile_y_forward = 0;
    s.selection.profile_x_forward = 1;
    s.selection.profile_y_backward = s.selection.profile_x_backward = ZERO_PROFILE_SLOT;
}

// Changes nothing: the state the tests start from already has central waves.
void central(SimulationState&) {}
void plane(SimulationState& s) { s.plane.on = true; }
// The band turned to run along x: s = y', so only the side extent limits it.
void plane_across(SimulationState& s) {
    s.plane.on = true;
    // At 90 degrees the distance along the wave is y' alone, so it is 0 along the system's own
    // axis however far the dot is to the side.
    set_plane_angle(s, std::numbers::pi / 2.0);
}
// Puts the origin at column 760, 40 pixels before the right edge, so the 250 pixel reach continues
// at the left. A dot at column 10 is then 50 pixels away, which is 2 units, and gets 10 / 2 = 5
// and 30 / 2 = 15.
void central_at_right_edge(SimulationState& s) { s.area.scroll_x = 760.0; }
void plane_at_right_edge(SimulationState& s) {
    s.area.scroll_x = 760.0;
    plane(s);
}
void plane_across_at_right_edge(SimulationState& s) {
    s.area.scroll_x = 760.0;
    plane_across(s);
}
// The 250 pixel half-string of S1 at rest runs from 700 to 950, so its end appears at column 150.
void central_across_the_edge(SimulationState& s) { s.area.scroll_x = 700.0; }
// S1 keeps a central wave while the plane wave is on, so the kind of wave has to be chosen for
// each system and not once for the frame.
void plane_with_s1_central(SimulationState& s) {
    s.plane.on = true;
    s.s1.central = true;
}

struct DotCase {
    const char* name;
    void (*configure)(SimulationState&);
    int system;
    double x, y;  // rest position of the dot, screen pixels
    // Expected displacement in whole pixels, after rounding.
    int dx, dy;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name in place of
// the raw bytes of the struct.
void PrintTo(const DotCase& c, std::ostream* os) { *os << c.name; }

class DotTest : public RenderTest, public ::testing::WithParamInterface<DotCase> {};

// At the source the distance is 0 and 0.05 stands in for it, which gives 10 / 0.05 = 200 and 30 /
// 0.05 = 600. At 240 pixels, r = 9.6 gives 1.04 and 3.125, so 1 and 3.
TEST_P(DotTest, DisplacementOfOneDotFromOneSource) {
    const DotCase& c = GetParam();
    enter_show(state, 2);
    use_constant_wave(state);
    c.configure(state);
    prepare_frame(state, frame);
    const GridDisplacement d = grid_displacement(state, frame, c.system, c.x, c.y);
    EXPECT_EQ(d.dx, c.dx) << c.name;
    EXPECT_EQ(d.dy, c.dy) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DotTest,
    ::testing::Values(
        DotCase{"central S0 at its source: distance 0.05", central, SYSTEM_S0, 400, 131, 200, 600},
        DotCase{"central S0, 1 pixel inside L (r = 9.96)", central, SYSTEM_S0, 649, 131, 1, 3},
        DotCase{"central S0, on the circle r = L", central, SYSTEM_S0, 650, 131, 1, 3},
        DotCase{"central S0, 1 pixel outside L", central, SYSTEM_S0, 651, 131, 0, 0},
        DotCase{"central S0, on the circle at (6, 8) units", central, SYSTEM_S0, 550, -69, 1, 3},
        DotCase{"central S0, just outside at (6.04, 8)", central, SYSTEM_S0, 551, -69, 0, 0},
        DotCase{"central S0, left of the source (r = 9.6)", central, SYSTEM_S0, 160, 131, 1, 3},
        DotCase{"central S0, below the source (r = 9.8)", central, SYSTEM_S0, 400, 376, 1, 3},
        DotCase{"central S1 at rest, at its source", central, SYSTEM_S1, 400, 261, 200, 600},
        DotCase{"central S1 at rest, on S0's axis (r = 5.2)", central, SYSTEM_S1, 400, 131, 2, 6},
        // S1 at rest on a whole pixel: its string ends at 250, its last inside
        // column is 249, and the dot at 250 is tested against the end, not 249.
        DotCase{"central S1, far end of its string across the edge", central_across_the_edge, SYSTEM_S1, 150,
                261, 1, 3},
        DotCase{"S2 not shown", central, SYSTEM_S2, 400, 131, 0, 0},
        DotCase{"plane S0, middle of the band", plane, SYSTEM_S0, 400, 131, 2, 6},
        DotCase{"plane S0, inside the band along x (s = 9.53)", plane, SYSTEM_S0, 675, 131, 2, 6},
        DotCase{"plane S0, past the band along x (s = 10.39)", plane, SYSTEM_S0, 700, 131, 0, 0},
        DotCase{"plane S0, inside the band below (s = 9.5)", plane, SYSTEM_S0, 400, 606, 2, 6},
        DotCase{"plane S0, past the band below (s = 10.5)", plane, SYSTEM_S0, 400, 656, 0, 0},
        DotCase{"plane across, 14.8 units right: inside e_p", plane_across, SYSTEM_S0, 770, 131, 2, 6},
        DotCase{"plane across, 14.8 units left: inside e_p", plane_across, SYSTEM_S0, 30, 131, 2, 6},
        DotCase{"plane across, 15.2 units right: beyond e_p", plane_across, SYSTEM_S0, 780, 131, 0, 0},
        DotCase{"plane across, 15.2 units left: beyond e_p", plane_across, SYSTEM_S0, 20, 131, 0, 0},
        DotCase{"central source at the right edge moves the left edge (2 units)", central_at_right_edge,
                SYSTEM_S0, 10, 131, 5, 15},
        DotCase{"central source at the right edge, 2 units to its left", central_at_right_edge, SYSTEM_S0,
                710, 131, 5, 15},
        DotCase{"central source at the right edge, 14.4 units either way", central_at_right_edge, SYSTEM_S0,
                400, 131, 0, 0},
        DotCase{"plane source at the right edge moves the left edge", plane_at_right_edge, SYSTEM_S0, 20, 131,
                2, 6},
        DotCase{"plane across at the right edge, 14.4 units to its left", plane_across_at_right_edge,
                SYSTEM_S0, 400, 131, 2, 6},
        DotCase{"plane across at the right edge, 15.2 units to its left", plane_across_at_right_edge,
                SYSTEM_S0, 380, 131, 0, 0},
        DotCase{"mixed: S0 plane at S1's source (s = 2.6)", plane_with_s1_central, SYSTEM_S0, 400, 261, 2, 6},
        DotCase{"mixed: S1 central at its source", plane_with_s1_central, SYSTEM_S1, 400, 261, 200, 600},
        DotCase{"mixed: S1 central, 11.3 units away where its plane wave would reach", plane_with_s1_central,
                SYSTEM_S1, 600, 61, 0, 0}),
    [](const auto& info) { return std::to_string(info.index); });

// ---- a moving central wave is an ellipse

TEST_F(RenderTest, MovingCentralWaveCoversAnEllipseContractedAlongX) {
    enter_show(state, 2);
    use_constant_wave(state);
    for (int i = 0; i < 150; ++i) compose_speed(state, SYSTEM_S1, +1);
    state.timing.time = 1.0;
    prepare_frame(state, frame);
    const double b = state.s1.contraction;
    const double origin = state.s1.origin;
    // A probe at 0.96 L ahead lies outside only if b is below 0.96. At a lower speed the ellipse
    // would be too close to a circle to tell the two apart, so the test stops here.
    ASSERT_LT(b, 0.9);
    const double L = 10.0;
    const double axis = state.s1.axis_y;
    // Own distances between 9.5 and 10 give (1, 3); beyond L nothing.
    struct Probe {
        const char* name;
        // Measured in the lab frame with y upwards. Along x the own distance is lab_dx / b, so
        // 0.96 b L becomes 9.6 units; along y nothing is contracted.
        double lab_dx, lab_dy;  // from the moving origin, length units
        int dx, dy;
    };
    const Probe probes[] = {
        {"0.96 b L ahead", 0.96 * b * L, 0.0, 1, 3},
        {"0.96 b L behind", -0.96 * b * L, 0.0, 1, 3},
        {"1.04 b L ahead", 1.04 * b * L, 0.0, 0, 0},
        {"1.04 b L behind", -1.04 * b * L, 0.0, 0, 0},
        {"0.96 L ahead: outside, contracted", 0.96 * L, 0.0, 0, 0},
        {"0.96 L above: inside, not contracted", 0.0, 0.96 * L, 1, 3},
        {"0.96 L below", 0.0, -0.96 * L, 1, 3},
        {"1.04 L above", 0.0, 1.04 * L, 0, 0},
    };
    for (const Probe& p : probes) {
        // Dots sit on whole pixels. Rounding shifts a probe by at most half a pixel, well within
        // the 0.4 units between it and the limit of the wave.
        const double X = std::round(state.area.scroll_x + 25.0 * (origin + p.lab_dx));
        const double Y = std::round(axis - 25.0 * p.lab_dy);
        const GridDisplacement d = grid_displacement(state, frame, SYSTEM_S1, X, Y);
        EXPECT_EQ(d.dx, p.dx) << p.name;
        EXPECT_EQ(d.dy, p.dy) << p.name;
    }
}

// ---- the real waves against the formulas

struct ExpectedDot {
    GridDisplacement d;
    // Kept so that the sweep can leave out values too close to a rounding tie. For a dot outside
    // the wave they stay 0, which is far from a tie, so such dots are still compared.
    double raw_dx = 0.0, raw_dy = 0.0;  // before rounding
};

// One source at one dot, from the definition: wrap rule, own-frame coordinates,
// then the central wave divided by the distance, or the plane wave in its band
// and side extent.
ExpectedDot expected_space_dot(const SimulationState& s, const FrameValues& frame, int system, double X,
                               double Y) {
    ExpectedDot e;
    // A system that is not shown moves no dot, whatever its other fields hold.
    if (!system_visible(s, system)) return e;
    const bool is_central = system_central(s, system);
    const double L = half_length(s);
    // Gives the dot's place in the system's own frame: the wrap past the screen edge is settled
    // first, then x', y' and ct' follow.
    const DotPlace p = place_dot(s, frame, system, is_central, L, X, Y);
    auto f = [&s](int slot, double x) { return evaluate_profile(s, slot, x); };
    double xw, yw;
    if (is_central) {
        double r = std::sqrt(p.y_own * p.y_own + p.x_own * p.x_own);
        // The limit is tested on the true distance and includes r = L. Only afterwards is a
        // distance of 0 replaced, so that the division below stays finite.
        if (r > L) return e;
        if (r == 0.0) r = s.area.centre_epsilon;
        // The forward wave is read at ct' - r and the backward wave at ct' + r, and their
        // difference falls off with 1 / r. Both arguments use the same replaced r as the divisor.
        xw = (f(s.selection.profile_x_forward, p.ct_own - r) -
              f(s.selection.profile_x_backward, p.ct_own + r)) /
             r * s.amplitudes.x_central;
        yw = (f(s.selection.profile_y_forward, p.ct_own - r) -
              f(s.selection.profile_y_backward, p.ct_own + r)) /
             r * s.amplitudes.y_central;
    } else {
        // Distance along the direction of the wave, with a sign. The band extends L to either
        // side, hence the absolute value in the next test.
        const double d = p.y_own * s.plane.angle_sin + p.x_own * s.plane.angle_cos;
        if (std::fabs(d) > L || !inside_side_extent(s, p)) return e;
        // A plane wave does not weaken with distance, so there is no division by d, and it has
        // amplitudes of its own.
        xw = (f(s.selection.profile_x_forward, p.ct_own - d) -
              f(s.selection.profile_x_backward, p.ct_own + d)) *
             s.amplitudes.x_plane;
        yw = (f(s.selection.profile_y_forward, p.ct_own - d) -
              f(s.selection.profile_y_backward, p.ct_own + d)) *
             s.amplitudes.y_plane;
    }
    // The two directions have separate scales, so they must not be swapped even where both are 25.
    e.raw_dx = s.area.pixels_per_unit * xw;
    e.raw_dy = s.area.pixels_per_unit_y * yw;
    e.d = {round_half_away(e.raw_dx), round_half_away(e.raw_dy)};
    return e;
}

// A time other than 0 makes ct' differ from 0, so a formula that dropped the time would show up.
void sweep_central_at_rest(SimulationState& s) { s.timing.time = 0.37; }
void sweep_central_moving(SimulationState& s) {
    // S2 has to be visible, or the sweep would compare nothing but zeros for it.
    show_third_system(s);
    set_moving(s, 60, 45);
}
void sweep_plane_moving(SimulationState& s) {
    sweep_central_moving(s);
    s.plane.on = true;
}
void sweep_plane_turned_fractional_scroll(SimulationState& s) {
    s.plane.on = true;
    // The cosine of 2 rad is negative, so the wave leans towards negative x and a wrong sign in
    // the projection would show.
    set_plane_angle(s, 2.0);
    // A fractional scroll puts the source between pixels, so a source column rounded too early
    // would give different distances.
    s.area.scroll_x = 413.25;
    set_moving(s, 35, 0);
}
void sweep_mixed(SimulationState& s) {
    show_third_system(s);
    s.plane.on = true;
    s.s1.central = true;
    set_moving(s, 90, 20);
}
void sweep_across_the_edge(SimulationState& s) {
    // The origin lies 29.5 pixels before the right edge, so much of the wave wraps to the left,
    // and the half pixel keeps whole columns off the source itself.
    s.area.scroll_x = 770.5;
    set_moving(s, 40, 0);
}

struct SweepCase {
    const char* name;
    void (*configure)(SimulationState&);
};

TEST_F(RenderTest, DisplacementOfEveryDotFollowsTheWaveFormulas) {
    const SweepCase cases[] = {
        {"central, at rest, t = 0.37", sweep_central_at_rest},
        {"central, S1 and S2 moving", sweep_central_moving},
        {"plane, S1 and S2 moving", sweep_plane_moving},
        {"plane at 2 rad, fractional scroll", sweep_plane_turned_fractional_scroll},
        {"plane with S1 central", sweep_mixed},
        {"sources across the edge", sweep_across_the_edge},
    };
    for (const SweepCase& c : cases) {
        // Each case starts from a new state, so no speed, angle or scroll of the case before it
        // remains.
        release_render_state(state);
        setup_render_state(state, 4);
        enter_show(state, 2);
        use_wave(state, 14, 2);
        c.configure(state);
        prepare_frame(state, frame);
        int moved = 0, still = 0, mismatches = 0;
        for (int system : {SYSTEM_S0, SYSTEM_S1, SYSTEM_S2}) {
            // The rows start above the screen because a dot resting outside can still be asked
            // for. With 75 rows and 267 columns a case covers 20,025 dots for each system.
            for (double Y = -60.0; Y <= 460.0; Y += 7.0) {
                for (double X = 0.0; X <= 800.0; X += 3.0) {
                    const ExpectedDot e = expected_space_dot(state, frame, system, X, Y);
                    // A value within a hair of a half may round either way.
                    if (distance_from_tie(e.raw_dx) < 1e-9 || distance_from_tie(e.raw_dy) < 1e-9) continue;
                    const GridDisplacement d = grid_displacement(state, frame, system, X, Y);
                    const bool same = d.dx == e.d.dx && d.dy == e.d.dy;
                    // The counter goes up only for a mismatch, since the first operand cuts the
                    // expression short. Five are reported in detail, and the full number is
                    // checked after the loops.
                    if (!same && mismatches++ < 5) {
                        ADD_FAILURE()
                            << c.name << ": system " << system << " at (" << X << ", " << Y << "): got ("
                            << d.dx << ", " << d.dy << "), expected (" << e.d.dx << ", " << e.d.dy << ")";
                    }
                    (e.d.dx != 0 || e.d.dy != 0 ? moved : still) += 1;
                }
            }
        }
        EXPECT_EQ(mismatches, 0) << c.name;
        // Guards against a sweep that passes without testing much: the dots must include many
        // inside the wave and many outside it.
        EXPECT_GT(moved, 1000) << c.name;
        EXPECT_GT(still, 1000) << c.name;
    }
}

// ---- the per-column and per-row parts

TEST_F(RenderTest, OwnFrameOfAColumnGivesTheTwoWaveArgumentsOfTheMovingString) {
    enter_show(state, 2);
    set_moving(state, 70, 0);
    prepare_frame(state, frame);
    GridSource src;
    // src is filled by the call. Without a source the columns below would mean nothing, so a
    // failure ends the test.
    ASSERT_TRUE(make_grid_source(state, frame, SYSTEM_S1, GridWave::SPACE, src));
    const double ct = state.timing.time * state.motion.wave_speed;
    for (double X : {180.0, 400.0, 512.5, 633.0}) {
        const GridColumn c = grid_column(src, X);
        EXPECT_DOUBLE_EQ(c.x_lab, (X - state.area.scroll_x) / 25.0) << X;
        // ct' - x' and ct' + x' are the forward and backward arguments of S1's string.
        EXPECT_NEAR(c.ct_own - c.x_own, forward_argument(state, SYSTEM_S1, c.x_lab), 1e-12) << X;
        EXPECT_NEAR(c.ct_own + c.x_own, backward_argument(state, SYSTEM_S1, c.x_lab), 1e-12) << X;
        // The own time of a moving system differs from the lab time at these columns, so passing
        // ct through untransformed would fail here.
        EXPECT_NE(c.ct_own, ct) << X;
    }
    // y' counts upwards from the system's own axis.
    EXPECT_DOUBLE_EQ(grid_row(src, state.s1.axis_y - 50.0).y_own, 2.0);
    // Screen rows grow downwards, so a dot 25 pixels below the axis is at -1.
    EXPECT_DOUBLE_EQ(grid_row(src, state.s1.axis_y + 25.0).y_own, -1.0);
}

TEST_F(RenderTest, ColumnsAtTheEdgesTakeTheWrappedLabPosition) {
    // The S0 source two units from the right edge: its extent runs past the edge.
    enter_show(state, 2);
    state.area.scroll_x = 760.0;
    prepare_frame(state, frame);
    GridSource src;
    ASSERT_TRUE(make_grid_source(state, frame, SYSTEM_S0, GridWave::SPACE, src));
    const struct {
        // Column 10 counts as 810, so it is 50 pixels or 2 units to the right of the source.
        // Column 400 is not wrapped: it stays 360 pixels to the left, at -14.4, and does not
        // become 17.6.
        double X, x_lab;
    } cases[] = {{10.0, 2.0}, {760.0, 0.0}, {710.0, -2.0}, {400.0, -14.4}, {0.0, 1.6}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(grid_column(src, c.X).x_lab, c.x_lab) << c.X;
}

TEST_F(RenderTest, OnlyVisibleSystemsAreSources) {
    enter_show(state, 2);
    state.s1.visible = false;
    prepare_frame(state, frame);
    GridSource src;
    EXPECT_TRUE(make_grid_source(state, frame, SYSTEM_S0, GridWave::SPACE, src));
    EXPECT_FALSE(make_grid_source(state, frame, SYSTEM_S1, GridWave::SPACE, src));
    EXPECT_FALSE(make_grid_source(state, frame, SYSTEM_S2, GridWave::SPACE, src));
    // Numbers outside the three systems are refused like hidden ones, for the space wave and, with
    // -1, for the compression wave.
    EXPECT_FALSE(make_grid_source(state, frame, 3, GridWave::SPACE, src));
    EXPECT_FALSE(make_grid_source(state, frame, -1, GridWave::COMPRESSION, src));
    // The dot lies on S1's own source, where a visible S1 would move it most, so a zero here comes
    // from the system being hidden.
    const GridDisplacement d = grid_displacement(state, frame, SYSTEM_S1, 400.0, 261.0);
    EXPECT_EQ(d.dx, 0);
    EXPECT_EQ(d.dy, 0);
}

}  // namespace
