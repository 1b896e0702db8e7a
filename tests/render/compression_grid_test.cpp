/*
 * Checks how far the wave of one source moves a grid dot, in whole pixels. Tests set inputs in the
 * shared state, call prepare_frame to derive the frame's values from them, and only then ask
 * compression_displacement about single dots; a change of time or k needs another prepare_frame.
 * Some tests use dots whose place on the wave is known, others compare many dots with a reference
 * worked out here from the formulas. The last suite compares whole frames through check_run.
 */
#include "render/compression_grid.h"

#include <cmath>
#include <numbers>

#include "grid_test_support.h"
#include "render_test_base.h"
#include "wave/derived_constants.h"
#include "wave/kinematics.h"
#include "wave/profiles.h"

namespace {

using namespace grid_test;

class CompressionTest : public RenderTest {
  protected:
    void SetUp() override {
        // The base goes first: enter_show changes the state that it sets up.
        RenderTest::SetUp();
        enter_show(state, 3);
    }
    // k for which node n lies at 8 units: a grid dot 200 pixels from a source
    // is then exactly on the sphere (tan_roots[n] / (tan_roots[n] / 8) is 8).
    void put_node_at_8_units(int n) {
        state.compression.node = n;
        // Sets only the inputs; compression.radius follows at the next prepare_frame. Dividing by
        // 8 changes just the binary exponent, so nothing is rounded and the radius comes out as
        // exactly 8. For node 2, k is 7.725 / 8 = 0.966.
        state.compression.k = tan_root(n) / 8.0;
    }
};

// Grid dots of mode 4 (S0 origin at column 400, S0 axis at row 131, S1 axis at
// row 261) 8 units from a source, and the source itself.
struct Dot {
    double x, y;
};
// At 25 pixels per unit, 8 units are 200 pixels: 400 + 200, 400 - 200 and 131 + 200. The S1 dots
// do the same around row 261, the third one upwards at 261 - 200 = 61.
constexpr Dot S0_ON_SPHERE[] = {{600, 131}, {200, 131}, {400, 331}};
constexpr Dot S1_ON_SPHERE[] = {{600, 261}, {200, 261}, {400, 61}};
constexpr Dot S0_SOURCE = {400, 131};
constexpr Dot S1_SOURCE = {400, 261};

// Displacements are rounded to whole pixels, so a dot that the wave shifts by less than half a
// pixel counts as standing still.
bool moves(const GridDisplacement& d) { return d.dx != 0 || d.dy != 0; }

// The outgoing and incoming waves together give a displacement with the factor sin kr - k r cos
// kr, which is zero where tan kr = kr. The radius is such a root divided by k, so dots on the
// sphere rest at all times, not just at some.
TEST_F(CompressionTest, StandingWaveNeverMovesItsBoundaryNorItsSource) {
    for (int n : {1, 2, 3}) {
        put_node_at_8_units(n);
        bool inside_moved = false;
        for (int i = 0; i <= 120; ++i) {
            state.timing.time = 0.037 * i;
            prepare_frame(state, frame);
            // Has to be exact: with a radius a hair under 8 the dots on the sphere would count as
            // outside the wave and stand still for that reason alone.
            ASSERT_EQ(state.compression.radius, 8.0) << "node " << n;
            for (const Dot& d : S0_ON_SPHERE) {
                EXPECT_FALSE(moves(compression_displacement(state, frame, SYSTEM_S0, d.x, d.y)))
                    << "node " << n << ", t = " << state.timing.time << ", S0 dot (" << d.x << ", " << d.y
                    << ")";
            }
            for (const Dot& d : S1_ON_SPHERE) {
                EXPECT_FALSE(moves(compression_displacement(state, frame, SYSTEM_S1, d.x, d.y)))
                    << "node " << n << ", t = " << state.timing.time << ", S1 dot (" << d.x << ", " << d.y
                    << ")";
            }
            // At the source r is 0 and there is no outward direction, so the dot has to stay where
            // it is.
            EXPECT_FALSE(moves(compression_displacement(state, frame, SYSTEM_S0, S0_SOURCE.x, S0_SOURCE.y)))
                << "node " << n << ", t = " << state.timing.time;
            EXPECT_FALSE(moves(compression_displacement(state, frame, SYSTEM_S1, S1_SOURCE.x, S1_SOURCE.y)))
                << "node " << n << ", t = " << state.timing.time;
            // One pixel beyond the sphere is outside the wave.
            EXPECT_FALSE(moves(compression_displacement(state, frame, SYSTEM_S0, 601, 131)));
            // A dot 4 units out, halfway to the sphere, must move at some time; otherwise a
            // function that gives zero everywhere would pass.
            inside_moved |= moves(compression_displacement(state, frame, SYSTEM_S0, 500, 131));
        }
        EXPECT_TRUE(inside_moved) << "node " << n << ": the wave inside the sphere stands still";
    }
}

// With 0 only the outgoing wave is left, with 1 only the incoming one. Neither has the other to
// cancel it at the radius, so the boundary moves, while the source still has no direction to move
// in.
TEST_F(CompressionTest, OneWayComponentsMoveTheBoundaryButNeverTheSource) {
    put_node_at_8_units(2);
    for (int components : {0, 1}) {
        state.selection.compression_components = components;
        int boundary_moved = 0;
        for (int i = 0; i <= 120; ++i) {
            state.timing.time = 0.037 * i;
            prepare_frame(state, frame);
            for (const Dot& d : S0_ON_SPHERE) {
                boundary_moved += moves(compression_displacement(state, frame, SYSTEM_S0, d.x, d.y));
            }
            for (const Dot& d : S1_ON_SPHERE) {
                boundary_moved += moves(compression_displacement(state, frame, SYSTEM_S1, d.x, d.y));
            }
            EXPECT_FALSE(moves(compression_displacement(state, frame, SYSTEM_S0, S0_SOURCE.x, S0_SOURCE.y)))
                << "components " << components << ", t = " << state.timing.time;
            EXPECT_FALSE(moves(compression_displacement(state, frame, SYSTEM_S1, S1_SOURCE.x, S1_SOURCE.y)))
                << "components " << components << ", t = " << state.timing.time;
        }
        // Out of 121 times with 6 dots each, 726 in all; not every one counts, as each wave passes
        // through zero.
        EXPECT_GT(boundary_moved, 100) << "components " << components;
    }
}

TEST_F(CompressionTest, RadiusFollowsKInTheSameFrame) {
    // Start values: node 2 at k = pi/4 is 9.836 units; a dot 9.9 units away is out.
    prepare_frame(state, frame);
    EXPECT_NEAR(state.compression.radius, 7.725251836937707 / (std::numbers::pi / 4.0), 1e-12);
    bool moved_before = false, moved_after = false;
    for (int i = 0; i < 40; ++i) {
        state.timing.time = 0.3 + 0.05 * i;
        // k changes twice in each pass, so a radius that lagged one frame behind would fail both
        // ways: the dot would move under the larger k and stand still under the smaller.
        state.compression.k = std::numbers::pi / 4.0;
        prepare_frame(state, frame);
        // 247.5 pixels are 9.9 units, between the two radii of 9.836 and 10.1.
        moved_before |= moves(compression_displacement(state, frame, SYSTEM_S0, 400 + 247.5, 131));
        state.compression.k = std::numbers::pi / 4.0 - 0.02;  // R = 10.1 units
        prepare_frame(state, frame);
        moved_after |= moves(compression_displacement(state, frame, SYSTEM_S0, 400 + 247.5, 131));
    }
    EXPECT_FALSE(moved_before);
    EXPECT_TRUE(moved_after);
}

// ---- the formulas

struct ExpectedDot {
    GridDisplacement d;
    // The displacement in pixels before rounding, kept so that the sweep can leave out values too
    // close to a half.
    double raw_dx = 0.0, raw_dy = 0.0;
    double u = 0.0;  // the displacement before its direction is applied
};

// One source at one dot, from the definition: the radial displacement -dpsi/dr
// of the spherical wave inside R, or both profile pairs along theta in the band L.
ExpectedDot expected_compression_dot(const SimulationState& s, const FrameValues& frame, int system, double X,
                                     double Y) {
    ExpectedDot e;
    if (!system_visible(s, system)) return e;
    const bool is_central = system_central(s, system);
    // Worked out from node and k instead of read from compression.radius, so a wrong stored radius
    // shows up as mismatches.
    const double R = tan_root(s.compression.node) / s.compression.k;
    const double L = half_length(s);
    const DotPlace p = place_dot(s, frame, system, is_central, R, X, Y);
    const double P = s.area.pixels_per_unit, Q = s.area.pixels_per_unit_y;
    if (is_central) {
        const double rho2 = p.y_own * p.y_own + p.x_own * p.x_own;
        const double r = std::sqrt(rho2);
        // Beyond R there is no wave, and r = 0 would divide by zero below.
        if (r > R || r == 0.0) return e;
        const double k = s.compression.k;
        const double am = p.ct_own - r, ap = p.ct_own + r;
        // psi is cos k(ct - r) / r for the outgoing wave and -cos k(ct + r) / r for the incoming
        // one; g is -dpsi/dr of the first, the second or, by default, their sum.
        double g;
        switch (s.selection.compression_components) {
            case 0: g = std::cos(k * am) / rho2 - k * std::sin(k * am) / r; break;
            case 1: g = -std::cos(k * ap) / rho2 - k * std::sin(k * ap) / r; break;
            default:
                g = (std::cos(k * am) - std::cos(k * ap)) / rho2 -
                    k * (std::sin(k * am) + std::sin(k * ap)) / r;
        }
        e.u = g * s.compression.amplitude;
        // x_own / r and y_own / r give the outward direction; P and Q then turn units into pixels,
        // each for its own axis.
        e.raw_dx = P * p.x_own * e.u / r;
        e.raw_dy = Q * p.y_own * e.u / r;
    } else {
        // The dot's distance from the source measured along theta; the band reaches L to either
        // side, whatever R is.
        const double d = p.y_own * s.plane.angle_sin + p.x_own * s.plane.angle_cos;
        if (std::fabs(d) > L || !inside_side_extent(s, p)) return e;
        auto f = [&s](int slot, double x) { return evaluate_profile(s, slot, x); };
        // The backward profile is subtracted because its displacement points the other way along
        // theta. Both profile pairs add up to the one value u, so the x pair moves dots along
        // theta as well.
        e.u = (f(s.selection.profile_y_forward, p.ct_own - d) -
               f(s.selection.profile_y_backward, p.ct_own + d)) *
                  s.amplitudes.y_plane +
              (f(s.selection.profile_x_forward, p.ct_own - d) -
               f(s.selection.profile_x_backward, p.ct_own + d)) *
                  s.amplitudes.x_plane;
        e.raw_dx = P * e.u * s.plane.angle_cos;
        e.raw_dy = Q * e.u * s.plane.angle_sin;
    }
    e.d = {round_half_away(e.raw_dx), round_half_away(e.raw_dy)};
    return e;
}

// components is 0 for outgoing, 1 for incoming and 2 for both; s1_steps is how far S1 is set
// moving, with 0 for rest.
struct SweepCase {
    const char* name;
    int components;
    int plane_wave;
    int s1_central;
    int s1_steps;
    double scroll_x;
};

TEST_F(CompressionTest, DisplacementOfEveryDotFollowsTheCompressionFormulas) {
    const SweepCase cases[] = {
        {"standing, at rest", 2, 0, 0, 0, 400.0},
        {"standing, S1 moving", 2, 0, 0, 60, 400.0},
        {"outgoing, S1 moving, across the edge", 0, 0, 0, 45, 690.5},
        {"incoming, S1 moving", 1, 0, 0, 80, 400.0},
        {"plane, S1 moving", 2, 1, 0, 50, 400.0},
        {"plane with S1 central", 2, 1, 1, 50, 123.25},
    };
    for (const SweepCase& c : cases) {
        // Each case starts from a newly set up state, so nothing of the previous case, such as its
        // scroll or plane wave, carries over.
        release_render_state(state);
        setup_render_state(state, 4);
        enter_show(state, 3);
        use_wave(state, 14, 2);
        state.selection.compression_components = c.components;
        state.plane.on = c.plane_wave;
        state.s1.central = c.s1_central;
        state.area.scroll_x = c.scroll_x;
        set_moving(state, c.s1_steps, 0);
        prepare_frame(state, frame);
        int moved = 0, mismatches = 0;
        for (int system : {SYSTEM_S0, SYSTEM_S1}) {
            // 75 rows of 267 dots for each of two sources, about 40000 dots a case. The steps of 7
            // and 3 pixels put most of them off the axes.
            for (double Y = -60.0; Y <= 460.0; Y += 7.0) {
                for (double X = 0.0; X <= 800.0; X += 3.0) {
                    const ExpectedDot e = expected_compression_dot(state, frame, system, X, Y);
                    // A raw value this close to a half, say 2.5, may round to either side when the
                    // same formula is computed in another order, so such a dot proves nothing.
                    if (distance_from_tie(e.raw_dx) < 1e-9 || distance_from_tie(e.raw_dy) < 1e-9) continue;
                    const GridDisplacement d = compression_displacement(state, frame, system, X, Y);
                    // The first five mismatches are printed, the others only counted.
                    if ((d.dx != e.d.dx || d.dy != e.d.dy) && mismatches++ < 5) {
                        ADD_FAILURE()
                            << c.name << ": system " << system << " at (" << X << ", " << Y << "): got ("
                            << d.dx << ", " << d.dy << "), expected (" << e.d.dx << ", " << e.d.dy << ")";
                    }
                    moved += moves(e.d);
                }
            }
        }
        EXPECT_EQ(mismatches, 0) << c.name;
        EXPECT_GT(moved, 1000) << c.name;
    }
}

// R is set below L on purpose of the check: a band cut off at the sphere's radius would leave the
// dots between 8 and 10 units at rest.
TEST_F(CompressionTest, PlaneBandKeepsLAndMovesDotsOnlyAlongTheDirectionOfTravel) {
    use_wave(state, 14, 2);  // L = 10 units
    put_node_at_8_units(2);  // R = 8 units
    state.plane.on = true;
    for (double theta : {-std::numbers::pi / 6.0, 0.4, 2.0}) {
        set_plane_angle(state, theta);
        const double c = state.plane.angle_cos, s = state.plane.angle_sin;
        bool between_r_and_l_moved = false;
        int moved = 0, off_direction = 0;
        for (int i = 0; i < 15; ++i) {
            state.timing.time = 0.23 * i;
            prepare_frame(state, frame);
            // Dots on the line through the source along theta lie at s = their distance.
            auto dot_at = [&](double along) {
                // Screen rows grow downwards while y and dy count upwards, so a step along theta
                // is taken off the row.
                return compression_displacement(state, frame, SYSTEM_S0, 400.0 + 25.0 * along * c,
                                                131.0 - 25.0 * along * s);
            };
            for (double along : {9.0, 9.8, -9.4}) between_r_and_l_moved |= moves(dot_at(along));
            for (double along : {10.3, -10.3}) {
                EXPECT_FALSE(moves(dot_at(along))) << "theta " << theta << ", s = " << along;
            }
            for (double Y = -40.0; Y <= 430.0; Y += 10.0) {
                for (double X = 0.0; X <= 800.0; X += 10.0) {
                    const GridDisplacement d = compression_displacement(state, frame, SYSTEM_S0, X, Y);
                    if (!moves(d)) continue;
                    ++moved;
                    // The unrounded parts cancel across theta, leaving two rounding errors of at
                    // most half a pixel, weighted by sin and cos. At theta = 0.4 the bound is 0.5
                    // * (0.389 + 0.921) = 0.655 pixels.
                    const ExpectedDot e = expected_compression_dot(state, frame, SYSTEM_S0, X, Y);
                    // Along theta the rounding of P u cos and Q u sin; across it only
                    // what that rounding leaves.
                    const bool along_theta =
                        std::fabs(d.dx - 25.0 * e.u * c) <= 0.5 && std::fabs(d.dy - 25.0 * e.u * s) <= 0.5 &&
                        std::fabs(-d.dx * s + d.dy * c) <= 0.5 * (std::fabs(s) + std::fabs(c));
                    if (!along_theta && off_direction++ == 0) {
                        ADD_FAILURE()
                            << "theta " << theta << ", t = " << state.timing.time << ": dot (" << X << ", "
                            << Y << ") moved by (" << d.dx << ", " << d.dy << "), u = " << e.u;
                    }
                }
            }
        }
        EXPECT_EQ(off_direction, 0) << "theta " << theta;
        EXPECT_TRUE(between_r_and_l_moved) << "theta " << theta << ": the band stops at R";
        EXPECT_GT(moved, 500) << "theta " << theta;
    }
}

// ---- whole frames

class CompressionFrameTest : public RenderTest, public ::testing::WithParamInterface<FrameRun> {};

TEST_P(CompressionFrameTest, FrameMatchesTheDotByDotReference) {
    const FrameRun& run = GetParam();
    const FrameCheck r = check_run(state, frame, run);
    EXPECT_EQ(r.difference, "") << run.config->name;
    // Without this a run in which no dot moves could match its reference and show nothing about
    // the wave.
    EXPECT_GT(r.moved, 0) << run.config->name;
}

// GoogleTest allows only letters, digits and underscores in these names, which the bare index
// meets.
INSTANTIATE_TEST_SUITE_P(Cases, CompressionFrameTest, ::testing::ValuesIn(frame_runs({3})),
                         [](const auto& info) { return std::to_string(info.index); });

}  // namespace
