// User coordinates as the wave thumbnails use them: 50 user units per pixel
// across, y from +V at the top down to -V at the bottom.
#include <climits>

#include "canvas.h"

namespace {

TEST(UserWindow, MapsOntoTheWholeContextRoundingDown) {
    Canvas cv(40, 20, 0);
    // d = 8: x from -(d + 2) * 50 to A = (w - d - 3) * 50; V = h * 50 / 2.
    GrSetUserWindow(-500, 500, 1450, -500);
    struct Case {
        int ux, uy, px, py;
    };
    const Case cases[] = {
        {-500, 500, 0, 0}, {1450, -500, 39, 19}, {0, 0, 10, 9},   {50, 0, 11, 9},
        {49, 0, 10, 9},    {-1, 0, 9, 9},        {0, 448, 10, 0}, {0, -448, 10, 18},
    };
    for (const auto& c : cases) {
        GrClearContext(SENTINEL);
        GrUsrPlot(c.ux, c.uy, 5);
        EXPECT_EQ(cv.at(c.px, c.py), 5) << "user (" << c.ux << "," << c.uy << ")";
    }
    GrClearContext(SENTINEL);
    const int far[][2] = {{INT_MIN, 0}, {INT_MAX, 0}, {0, INT_MIN}, {0, INT_MAX}, {-501, 0}, {1500, 0}};
    for (const auto& f : far) GrUsrPlot(f[0], f[1], 5);
    expect_drawn(
        cv, [](int64_t, int64_t) { return false; }, 5, "user points outside the window");
}

TEST(UserWindow, DegenerateWindowIsIgnored) {
    Canvas cv(10, 10, 0);
    GrSetUserWindow(0, 0, 100, 100);
    GrSetUserWindow(5, 0, 5, 100);
    int x1, y1, x2, y2;
    GrGetUserWindow(&x1, &y1, &x2, &y2);
    EXPECT_EQ(x2, 100);
    GrUsrPlot(100, 100, 3);
    EXPECT_EQ(cv.at(9, 9), 3);
}

}  // namespace
