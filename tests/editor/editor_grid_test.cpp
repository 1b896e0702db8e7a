/*
 * Checks where the editor's grid lies and what is drawn on it, by reading single pixels back from
 * the screen. The fixture supplies the state s; editor_grid turns it into coordinates,
 * draw_editor_grid paints, and the expected pixels are worked out from those coordinates and the
 * state's colours. The coordinates follow the graphics mode, so they are asked for again after
 * each change of mode. The last test covers the conversion of a sample's offset to whole pixels
 * without any drawing.
 */
#include "editor/editor_grid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "commands/command_fixture.h"
#include "gfx/grx.h"

namespace {

using EditorGridTest = CommandFixture<::testing::Test>;

GrColor screen_pixel(int x, int y) { return GrPixelC(GrScreenContext(), x, y); }

// At 25 pixels a unit, the 500 pixels from xl to xr are 20 units, and top and bottom lie 75
// pixels, or three units, from mid.
TEST_F(EditorGridTest, GeometryInTheLargeModeAndCentredInEvery) {
    const EditorGrid g = editor_grid(s);
    EXPECT_EQ(g.xl, 150);
    EXPECT_EQ(g.xr, 650);
    EXPECT_EQ(g.mid, 196);
    EXPECT_EQ(g.top, 121);
    EXPECT_EQ(g.bottom, 271);
    EXPECT_EQ(g.status_y, 276);
    for (int key : {KEY_F2, KEY_F3, KEY_F5}) {
        // The key is placed in the state and dispatched directly, with no main loop or event queue
        // between.
        s.input.key = key;
        dispatch_key(s);
        const EditorGrid m = editor_grid(s);
        // Equal margins: the space right of the grid, anim_width - xr, must be the same as xl.
        EXPECT_EQ(m.xl + m.xr, s.area.anim_width) << s.selection.graphics_mode;
        // 20 units; an odd width leaves the right edge one pixel further.
        EXPECT_GE(m.xr - m.xl, 20 * s.area.pixels_per_unit) << s.selection.graphics_mode;
        EXPECT_LE(m.xr - m.xl, 20 * s.area.pixels_per_unit + 1) << s.selection.graphics_mode;
        EXPECT_GT(m.top, 0) << s.selection.graphics_mode;
        EXPECT_LT(m.status_y + 16, s.area.anim_height) << s.selection.graphics_mode;
    }
}

// With n at 0 and both flags off only the grid is expected. The zero line spans the whole
// animation area, beyond the grid's edges, and covers the column lines it crosses.
TEST_F(EditorGridTest, EmptyGridHasItsLinesAndTheZeroLine) {
    draw_editor_grid(s, 0, false, false);
    const EditorGrid g = editor_grid(s);
    struct Case {
        int x, y;
        GrColor colour;
        const char* what;
    };
    const Case cases[] = {
        {g.xl, g.top, s.colours.brown, "top left corner"},
        {g.xr, g.bottom, s.colours.brown, "bottom right corner"},
        {g.xl + 25 * 7, g.top + 10, s.colours.brown, "eighth column line"},
        {g.xl + 10, g.mid - 50, s.colours.brown, "row line two units up"},
        {0, g.mid, s.colours.grey, "zero line, left end"},
        {s.area.anim_width - 1, g.mid, s.colours.grey, "zero line, right end"},
        {g.xl + 25, g.mid, s.colours.grey, "zero line over a column line"},
        {g.xl + 12, g.mid - 12, s.colours.background, "inside a cell"},
        {g.xr + 1, g.top, s.colours.background, "right of the grid"},
        {g.xl, g.top - 1, s.colours.background, "above the grid"},
    };
    for (const Case& c : cases) EXPECT_EQ(screen_pixel(c.x, c.y), c.colour) << c.what;
}

TEST_F(EditorGridTest, SamplesAreShownRightToLeftWithTheirCompanionAndCombinedCurve) {
    const int k = s.selection.wave;
    const int n = 4;
    // Sample i lands in column xl + n - i, so with n = 4 sample 0 is at xl + 4 and sample 3 at xl
    // + 1. The companion table sits 24 entries after the wave's own.
    s.profiles.built_samples[k] = {0.0, 1.0, 2.0, -1.0, 0.0};
    s.profiles.built_samples[k + 24] = {0.0, 0.4, 0.8, 0.4, 0.0};
    draw_editor_grid(s, n, true, true);
    const EditorGrid g = editor_grid(s);
    const double ay = s.amplitudes.y_mode_factor, ax = s.amplitudes.x_mode_factor;
    // Sample 2 (column xl + 2): y = 25 * 2 * ay up, x shift of 25 * 0.8 * ax.
    const int y2 = g.mid - static_cast<int>(25 * 2.0 * ay);
    EXPECT_EQ(screen_pixel(g.xl + n - 2, y2), s.colours.fg);
    // Sample 3 is negative, so its offset is subtracted as a negative number and the pixel lies
    // below mid.
    EXPECT_EQ(screen_pixel(g.xl + n - 3, g.mid - static_cast<int>(25 * -1.0 * ay)), s.colours.fg);
    EXPECT_EQ(screen_pixel(g.xl + n - 2, g.mid - static_cast<int>(25 * 0.8 * ax)), s.colours.red);
    // The combined curve takes its height from the wave's sample and its shift to the right from
    // the companion's.
    EXPECT_EQ(screen_pixel(g.xl + n - 2 + static_cast<int>(25 * 0.8 * ax), y2), s.colours.orange);
    // A table shorter than n + 1 shows what it has and nothing beyond.
    s.profiles.built_samples[k] = {1.0};
    // Only sample 0 exists although n is 300, so the one point to find is at xl + 300, at the
    // height of 1.0.
    draw_editor_grid(s, 300, false, false);
    EXPECT_EQ(screen_pixel(g.xl + 300, g.mid - static_cast<int>(25 * ay)), s.colours.fg);
}

// Converting a double outside int's range, or NaN, is undefined in C++, so the limits of one
// million either way and the 0 for NaN must apply before the cast.
TEST(SampleOffset, TruncatesTowardZeroAndStaysInRange) {
    EXPECT_EQ(sample_offset_px(12.9), 12);
    EXPECT_EQ(sample_offset_px(-12.9), -12);
    EXPECT_EQ(sample_offset_px(1e300), 1000000);
    EXPECT_EQ(sample_offset_px(-1e300), -1000000);
    EXPECT_EQ(sample_offset_px(std::nan("")), 0);
}

}  // namespace
