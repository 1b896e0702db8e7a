// GrLine against a plain incremental Bresenham: the same pixels whichever end
// comes first, and the same pixels when only a window of a long line is inside
// the clip box (the clipped walk starts mid-line).
#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <utility>

#include "canvas.h"

namespace {

using Pixels = std::set<std::pair<int64_t, int64_t>>;

// Walks from the end with the smaller major coordinate; the minor coordinate
// steps when the error reaches half a step (halves go to the far end).
Pixels reference_line(int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
    Pixels out;
    const bool x_major = std::llabs(x2 - x1) >= std::llabs(y2 - y1);
    if (!x_major) {
        std::swap(x1, y1);
        std::swap(x2, y2);
    }
    if (x1 > x2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const int64_t len = x2 - x1, d = std::llabs(y2 - y1), s = y2 >= y1 ? 1 : -1;
    int64_t y = y1, e = 0;
    for (int64_t x = x1; x <= x2; ++x) {
        out.insert(x_major ? std::make_pair(x, y) : std::make_pair(y, x));
        e += 2 * d;
        if (e >= len && len > 0) {
            y += s;
            e -= 2 * len;
        }
    }
    return out;
}

TEST(Line, KnownShortLine) {
    Canvas cv(8, 6, 0);
    GrLine(0, 0, 4, 2, 1);
    const Pixels want = {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}};
    expect_drawn(
        cv,
        [&](int64_t x, int64_t y) {
            return want.count({x, y}) > 0;
        },
        1, "(0,0)-(4,2)");
}

TEST(Line, MatchesReferenceInBothOrdersAndThroughAClipWindow) {
    std::mt19937 rng(1234);
    std::uniform_int_distribution<int> near(-3, 20), far(-3000, 3000);
    for (int i = 0; i < 300; ++i) {
        // Odd cases: long lines whose middle (cx, cy) is on the canvas.
        const bool long_line = i % 2 == 1;
        const int cx = near(rng), cy = near(rng);
        const int x1 = long_line ? far(rng) : near(rng), y1 = long_line ? far(rng) : near(rng);
        const int x2 = long_line ? 2 * cx - x1 : near(rng), y2 = long_line ? 2 * cy - y1 : near(rng);
        const Pixels want = reference_line(x1, y1, x2, y2);
        for (int order = 0; order < 2; ++order) {
            Canvas cv;
            if (order == 0)
                GrLine(x1, y1, x2, y2, 3);
            else
                GrLine(x2, y2, x1, y1, 3);
            expect_drawn(
                cv,
                [&](int64_t x, int64_t y) {
                    return want.count({x, y}) > 0;
                },
                3,
                "line (" + std::to_string(x1) + "," + std::to_string(y1) + ")-(" + std::to_string(x2) + "," +
                    std::to_string(y2) + ") order " + std::to_string(order));
        }
    }
}

}  // namespace
