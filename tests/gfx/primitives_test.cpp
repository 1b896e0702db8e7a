// Clipping, inclusive ends and reversed ends of the basic primitives, with
// coordinates anywhere in int range; and XOR drawing that restores.
#include <climits>
#include <cstdint>
#include <vector>

#include "canvas.h"

namespace {

constexpr GrColor INK = 7;
constexpr int MINI = INT_MIN, MAXI = INT_MAX;

// The draw function takes its colour as an argument, so the same table serves plain ink, the
// no-draw colour and XOR. The expected function may describe a shape beyond the clip box: the
// whole-range filled box answers true for any point. Its 64-bit coordinates keep sums such as x +
// y from overflowing.
struct ClipCase {
    const char* name;
    void (*draw)(GrColor c);
    bool (*expected)(int64_t x, int64_t y);
};

// Canvas 16 x 12, clip box (3,3)..(12,8).
const ClipCase CLIP_CASES[] = {
    {"plot inside", [](GrColor c) { GrPlot(5, 4, c); },
     [](int64_t x, int64_t y) { return x == 5 && y == 4; }},
    {"plot left of clip", [](GrColor c) { GrPlot(2, 4, c); }, [](int64_t, int64_t) { return false; }},
    {"plot at int extremes", [](GrColor c) { GrPlot(MINI, MAXI, c); },
     [](int64_t, int64_t) { return false; }},
    {"points inside, outside and at int extremes",
     [](GrColor c) {
         // Read in pairs with ys. Of the seven points only (5,4), (12,8) and (3,3) survive; the
         // last two are opposite corners of the clip box, and (13,8) lies one column past it.
         const int xs[] = {5, 2, MINI, 12, 3, 13, MAXI};
         const int ys[] = {4, 4, MAXI, 8, 3, 8, 5};
         // With no colour array, c is used for all seven points.
         GrPlotPoints(xs, ys, nullptr, c, 7);
     },
     [](int64_t x, int64_t y) { return (x == 5 && y == 4) || (x == 12 && y == 8) || (x == 3 && y == 3); }},
    {"hline reversed ends", [](GrColor c) { GrHLine(10, 4, 5, c); },
     [](int64_t x, int64_t y) { return y == 5 && x >= 4 && x <= 10; }},
    {"hline whole int range", [](GrColor c) { GrHLine(MAXI, MINI, 3, c); },
     [](int64_t, int64_t y) { return y == 3; }},
    {"hline on a row outside clip", [](GrColor c) { GrHLine(0, 15, 2, c); },
     [](int64_t, int64_t) { return false; }},
    {"vline reversed past both edges", [](GrColor c) { GrVLine(12, 100, -100, c); },
     [](int64_t x, int64_t) { return x == 12; }},
    {"vline at int max column", [](GrColor c) { GrVLine(MAXI, MINI, MAXI, c); },
     [](int64_t, int64_t) { return false; }},
    {"filled box whole int range", [](GrColor c) { GrFilledBox(MINI, MINI, MAXI, MAXI, c); },
     [](int64_t, int64_t) { return true; }},
    {"filled box reversed corners", [](GrColor c) { GrFilledBox(9, 7, 5, 4, c); },
     [](int64_t x, int64_t y) { return x >= 5 && x <= 9 && y >= 4 && y <= 7; }},
    {"box outline crossing the clip", [](GrColor c) { GrBox(1, 4, 10, 20, c); },
     [](int64_t x, int64_t y) { return (y == 4 && x <= 10) || (x == 10 && y >= 4); }},
    {"box outline over int range", [](GrColor c) { GrBox(MINI, 4, MAXI, 6, c); },
     [](int64_t, int64_t y) { return y == 4 || y == 6; }},
    {"box of one pixel", [](GrColor c) { GrBox(6, 6, 6, 6, c); },
     [](int64_t x, int64_t y) { return x == 6 && y == 6; }},
    {"line along a row over int range", [](GrColor c) { GrLine(MINI, 5, MAXI, 5, c); },
     [](int64_t, int64_t y) { return y == 5; }},
    {"line along a column reversed", [](GrColor c) { GrLine(7, MAXI, 7, MINI, c); },
     [](int64_t x, int64_t) { return x == 7; }},
    {"line diagonal over int range", [](GrColor c) { GrLine(MINI, MINI, MAXI, MAXI, c); },
     [](int64_t x, int64_t y) { return x == y; }},
    {"line anti-diagonal reversed", [](GrColor c) { GrLine(1010, -1000, -1000, 1010, c); },
     [](int64_t x, int64_t y) { return x + y == 10; }},
    {"circle of int max radius far from the clip", [](GrColor c) { GrCircle(MAXI, 5, MAXI, c); },
     [](int64_t, int64_t) { return false; }},
    {"circle enclosing the clip box", [](GrColor c) { GrCircle(0, 0, MAXI, c); },
     [](int64_t, int64_t) { return false; }},
    {"circle of negative radius", [](GrColor c) { GrCircle(7, 5, -3, c); },
     [](int64_t, int64_t) { return false; }},
    {"circle of radius 0", [](GrColor c) { GrCircle(7, 5, 0, c); },
     [](int64_t x, int64_t y) { return x == 7 && y == 5; }},
    {"clear clip box", [](GrColor c) { GrClearClipBox(c); }, [](int64_t, int64_t) { return true; }},
};

// Two cases need a second look. The outline (1,4)..(10,20) shows only row 4 and column 10, as its
// left and bottom sides are outside the clip box. The circle centred at (MAXI, 5) with radius MAXI
// touches column 0 on row 5, but by column 3 it has curved over 100,000 rows away, so nothing
// shows.
TEST(Primitives, ClipToTheClipBoxAndKeepInclusiveEnds) {
    for (const auto& tc : CLIP_CASES) {
        Canvas cv;
        tc.draw(INK);
        expect_drawn(cv, tc.expected, INK, tc.name);
    }
}

// The rule covers the whole table, the clip box clear and the point batch included.
TEST(Primitives, NegativeColourDrawsNothing) {
    for (const auto& tc : CLIP_CASES) {
        Canvas cv;
        tc.draw(GR_NO_BACKGROUND);
        expect_drawn(
            cv, [](int64_t, int64_t) { return false; }, INK, tc.name);
    }
}

TEST(Primitives, ClipBoxIsClampedToTheContext) {
    Canvas cv;
    // Columns 20 and 10 are swapped, then 20 is cut to 15, the last column of the 16-wide canvas;
    // row -5 becomes 0 and row 9 stays.
    GrSetClipBox(20, -5, 10, 9);  // reversed, past the right and top edges
    int x1, y1, x2, y2;
    GrGetClipBox(&x1, &y1, &x2, &y2);
    EXPECT_EQ(x1, 10);
    EXPECT_EQ(y1, 0);
    EXPECT_EQ(x2, 15);
    EXPECT_EQ(y2, 9);
    // Clamping this box onto the nearest edge would leave a drawable strip, so it has to stay
    // empty.
    GrSetClipBox(100, 100, 200, 200);  // wholly outside: nothing drawable
    GrFilledBox(MINI, MINI, MAXI, MAXI, INK);
    GrResetClipBox();
    // Widens the canvas's own record of the box to the full 16 x 12 area, in step with
    // GrResetClipBox, so the checks below look at the whole context.
    cv.cx1 = 0, cv.cy1 = 0, cv.cx2 = 15, cv.cy2 = 11;
    expect_drawn(
        cv, [](int64_t, int64_t) { return false; }, INK, "clip box outside the context");
    // Shows that an empty clip box is not permanent: after the reset the same call fills the
    // context.
    GrFilledBox(MINI, MINI, MAXI, MAXI, INK);
    expect_drawn(
        cv, [](int64_t, int64_t) { return true; }, INK, "after GrResetClipBox");
}

// XOR drawing twice gives back the picture; XOR once on index 0 gives exactly
// the WRITE picture, so no pixel of an outline or span is drawn twice.
TEST(Primitives, XorTwiceRestoresAndEachPixelIsDrawnOnce) {
    for (const auto& tc : CLIP_CASES) {
        Canvas cv;
        // A varied background makes a failed restore visible. Pixel (5,4) holds 35 + 52 = 0x57;
        // XOR with 0x5A gives 0x0D, and a second XOR gives 0x57 again.
        for (int y = 0; y < cv.h; ++y)
            for (int x = 0; x < cv.w; ++x) GrPlot(x, y, (x * 7 + y * 13) & 0xFF);
        const auto before = cv.snapshot();
        tc.draw(0x5A | GrXOR);
        tc.draw(0x5A | GrXOR);
        EXPECT_EQ(cv.snapshot(), before) << tc.name;

        // Restoring alone cannot reveal a pixel drawn twice in one call, since four XORs cancel as
        // well. On a background of 0 one XOR leaves 0x5A, the same as a plain write, while a
        // double hit leaves 0.
        GrClearClipBox(0);
        tc.draw(0x5A | GrXOR);
        const auto xored = cv.snapshot();
        // Removes the XOR picture, so pixels that the plain write misses cannot be left over from
        // it.
        GrClearClipBox(0);
        tc.draw(0x5A);
        EXPECT_EQ(cv.snapshot(), xored) << tc.name;
    }
}

// Each point in its own colour, write modes included, as GrPlot draws it.
TEST(Primitives, PointsInTheirOwnColoursAreThePlotsOfEachPoint) {
    // The point (4,5) comes twice, so order matters: writing 2 and then XORing 0x30 gives 0x32,
    // while the reverse order would leave 2. The points (2,6) and (9,9) fall outside the clip box.
    const int xs[] = {3, 4, 4, 12, 7, 2, 9};
    const int ys[] = {3, 5, 5, 8, 6, 6, 9};
    const GrColor colours[] = {1, 2, 0x30 | GrXOR, 9, 0x11 | GrXOR, 5, 6};
    std::vector<uint8_t> expected;
    {
        Canvas plotted;  // current until it goes
        for (int i = 0; i < 7; ++i) GrPlot(xs[i], ys[i], colours[i]);
        expected = plotted.snapshot();
    }
    // Created after the first canvas has gone, so this one is current for the batch.
    Canvas batched;
    // The colour 0 has no effect here because the array supplies one for each point.
    GrPlotPoints(xs, ys, colours, 0, 7);
    EXPECT_EQ(batched.snapshot(), expected);
}

TEST(Contexts, CreationRejectsImpossibleSizes) {
    // Twice MAXI does not fit in an int, so a size check must not rely on a plain int product.
    // 16385 x 1 has a small area and is refused for its width alone.
    const int sizes[][2] = {{0, 5}, {5, 0}, {-1, 5}, {5, -1}, {MAXI, 2}, {2, MAXI}, {16385, 1}};
    for (const auto& s : sizes) EXPECT_EQ(GrCreateContext(s[0], s[1]), nullptr) << s[0] << "x" << s[1];
    GrContext* c = GrCreateContext(3, 2);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(GrPixelC(c, 2, 1), 0);
    // Column 3 is one past the end. The -1 cannot be confused with a stored colour, which is 0 or
    // more.
    EXPECT_EQ(GrPixelC(c, 3, 0), -1);
    GrSetContext(c);
    EXPECT_EQ(GrMaxX(), 2);
    EXPECT_EQ(GrSizeY(), 2);
    GrDestroyContext(c);  // destroying the current context selects the screen
    EXPECT_EQ(GrCurrentContext(), GrScreenContext());
    GrDestroyContext(GrScreenContext());  // ignored
    EXPECT_EQ(GrCurrentContext(), GrScreenContext());
}

}  // namespace
