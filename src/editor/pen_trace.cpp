/*
 * Works on a copy of the pen, so the caller still has the old column and count to place the added
 * points.
 */
#include "editor/pen_trace.h"

PenTrace trace_pen(const Pen& pen, const PenMouse& mouse) {
    PenTrace out{{}, pen};
    Pen& next = out.pen;
    if (mouse.pressed && pen.count >= 1 && mouse.column > pen.column) {
        // The last point lies one column left of pen.column, hence the + 1: from column 5 and
        // last_y 10 to a mouse at (8, 18), d is 8 / 4 = 2, giving 12, 14, 16, 18.
        const double d = (mouse.y - pen.last_y) / (mouse.column - pen.column + 1);
        for (; next.column <= mouse.column; ++next.column, ++next.count) {
            next.last_y = next.column == mouse.column ? static_cast<double>(mouse.y) : next.last_y + d;
            out.added.push_back(next.last_y);
        }
    } else if (mouse.held) {
        next.last_y = mouse.y;
        out.added.push_back(next.last_y);
        ++next.column;
        ++next.count;
    }
    return out;
}
