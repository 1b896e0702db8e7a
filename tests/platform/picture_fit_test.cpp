/*
 * Checks the arithmetic that places a picture in an output of another size and carries pointer
 * positions back to picture pixels. A fit is made first by fit_picture, and the mapping functions
 * then read its origin, size and factor, so a wrong fit shows up in the mapping tests too. One
 * table of sizes drives both the test of the rectangle and the test that walks its pixels. Two
 * further tests pin single points by hand, one at a scale of 1.8 and one with window units that
 * differ from output pixels.
 */
#include "platform/picture_fit.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

// Input sizes, then the expected rectangle: x0 and y0 are its top left corner in output pixels, w
// and h its size.
struct FitCase {
    const char* name;
    int pic_w, pic_h;
    int out_w, out_h;
    int x0, y0, w, h;
    // Whole factor the picture is enlarged by before any reduction; 1 when the window is smaller
    // than the picture.
    int nearest;
    // True when the rectangle is not exactly nearest times the picture: 1440 wide is not 2 * 800,
    // so that case is sharp.
    bool sharp;
};

// Sizes are rounded to nearest and margins down: at 2500 x 1250 the width is 1250 * 800 / 600 =
// 1666.7, so 1667, and the left margin is 833 / 2 = 416. A small surplus over a whole factor goes
// to the border (1605 leaves 5, so x0 is 2), while one pixel short of twice still fills the
// window.
const FitCase FIT_CASES[] = {
    {"exact size", 800, 600, 800, 600, 0, 0, 800, 600, 1, false},
    {"twice", 800, 600, 1600, 1200, 0, 0, 1600, 1200, 2, false},
    {"a few pixels over twice stays twice", 800, 600, 1605, 1203, 2, 1, 1600, 1200, 2, false},
    {"three times and a bit (320 x 200)", 320, 200, 970, 604, 5, 2, 960, 600, 3, false},
    {"maximised on 1920 x 1080", 800, 600, 1920, 1080, 240, 0, 1440, 1080, 2, true},
    {"1024 x 768 on 1920 x 1080", 1024, 768, 1920, 1080, 240, 0, 1440, 1080, 2, true},
    {"1024 x 768 on 1920 x 1200", 1024, 768, 1920, 1200, 160, 0, 1600, 1200, 2, true},
    {"320 x 200 on 1920 x 1080", 320, 200, 1920, 1080, 96, 0, 1728, 1080, 6, true},
    {"tall window, width decides", 800, 600, 1700, 1300, 0, 12, 1700, 1275, 3, true},
    {"wide window, height decides", 800, 600, 2500, 1250, 416, 0, 1667, 1250, 3, true},
    {"almost twice", 800, 600, 1599, 1199, 0, 0, 1599, 1199, 2, true},
    {"odd size", 800, 600, 1001, 777, 0, 13, 1001, 751, 2, true},
    {"smaller window: reduced, not cropped", 800, 600, 700, 500, 16, 0, 667, 500, 1, true},
    {"tiny window", 640, 480, 3, 1, 1, 0, 1, 1, 1, true},
};

// One axis of the map, as the two-axis functions give it.
int to_picture_x(const PictureFit& fit, int ox) {
    // The other coordinate is held on the rectangle's first row and its result dropped, so a
    // failure points at one axis.
    int px = 0, py = 0;
    output_to_picture(fit, ox, fit.y0, px, py);
    return px;
}
int to_picture_y(const PictureFit& fit, int oy) {
    int px = 0, py = 0;
    output_to_picture(fit, fit.x0, oy, px, py);
    return py;
}

TEST(PictureFit, LargestRectangleOfTheAspectCentred) {
    for (const FitCase& c : FIT_CASES) {
        const PictureFit fit = fit_picture(c.out_w, c.out_h, c.pic_w, c.pic_h);
        EXPECT_EQ(fit.x0, c.x0) << c.name;
        EXPECT_EQ(fit.y0, c.y0) << c.name;
        EXPECT_EQ(fit.w, c.w) << c.name;
        EXPECT_EQ(fit.h, c.h) << c.name;
        EXPECT_EQ(fit.nearest, c.nearest) << c.name;
        EXPECT_EQ(fit.sharp, c.sharp) << c.name;
        // The enlargement covers the rectangle, so only a reduction follows.
        EXPECT_GE(fit.nearest * c.pic_w, fit.w) << c.name;
        EXPECT_GE(fit.nearest * c.pic_h, fit.h) << c.name;
        if (fit.sharp && fit.nearest > 1) {
            // The factor is also the smallest that covers the width: for 1667 from 800 it is 3, as
            // 2 * 800 = 1600 falls short.
            EXPECT_LT((fit.nearest - 1) * c.pic_w, fit.w) << c.name;
        }
    }
}

TEST(PictureFit, EveryOutputPixelMapsToTheCellThatHoldsIt) {
    for (const FitCase& c : FIT_CASES) {
        const PictureFit fit = fit_picture(c.out_w, c.out_h, c.pic_w, c.pic_h);
        const std::string name = c.name;
        // Across the rectangle the picture pixels rise by at most one a step,
        // from the first to the last; the pixels beside it are outside.
        EXPECT_LT(to_picture_x(fit, fit.x0 - 1), 0) << name;
        // Needs rounding down, not towards zero: half a pixel before the edge at scale 1.8 is
        // -0.28, which truncation would turn into picture pixel 0.
        EXPECT_LT(to_picture_y(fit, fit.y0 - 1), 0) << name;
        EXPECT_GE(to_picture_x(fit, fit.x0 + fit.w), c.pic_w) << name;
        EXPECT_GE(to_picture_y(fit, fit.y0 + fit.h), c.pic_h) << name;
        // Starting at -1 forces the first column of an enlarged picture to map to pixel 0.
        int prev = -1;
        for (int ox = fit.x0; ox < fit.x0 + fit.w; ++ox) {
            const int px = to_picture_x(fit, ox);
            ASSERT_TRUE(px >= 0 && px < c.pic_w) << name << " x " << ox;
            ASSERT_GE(px, prev) << name << " x " << ox;
            // A reduced picture has to skip: 800 pixels over 667 columns cannot all be visited in
            // steps of one.
            if (fit.w >= c.pic_w) {
                ASSERT_LE(px, prev + 1) << name << " x " << ox;
            }
            if (!fit.sharp) {
                ASSERT_EQ(px, (ox - fit.x0) / fit.nearest) << name << " whole factor x " << ox;
            }
            prev = px;
        }
        if (fit.w < c.pic_w) continue;  // reduced: some picture pixels have no output pixel of their own
        // Every picture pixel's cell centre maps back to it, in both directions.
        for (int px = 0; px < c.pic_w; ++px) {
            int ox = 0, oy = 0;
            picture_to_output(fit, px, 0, ox, oy);
            ASSERT_EQ(to_picture_x(fit, ox), px) << name << " picture x " << px;
        }
        for (int py = 0; py < c.pic_h; ++py) {
            int ox = 0, oy = 0;
            picture_to_output(fit, 0, py, ox, oy);
            ASSERT_EQ(to_picture_y(fit, oy), py) << name << " picture y " << py;
        }
    }
}

TEST(PictureFit, MapAt1440x1080) {
    // The rectangle starts at x = 240, y = 0. A pixel is judged by its centre: 245 gives 5.5 / 1.8
    // = 3.06, so 3, where its left edge would give 2.78, so 2.
    const PictureFit fit = fit_picture(1920, 1080, 800, 600);
    struct Point {
        int ox, oy, px, py;
    };
    // 1.8 output pixels a picture pixel: cells of 2, 2, 1, 2, 2 output pixels, and so on.
    const Point points[] = {
        {240, 0, 0, 0},         {241, 1, 0, 0},  {242, 2, 1, 1},         {243, 3, 1, 1},
        {244, 4, 2, 2},         {245, 5, 3, 3},  {247, 7, 4, 4},         {249, 9, 5, 5},
        {1679, 1079, 799, 599}, {239, 0, -1, 0}, {1680, 1080, 800, 600}, {960, 540, 400, 300},
    };
    for (const Point& p : points) {
        int px = 0, py = 0;
        // Results are not clamped: 239 gives -1 and 1680 gives 800, so a caller can tell that a
        // point lies outside.
        output_to_picture(fit, p.ox, p.oy, px, py);
        EXPECT_EQ(px, p.px) << p.ox;
        EXPECT_EQ(py, p.py) << p.oy;
    }
    int ox = 0, oy = 0;
    // The way back takes the cell's centre: 799.5 * 1.8 = 1439.1, plus 240, is 1679.
    picture_to_output(fit, 799, 599, ox, oy);
    EXPECT_EQ(ox, 1679);
    EXPECT_EQ(oy, 1079);
}

// HiDPI: the pointer comes in window units, the picture is drawn in output pixels.
TEST(PictureFit, WindowPixelsMapThroughTheOutputRatio) {
    struct WindowCase {
        const char* name;
        int win_w, win_h, out_w, out_h;
        int wx, wy, px, py;
    };
    const WindowCase cases[] = {
        {"same units", 1920, 1080, 1920, 1080, 242, 2, 1, 1},
        {"twice as many output pixels, picture at 2", 800, 600, 1600, 1200, 123, 456, 123, 456},
        {"twice, last pixel", 800, 600, 1600, 1200, 799, 599, 799, 599},
        {"twice, maximised", 960, 540, 1920, 1080, 121, 1, 1, 1},  // output 242..243, 2..3
        {"twice, left of the picture", 960, 540, 1920, 1080, 119, 0, -1, 0},
    };
    for (const WindowCase& c : cases) {
        // The fit is made from the output size, never the window size; window_to_picture alone
        // bridges the two units.
        const PictureFit fit = fit_picture(c.out_w, c.out_h, 800, 600);
        int px = 0, py = 0;
        window_to_picture(fit, c.win_w, c.win_h, c.wx, c.wy, px, py);
        EXPECT_EQ(px, c.px) << c.name;
        EXPECT_EQ(py, c.py) << c.name;
    }
}

}  // namespace
}  // namespace platform
