#include "platform/picture_fit.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct FitCase {
    const char* name;
    int out_w, out_h;
    int scale, x0, y0;
};

TEST(PictureFit, WholeFactorCentredAndMappedBack) {
    constexpr int PIC_W = 800, PIC_H = 600;
    const FitCase cases[] = {
        {"exact size", 800, 600, 1, 0, 0},
        {"twice", 1600, 1200, 2, 0, 0},
        {"twice with a border", 1700, 1300, 2, 50, 50},
        {"wide window, height decides", 2500, 1250, 2, 450, 25},
        {"almost twice stays once", 1599, 1199, 1, 399, 299},
        {"smaller window crops", 700, 500, 1, -50, -50},
    };
    for (const FitCase& c : cases) {
        const PictureFit fit = fit_picture(c.out_w, c.out_h, PIC_W, PIC_H);
        EXPECT_EQ(fit.scale, c.scale) << c.name;
        EXPECT_EQ(fit.x0, c.x0) << c.name;
        EXPECT_EQ(fit.y0, c.y0) << c.name;
        // Each corner pixel of the picture, through the centre of its cell and back.
        const int corners[][2] = {{0, 0}, {PIC_W - 1, 0}, {0, PIC_H - 1}, {PIC_W - 1, PIC_H - 1}, {123, 456}};
        for (const auto& corner : corners) {
            int ox = 0, oy = 0, px = 0, py = 0;
            picture_to_output(fit, corner[0], corner[1], ox, oy);
            output_to_picture(fit, ox, oy, px, py);
            EXPECT_EQ(px, corner[0]) << c.name;
            EXPECT_EQ(py, corner[1]) << c.name;
        }
        // The last output pixel of a cell still belongs to it; the border left of the picture is outside.
        int px = 0, py = 0;
        output_to_picture(fit, fit.x0 + fit.scale - 1, fit.y0 + fit.scale - 1, px, py);
        EXPECT_EQ(px, 0) << c.name;
        EXPECT_EQ(py, 0) << c.name;
        output_to_picture(fit, fit.x0 - 1, fit.y0 - 1, px, py);
        EXPECT_EQ(px, -1) << c.name;
        EXPECT_EQ(py, -1) << c.name;
    }
}

}  // namespace
}  // namespace platform
