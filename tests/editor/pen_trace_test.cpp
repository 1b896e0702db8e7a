/*
 * Checks the pen that turns mouse polls into points of a drawn wave. trace_pen takes the pen and
 * one mouse reading and returns the added points with the moved pen, so each poll can be tested
 * alone from a table of cases. A second test looks at rounding at the end of a segment.
 */
#include "editor/pen_trace.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A pen is written as column, count and last y; a mouse as x, y, press seen, button held.
struct PenCase {
    const char* name;
    Pen before;
    PenMouse mouse;
    std::vector<double> added;
    Pen after;
};

TEST(PenTrace, EachPollMovesThePenByItsRule) {
    // A segment fills the columns from the pen's to the mouse's, both included. From column 10 at
    // y 100 to (13, 104) that is 4 points with a step of 4 / 4 = 1, and the pen then waits at
    // column 14. Without a segment, only a held button adds a point.
    const PenCase cases[] = {
        {"held: one point at the mouse's y", {10, 3, 100.0}, {40, 90, false, true}, {90.0}, {11, 4, 90.0}},
        {"neither held nor pressed: nothing", {10, 3, 100.0}, {40, 90, false, false}, {}, {10, 3, 100.0}},
        {"click right of the pen: a segment to the mouse",
         {10, 3, 100.0},
         {13, 104, true, true},
         {101.0, 102.0, 103.0, 104.0},
         {14, 7, 104.0}},
        {"segment downwards, a fraction a column", {5, 1, 10.0}, {6, 9, true, true}, {9.5, 9.0}, {7, 3, 9.0}},
        {"click before the first point: a point, no segment",
         {10, 0, 0.0},
         {50, 80, true, true},
         {80.0},
         {11, 1, 80.0}},
        {"click on the pen's column: a point", {10, 3, 100.0}, {10, 70, true, true}, {70.0}, {11, 4, 70.0}},
        {"click left of the pen: a point", {10, 3, 100.0}, {4, 70, true, true}, {70.0}, {11, 4, 70.0}},
        {"press seen, button already up, first point: nothing",
         {10, 0, 0.0},
         {50, 80, true, false},
         {},
         {10, 0, 0.0}},
        {"press seen, button already up, right of the pen: the segment",
         {10, 2, 50.0},
         {11, 52, true, false},
         {51.0, 52.0},
         {12, 4, 52.0}},
    };
    for (const PenCase& c : cases) {
        SCOPED_TRACE(c.name);
        const PenTrace t = trace_pen(c.before, c.mouse);
        EXPECT_EQ(t.added, c.added);
        EXPECT_EQ(t.pen.column, c.after.column);
        EXPECT_EQ(t.pen.count, c.after.count);
        EXPECT_EQ(t.pen.last_y, c.after.last_y);
        // The pen's column and its count move together: one column a point.
        EXPECT_EQ(t.pen.column - c.before.column, static_cast<int>(t.added.size()));
        EXPECT_EQ(t.pen.count - c.before.count, static_cast<int>(t.added.size()));
    }
}

TEST(PenTrace, ASegmentEndsExactlyAtTheMouseWhereTheSummedStepsFallShort) {
    // Ten steps of 0.1 sum to 0.9999999999999999, whose pixel row is 0, not 1.
    const PenTrace t = trace_pen({0, 1, 0.0}, {9, 1, true, true});
    ASSERT_EQ(t.added.size(), 10U);
    double sum = 0.0;
    for (int i = 0; i < 9; ++i) {
        sum += 0.1;
        // Exact equality holds the inner points to repeated addition of the step; only the last
        // point is taken from the mouse.
        EXPECT_EQ(t.added[i], sum) << i;
    }
    EXPECT_LT(sum + 0.1, 1.0);
    EXPECT_EQ(t.added[9], 1.0);
    EXPECT_EQ(t.pen.last_y, 1.0);
}

}  // namespace
