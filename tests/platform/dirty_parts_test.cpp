// DirtyParts: what a display frame puts after any number of presents.
#include "platform/dirty_parts.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

// 70 x 40: tiles of 32 x 16 with a narrower last column and a shorter last strip.
constexpr int W = 70, H = 40;

// Which pixels the rectangles cover, and how often.
std::vector<int> coverage(const std::vector<PictureRect>& rects) {
    std::vector<int> hits(W * H, 0);
    for (const PictureRect& r : rects) {
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.w > 0 && r.h > 0 && r.x + r.w <= W && r.y + r.h <= H)
            << r.x << "," << r.y << " " << r.w << "x" << r.h;
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) ++hits[y * W + x];
    }
    return hits;
}

TEST(DirtyParts, ATakeHoldsEveryPixelAddedOnceAndThenNothing) {
    const std::vector<std::vector<PictureRect>> cases = {
        {{5, 3, 1, 1}},                                        // one pixel
        {{0, 0, W, H}},                                        // everything
        {{30, 10, 10, 10}, {2, 2, 3, 3}},                      // across tile borders, and apart
        {{-5, -5, 10, 10}, {65, 35, 20, 20}},                  // beyond the edges: cut
        {{10, 14, 40, 20}, {10, 14, 40, 20}, {0, 39, 70, 1}},  // the same twice; the last row
    };
    for (std::size_t c = 0; c < cases.size(); ++c) {
        DirtyParts dirty;
        dirty.reset(W, H);
        dirty.take();  // reset marks all of it
        for (const PictureRect& r : cases[c]) dirty.add(r);
        ASSERT_FALSE(dirty.empty()) << c;
        const std::vector<int> hits = coverage(dirty.take());
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                bool added = false;
                for (const PictureRect& r : cases[c])
                    added |= x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
                ASSERT_LE(hits[y * W + x], 1) << "case " << c << " overlaps at " << x << "," << y;
                if (added) {
                    ASSERT_EQ(hits[y * W + x], 1) << "case " << c << " misses " << x << "," << y;
                }
            }
        EXPECT_TRUE(dirty.empty()) << c;
        EXPECT_TRUE(dirty.take().empty()) << c;
    }
}

TEST(DirtyParts, PartsOfManyPresentsComeAsFewRectangles) {
    DirtyParts dirty;
    dirty.reset(W, H);
    EXPECT_EQ(dirty.take().size(), 1u);  // the whole picture, in one
    // A column of one-row changes down all strips, as a pen drawing fast: one rectangle.
    for (int y = 0; y < H; ++y) dirty.add({40, y, 2, 1});
    const std::vector<PictureRect> column = dirty.take();
    ASSERT_EQ(column.size(), 1u);
    EXPECT_EQ(column[0].x, 32);
    EXPECT_EQ(column[0].w, 32);
    EXPECT_EQ(column[0].h, H);
    // Rows cut to what was added within a strip: a change in rows 3..4 puts two rows.
    dirty.add({0, 3, 5, 2});
    const std::vector<PictureRect> rows = dirty.take();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].y, 3);
    EXPECT_EQ(rows[0].h, 2);
}

TEST(DirtyParts, ANewSizeIsPutWhole) {
    DirtyParts dirty;
    dirty.reset(W, H);
    dirty.take();
    dirty.reset(20, 10);
    const std::vector<PictureRect> all = dirty.take();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].w, 20);
    EXPECT_EQ(all[0].h, 10);
    dirty.add({25, 0, 5, 5});  // outside the new size
    EXPECT_TRUE(dirty.empty());
}

}  // namespace
}  // namespace platform
