#include "platform/window_icon.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace platform {
namespace {

struct Pixel {
    int r, g, b, a;
};

Pixel pixel_at(const IconImage& icon, int x, int y) {
    const uint8_t* p = &icon.rgba[(static_cast<size_t>(y) * icon.width_px + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

int lightness(const Pixel& p) { return p.r + p.g + p.b; }

// The lightest row of column x in rows [from, to] (first of equals, searching from `from`).
int lightest_row(const IconImage& icon, int x, int from, int to) {
    const int step = from <= to ? 1 : -1;
    int best = from;
    for (int y = from; y != to + step; y += step)
        if (lightness(pixel_at(icon, x, y)) > lightness(pixel_at(icon, x, best))) best = y;
    return best;
}

TEST(WindowIcon, SquareOpaqueWithNavyCorners) {
    const struct { int asked, made; } cases[] = {{64, 64}, {16, 16}, {256, 256}, {3, 8}};
    for (const auto& c : cases) {
        const IconImage icon = make_window_icon(c.asked);
        ASSERT_EQ(icon.width_px, c.made) << c.asked;
        ASSERT_EQ(icon.height_px, c.made) << c.asked;
        ASSERT_EQ(icon.rgba.size(), static_cast<size_t>(c.made) * c.made * 4) << c.asked;
        for (size_t i = 3; i < icon.rgba.size(); i += 4)
            ASSERT_EQ(icon.rgba[i], 255) << c.asked << " at " << i;
        const int last = c.made - 1;
        for (const auto& corner : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}}) {
            const Pixel p = pixel_at(icon, corner.first, corner.second);
            EXPECT_EQ(p.r, WINDOW_ICON_NAVY.r) << c.asked;
            EXPECT_EQ(p.g, WINDOW_ICON_NAVY.g) << c.asked;
            EXPECT_EQ(p.b, WINDOW_ICON_NAVY.b) << c.asked;
        }
    }
}

// Three half-waves between fixed ends: the picture is the same mirrored left to
// right, and each phase is the other mirrored top to bottom, so the lightness
// is (the two phases are equally light).
TEST(WindowIcon, StandingWaveSymmetries) {
    for (const int size : {64, 256}) {
        const IconImage icon = make_window_icon(size);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const Pixel p = pixel_at(icon, x, y), across = pixel_at(icon, size - 1 - x, y);
                ASSERT_LE(std::abs(p.r - across.r) + std::abs(p.g - across.g) + std::abs(p.b - across.b), 3)
                    << size << " px, left to right at " << x << "," << y;
                const Pixel below = pixel_at(icon, x, size - 1 - y);
                ASSERT_LE(std::abs(lightness(p) - lightness(below)), 3)
                    << size << " px, top to bottom at " << x << "," << y;
            }
    }
}

// The loops at the antinodes, the crossings at the nodes, and which phase is on top.
TEST(WindowIcon, AntinodesAndNodesOfTheTwoPhases) {
    const IconImage icon = make_window_icon(WINDOW_ICON_SIZE_PX);
    const int peak_row = static_cast<int>(WINDOW_ICON_STRING_Y - WINDOW_ICON_AMPLITUDE);  // 12
    enum Top { PHASE_UP, PHASE_DOWN, CROSSING };
    const struct {
        int column;
        Top top;
    } cases[] = {
        {14, PHASE_UP},                    // first loop
        {23, CROSSING},                    // node between loops 1 and 2
        {31, PHASE_DOWN},                  // middle loop, the other way round
        {32, PHASE_DOWN}, {40, CROSSING},  // node between loops 2 and 3
        {49, PHASE_UP},                    // last loop
    };
    for (const auto& c : cases) {
        const int top = lightest_row(icon, c.column, 0, 31);
        const Pixel p = pixel_at(icon, c.column, top);
        if (c.top == CROSSING) {
            EXPECT_GE(top, 28) << "column " << c.column;
            continue;
        }
        EXPECT_LE(std::abs(top - peak_row), 1) << "column " << c.column;
        const IconRgb want = c.top == PHASE_UP ? WINDOW_ICON_PHASE_UP_COLOUR : WINDOW_ICON_PHASE_DOWN_COLOUR;
        EXPECT_LE(std::abs(p.r - want.r) + std::abs(p.g - want.g) + std::abs(p.b - want.b), 60)
            << "column " << c.column << " row " << top;
    }
}

}  // namespace
}  // namespace platform
