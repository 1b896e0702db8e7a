// GrBitBlt: clipping of the source to its context and of the destination to
// the clip box at every edge, reversed corners, XOR, and overlapping copies
// within one context.
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "canvas.h"

namespace {

// Copies a numbered source picture onto a small canvas with GrBitBlt and compares each canvas
// pixel with a prediction worked out separately here. The first test walks a table of awkward
// rectangles, once writing and once XORing, with the wanted pixel computed in 64-bit arithmetic.
// The second copies a rectangle within one context and predicts the result from a snapshot taken
// before the copy.
constexpr int SRC_W = 8, SRC_H = 6;
// Values run from 1 to 48, so each source pixel is distinct, differs from SENTINEL, and changes
// the destination under XOR too.
GrColor pattern(int64_t x, int64_t y) { return GrColor(1 + x + SRC_W * y); }

struct BlitCase {
    const char* name;
    // (dx, dy) receives the lower corner of the source rectangle; both source corners are
    // inclusive and may come in either order.
    int dx, dy, sx1, sy1, sx2, sy2;
};

// Destination canvas 16 x 12 with clip (3,3)..(12,8); source 8 x 6.
const BlitCase BLIT_CASES[] = {
    {"inside", 4, 4, 1, 1, 4, 3},
    {"reversed corners", 4, 4, 4, 3, 1, 1},
    {"source past its left edge", 4, 4, -3, 0, 2, 2},
    {"source past its top edge", 4, 4, 0, -2, 2, 2},
    {"source past its right edge", 4, 4, 5, 0, 12, 2},
    {"source past its bottom edge", 4, 4, 0, 3, 2, 40},
    {"destination past the clip's left edge", 1, 4, 0, 0, 5, 2},
    {"destination past the clip's top edge", 4, 0, 0, 0, 2, 5},
    {"destination past the clip's right edge", 10, 4, 0, 0, 7, 2},
    {"destination past the clip's bottom edge", 4, 7, 0, 0, 2, 5},
    {"whole source over int range", INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MAX, INT_MAX},
    {"far destination", INT_MAX, INT_MAX, 0, 0, 7, 5},
    {"source wholly outside", 4, 4, 20, 20, 30, 30},
};

// The source pixel that should land on (x, y), or -1.
GrColor expected_at(const BlitCase& c, int64_t x, int64_t y) {
    const int64_t lx = std::min(c.sx1, c.sx2), hx = std::max(c.sx1, c.sx2);
    const int64_t ly = std::min(c.sy1, c.sy2), hy = std::max(c.sy1, c.sy2);
    // The unclipped corner stays the anchor: with dx 4 and sx1 -3, x = 7 reads source column 0 and
    // x = 4..6 get nothing. 64 bits keep the INT_MIN and INT_MAX cases from overflowing.
    const int64_t sx = x - c.dx + lx, sy = y - c.dy + ly;
    if (sx < lx || sx > hx || sy < ly || sy > hy || sx < 0 || sy < 0 || sx >= SRC_W || sy >= SRC_H) return -1;
    return pattern(sx, sy);
}

TEST(BitBlt, ClipsSourceAndDestinationAtEveryEdge) {
    GrContext* src = GrCreateContext(SRC_W, SRC_H);
    for (int op = 0; op < 2; ++op) {
        for (const auto& tc : BLIT_CASES) {
            // Needed on each pass, since GrPlot draws in the current context and the previous
            // Canvas left none set.
            GrSetContext(src);
            for (int y = 0; y < SRC_H; ++y)
                for (int x = 0; x < SRC_W; ++x) GrPlot(x, y, pattern(x, y));
            Canvas cv;
            GrBitBlt(nullptr, tc.dx, tc.dy, src, tc.sx1, tc.sy1, tc.sx2, tc.sy2, op ? GrXOR : GrWRITE);
            for (int y = 0; y < cv.h; ++y)
                for (int x = 0; x < cv.w; ++x) {
                    const GrColor s = cv.in_clip(x, y) ? expected_at(tc, x, y) : -1;
                    const GrColor want = s < 0 ? SENTINEL : (op ? (SENTINEL ^ s) : s);
                    ASSERT_EQ(cv.at(x, y), want)
                        << tc.name << (op ? " (XOR)" : "") << " at (" << x << "," << y << ")";
                }
        }
    }
    GrDestroyContext(src);
}

TEST(BitBlt, OverlappingCopiesWithinOneContext) {
    // Each shift is smaller than the 7 x 6 rectangle, so source and destination always overlap,
    // and none reaches the canvas edge.
    const int moves[][2] = {{2, 1}, {-2, -1}, {3, 0}, {-3, 0}, {0, 2}, {0, -2}, {1, -1}, {-1, 1}};
    for (const auto& m : moves) {
        for (int op = 0; op < 2; ++op) {
            Canvas cv(16, 12, 0);
            for (int y = 0; y < cv.h; ++y)
                for (int x = 0; x < cv.w; ++x) GrPlot(x, y, 1 + x + 16 * y);
            // Expected values come from here because the copy overwrites part of its own source.
            // For move (2, 1), pixel (6, 4) held 71 and takes 53 from (4, 3), or 114 under XOR.
            const auto before = cv.snapshot();
            const int sx1 = 4, sy1 = 3, sx2 = 10, sy2 = 8;
            GrBitBlt(nullptr, sx1 + m[0], sy1 + m[1], nullptr, sx1, sy1, sx2, sy2, op ? GrXOR : GrWRITE);
            for (int y = 0; y < cv.h; ++y)
                for (int x = 0; x < cv.w; ++x) {
                    const int sx = x - m[0], sy = y - m[1];
                    int want = before[size_t(y * 16 + x)];
                    if (sx >= sx1 && sx <= sx2 && sy >= sy1 && sy <= sy2) {
                        const int s = before[size_t(sy * 16 + sx)];
                        want = op ? (want ^ s) : s;
                    }
                    ASSERT_EQ(cv.at(x, y), want) << "move (" << m[0] << "," << m[1] << ")"
                                                 << (op ? " XOR" : "") << " at (" << x << "," << y << ")";
                }
        }
    }
}

}  // namespace
