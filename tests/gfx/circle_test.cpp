// GrCircle against the plain incremental midpoint algorithm, whole and through
// a small clip window of a very large circle.
#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "canvas.h"

namespace {

using Pixels = std::set<std::pair<int64_t, int64_t>>;

// Keeps only the pixels inside the window (x1,y1)..(x2,y2).
Pixels reference_circle(int64_t xc, int64_t yc, int64_t r, int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
    Pixels out;
    // Filtering here keeps the set small even when the radius runs to millions.
    auto put = [&](int64_t x, int64_t y) {
        if (x >= x1 && x <= x2 && y >= y1 && y <= y2) out.insert({x, y});
    };
    // d tells whether the midpoint between the next two candidate pixels lies inside the circle:
    // negative keeps y, otherwise y drops by one. For r = 3 the steps visit (0,3), (1,3), (2,2)
    // and then stop; r = 0 gives just the centre.
    int64_t x = 0, y = r, d = 1 - r;
    while (x <= y) {
        // One octant is walked and mirrored eight ways; the set absorbs repeats on the axes and
        // diagonals.
        put(xc + x, yc + y), put(xc - x, yc + y), put(xc + x, yc - y), put(xc - x, yc - y);
        put(xc + y, yc + x), put(xc - y, yc + x), put(xc + y, yc - x), put(xc - y, yc - x);
        if (d < 0) {
            d += 2 * x + 3;
        } else {
            d += 2 * (x - y) + 5;
            --y;
        }
        ++x;
    }
    return out;
}

TEST(Circle, MatchesMidpointAlgorithmForSmallRadii) {
    for (int r = 0; r <= 40; ++r) {
        // With no margin the clip box is the whole canvas, and radius 40 still fits inside it.
        Canvas cv(90, 90, 0);
        GrCircle(45, 44, r, 9);
        const Pixels want = reference_circle(45, 44, r, 0, 0, 89, 89);
        expect_drawn(
            cv,
            [&](int64_t x, int64_t y) {
                return want.count({x, y}) > 0;
            },
            9, "radius " + std::to_string(r));
    }
}

TEST(Circle, WindowOfAHugeCircleMatchesMidpointAlgorithm) {
    struct Case {
        const char* name;
        int64_t xc, yc, r;
    };
    // Canvas 16 x 12, clip (3,3)..(12,8): the circles pass through it.
    const Case cases[] = {
        {"rightmost arc", 7 - 1000000, 5, 1000000},
        {"top arc", 8, 4 + 1000000, 1000000},
        {"diagonal arc", 8 - 707107, 6 - 707107, 1000000},
        {"left arc", 5 + 3000000, 6, 3000000},
    };
    for (const auto& tc : cases) {
        Canvas cv;
        GrCircle(int(tc.xc), int(tc.yc), int(tc.r), 4);
        const Pixels want = reference_circle(tc.xc, tc.yc, tc.r, cv.cx1, cv.cy1, cv.cx2, cv.cy2);
        // Without this, a window the circle misses would let a GrCircle that draws nothing pass.
        EXPECT_FALSE(want.empty()) << tc.name;
        expect_drawn(
            cv,
            [&](int64_t x, int64_t y) {
                return want.count({x, y}) > 0;
            },
            4, tc.name);
    }
}

}  // namespace
