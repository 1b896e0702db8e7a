// The colour table: cells in order, shared exact colours, and a full table
// that answers with the nearest colour, never an invalid index.
#include <gtest/gtest.h>

#include <algorithm>

#include "gfx/grx.h"

namespace {

TEST(Colours, CellsInOrderAndExactColoursShareTheirCell) {
    GrResetColors();
    EXPECT_EQ(GrNumFreeColors(), 256);
    EXPECT_EQ(GrAllocColor(0, 0, 0), 0);
    EXPECT_EQ(GrAllocColor(255, 255, 255), 1);
    EXPECT_EQ(GrAllocColor(300, 999, 256), 1);  // clamped: white again
    EXPECT_EQ(GrAllocColor(0, 0, 140), 2);
    EXPECT_EQ(GrNumFreeColors(), 253);
    EXPECT_EQ(gfx_palette()[2].b, 140);
    GrResetColors();
    EXPECT_EQ(GrAllocColor(10, 20, 30), 0);  // the reset emptied the table
}

TEST(Colours, FullTableGivesTheNearestColour) {
    GrResetColors();
    for (int i = 0; i < 256; ++i) ASSERT_EQ(GrAllocColor(i, 0, 0), i);
    EXPECT_EQ(GrNumFreeColors(), 0);
    struct Case {
        int r, g, b, want;
    };
    const Case cases[] = {{100, 3, 0, 100}, {255, 255, 255, 255}, {-40, 0, 0, 0}, {17, 1, 2, 17}};
    for (const auto& c : cases) {
        const GrColor got = GrAllocColor(c.r, c.g, c.b);
        EXPECT_EQ(got, c.want) << c.r << "," << c.g << "," << c.b;
    }
    EXPECT_EQ(GrNumFreeColors(), 0);
}

// The start-up sequence: named colours (white twice), then a grey ramp sized
// from the free cells; every entry must be a valid index.
TEST(Colours, GreyRampAfterNamedColoursStaysValid) {
    GrResetColors();
    const int named[][3] = {{0, 0, 0},       {0, 0, 140},     {255, 255, 255}, {255, 0, 0}, {255, 200, 0},
                            {255, 255, 255}, {120, 100, 100}, {0, 150, 150},   {0, 50, 20}, {128, 128, 128},
                            {140, 100, 40},  {0, 255, 0},     {0, 0, 60}};
    GrColor white = -1, grey = -1;
    for (const auto& c : named) {
        const GrColor got = GrAllocColor(c[0], c[1], c[2]);
        if (c[0] == 255 && c[1] == 255 && c[2] == 255) {
            if (white >= 0) {
                EXPECT_EQ(got, white) << "second white";
            }
            white = got;
        }
        if (c[0] == 128) grey = got;
    }
    const int n = std::min(GrNumFreeColors() / 2 + 1, 127);
    for (int k = 0; k < n; ++k) {
        const GrColor up = GrAllocColor(128 + k, 128 + k, 128 + k);
        const GrColor down = GrAllocColor(128 - k, 128 - k, 128 - k);
        ASSERT_TRUE(up >= 0 && up <= 255 && down >= 0 && down <= 255) << "k=" << k;
        if (k == 0) {
            EXPECT_EQ(up, grey);
        }
        // Every step of the ramp finds a free cell: its greys are exact, not the nearest.
        EXPECT_EQ(gfx_palette()[up].r, 128 + k) << "k=" << k;
        EXPECT_EQ(gfx_palette()[down].r, 128 - k) << "k=" << k;
    }
    // Twelve distinct named colours leave 244 cells; the ramp of 123 steps (the
    // first one the named grey) takes exactly those.
    EXPECT_EQ(n, 123);
    EXPECT_EQ(GrNumFreeColors(), 0);
}

}  // namespace
