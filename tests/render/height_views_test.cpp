#include "render/height_views.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "grid_test_support.h"
#include "render_test_base.h"
#include "wave/kinematics.h"

namespace {

using namespace grid_test;

TEST(GreyLevelTest, HeightIsOneGreyLevelPerPixelHeldWithinThePalette) {
    const struct {
        int z, level;
    } cases[] = {{-100000, 0}, {-129, 0},  {-128, 0},  {-127, 1},  {-1, 127},    {0, 128},
                 {1, 129},     {126, 254}, {127, 255}, {128, 255}, {100000, 255}};
    for (const auto& c : cases) EXPECT_EQ(grey_level(c.z), c.level) << "z = " << c.z;
}

TEST_F(RenderTest, LatticeAtRestIsMidGreyInTheGreyShow) {
    // No source: every dot of the lattice stays at rest, each on its own pixel.
    enter_show(state, 6);
    state.s0.visible = state.s1.visible = false;
    state.timing.time = 0.8;
    begin_frame();
    draw_height_views(state, frame);
    int mid_grey = 0, other = 0;
    for (int y = 0; y < height(); ++y) {
        for (int x = 0; x < width(); ++x) {
            const GrColor p = pixel(x, y);
            mid_grey += p == state.colours.grey_palette[128];
            other += p != state.colours.grey_palette[128] && p != state.colours.background;
        }
    }
    // 161 columns (0..800 every 5) of 83 dots (rows -9..401 every 5).
    EXPECT_EQ(mid_grey, 161 * 83);
    EXPECT_EQ(other, 0);

    // With S0 radiating, a dot 16 units from it is still at rest: (0, 131) goes
    // to (400 - 160, 196 - 26) less the centre's 1e-13.
    state.s0.visible = true;
    begin_frame();
    draw_height_views(state, frame);
    EXPECT_EQ(pixel(239, 169), state.colours.grey_palette[128]);
}

// ---- the view transform

// 200 x 100 with S0's axis on row 50 and its origin on column 100: rows and
// columns of the line grid then pass through the four corners of the area.
void corner_area(SimulationState& s, int show) {
    enter_show(s, show);
    use_area(s, 200, 100);
    s.s0.axis_y = 50.0;
    s.area.scroll_x = 100.0;
    s.s0.visible = s.s1.visible = false;
}

struct CornerCase {
    const char* name;
    int show;
    int x, y;  // where the flat point lands, truncated
};

TEST_F(RenderTest, ViewTransformPlacesTheCornersOfTheArea) {
    // xs = cx + s((X - cx) + cos(cy - Y)), ys = cy - s sin (cy - Y), with cx = 100 -
    // 1e-13 and cy = 50 - 1e-13: the offset pulls a whole result just below itself.
    // Show 5/7 (tilt pi/3, scale 0.8): a parallelogram, the top shifted right by
    // 0.8 * 0.5 * 50 = 20 and the bottom left by 20. Shows 6/7, 7/7 (tilt pi/2,
    // scale 0.4): the middle 0.4 of the area.
    const CornerCase cases[] = {
        {"5/7 top left (0, 0)", 4, 39, 15},
        {"5/7 top right (200, 0)", 4, 199, 15},
        {"5/7 bottom left (0, 100)", 4, 0, 84},
        {"5/7 bottom right (200, 100)", 4, 159, 84},
        {"5/7 centre line left (0, 50)", 4, 19, 49},
        {"5/7 centre line right (200, 50)", 4, 179, 49},
        {"6/7 top left", 5, 59, 29},
        {"6/7 top right", 5, 139, 29},
        {"6/7 bottom left", 5, 59, 69},
        {"6/7 bottom right", 5, 139, 69},
        {"7/7 top left", 6, 59, 29},
        {"7/7 bottom right", 6, 139, 69},
    };
    for (const CornerCase& c : cases) {
        corner_area(state, c.show);
        begin_frame();
        draw_height_views(state, frame);
        const GrColor dot = c.show == 6 ? state.colours.grey_palette[128] : state.colours.fg;
        EXPECT_EQ(pixel(c.x, c.y), dot) << c.name;
    }
    // Each screen row of the parallelogram runs between its two edges only.
    corner_area(state, 4);
    begin_frame();
    draw_height_views(state, frame);
    const struct { int row, first, last; } rows[] = {{15, 39, 199}, {49, 19, 179}, {84, 0, 159}};
    for (const auto& r : rows) {
        int first = -1, last = -1;
        for (int x = 0; x < width(); ++x) {
            if (pixel(x, r.row) != state.colours.fg) continue;
            if (first < 0) first = x;
            last = x;
        }
        EXPECT_EQ(first, r.first) << "row " << r.row;
        EXPECT_EQ(last, r.last) << "row " << r.row;
    }
}

TEST_F(RenderTest, SmallViewsStayInTheMiddleOfTheArea) {
    for (int show : {5, 6}) {
        release_render_state(state);
        setup_render_state(state, 4);
        enter_show(state, show);
        show_third_system(state);
        use_wave(state, 14, 2);
        set_moving(state, 50, 30);
        place_clocks(state, 2);
        begin_frame();
        draw_height_views(state, frame);
        // The largest height of the frame, from the displacements of its dots.
        const double y0 = state.s0.axis_y;
        const double y_first = y0 - 5 * std::floor(y0 / 5) - 10,
                     y_last = y0 + 5 * std::floor((392 - y0) / 5) + 10;
        int z_max = 0;
        for (double X = 0; X <= 800; X += 5) {
            for (double Y = y_first; Y <= y_last; Y += 5) {
                const DotSum d = summed_displacement(state, frame, X, Y);
                z_max = std::max(z_max, std::abs(d.dx + d.dy));
            }
        }
        ASSERT_GT(z_max, 10) << "show " << show;
        // The middle 0.4 is 240..560 by 118..274; the lattice reaches two steps
        // beyond each edge (4 pixels after scaling), and in 6/7 a dot is lifted by z.
        const int lift = show == 5 ? z_max : 0;
        int inside = 0;
        for (int y = 0; y < height(); ++y) {
            for (int x = 0; x < width(); ++x) {
                if (pixel(x, y) == state.colours.background) continue;
                ++inside;
                EXPECT_TRUE(x >= 239 && x <= 560 && y >= 113 - lift && y <= 279 + lift)
                    << "show " << show << ": pixel (" << x << ", " << y << ")";
            }
        }
        EXPECT_GT(inside, 5000) << "show " << show;
    }
}

// ---- whole frames

class HeightViewFrameTest : public RenderTest, public ::testing::WithParamInterface<FrameRun> {};

TEST_P(HeightViewFrameTest, FrameMatchesTheDotByDotReference) {
    const FrameRun& run = GetParam();
    const FrameCheck r = check_run(state, frame, run);
    EXPECT_EQ(r.difference, "") << run.config->name << ", show type " << run.show;
    EXPECT_GT(r.moved, 0) << run.config->name << ", show type " << run.show;
}

INSTANTIATE_TEST_SUITE_P(Cases, HeightViewFrameTest, ::testing::ValuesIn(frame_runs({4, 5, 6})),
                         [](const auto& info) { return std::to_string(info.index); });

}  // namespace
