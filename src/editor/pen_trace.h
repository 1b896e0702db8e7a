// How the wave editor's pen follows the mouse while a profile is traced, one poll
// at a time. Pure: nothing is drawn and no state is read; the caller stores the
// points and plots them.
//
// A poll moves the pen in one of two ways. A click right of the pen (once it has
// drawn a point) draws a straight segment from the last point to the mouse, one
// point a column; the steps are summed, and the segment's last point is the
// mouse's own y, so a rounding in the sum never misses it. Otherwise, while the
// left button is held, the pen draws one point at the mouse's y and moves on one
// column. Any other poll leaves the pen where it is.
#pragma once

#include <vector>

// Where the pen is: the column its next point goes to, the points drawn so far
// and the screen y of the last of them.
struct Pen {
    int column = 0;
    int count = 0;
    double last_y = 0.0;
};

// What one poll saw: the mouse's column (already held left of the grid's end)
// and row, a left-button press during the poll, and the left button held.
struct PenMouse {
    int column = 0;
    int y = 0;
    bool pressed = false;
    bool held = false;
};

// The points one poll adds, as screen y values for the columns from the old
// pen's column on, and the pen after them.
struct PenTrace {
    std::vector<double> added;
    Pen pen;
};

PenTrace trace_pen(const Pen& pen, const PenMouse& mouse);
