/*
 * Draws the grid of dots displaced within the plane, for either kind of wave. draw_flat_grid lays
 * out the lines, prepares the frame's sources and hands both to the passes with a FlatSink, which
 * turns displacements into screen points a line at a time. The red ticks follow, so they lie over
 * the dots.
 */
#include "render/space_grid.h"

#include "gfx/grx.h"
#include "render/grid_passes.h"
#include "render/pixel_math.h"

namespace {

// Plots each dot at (xs - W floor(xs / W), Y - dy) with xs = X + dx: moved within
// the plane and wrapped horizontally. With whole positions that is an integer
// modulo; otherwise it is taken in doubles as written.
struct FlatSink {
    int width;
    GrColor colour;

    int whole_positions[GRID_LINE_CAPACITY];

    void prepare(const double* positions, int n, bool) {
        // Saturating at 2^28 leaves room in an int for adding a displacement. n must not exceed
        // GRID_LINE_CAPACITY.
        for (int i = 0; i < n; ++i) whole_positions[i] = static_cast<int>(trunc_px(positions[i]));
    }

    void plot(const GridDots& d) const {
        int xs[GRID_LINE_CAPACITY], ys[GRID_LINE_CAPACITY];
        if (d.whole) {
            const int fixed = static_cast<int>(d.fixed);
            if (d.along_row) {
                for (int i = 0; i < d.count; ++i) {
                    // Example: position 2 with dx = -5 gives -3, which wraps to 797 at width 800.
                    // Rows are not wrapped, and dy is subtracted because it counts upwards.
                    xs[i] = wrap_whole_column(whole_positions[i] + d.dx[i], width);
                    ys[i] = fixed - d.dy[i];
                }
            } else {
                for (int i = 0; i < d.count; ++i) {
                    xs[i] = wrap_whole_column(fixed + d.dx[i], width);
                    ys[i] = whole_positions[i] - d.dy[i];
                }
            }
        } else {
            const double w = width;
            // Reads the original positions, since whole_positions has lost their fractions.
            // Truncation comes after the wrap, when x is no longer negative.
            for (int i = 0; i < d.count; ++i) {
                const double x = d.along_row ? d.positions[i] : d.fixed;
                const double y = d.along_row ? d.fixed : d.positions[i];
                const double moved = x + d.dx[i];
                xs[i] = trunc_px(moved - w * std::floor(moved / w));
                ys[i] = trunc_px(y - d.dy[i]);
            }
        }
        GrPlotPoints(xs, ys, nullptr, colour, d.count);
    }
};

void draw_flat_red_ticks(const SimulationState& s, const FrameValues& frame) {
    for_each_red_tick(s, frame, [&s](double column, double axis_y) {
        GrVLine(trunc_px(column), trunc_px(axis_y - s.area.tick_half_height),
                trunc_px(axis_y + s.area.tick_half_height), s.colours.red);
    });
}

}  // namespace

void draw_flat_grid(const SimulationState& s, const FrameValues& frame, GridWave wave) {
    GridLayout layout;
    // Without a layout nothing is drawn, the ticks included.
    if (!line_grid_layout(s, layout)) return;
    GridFrame g;
    make_grid_frame(s, frame, wave, g);
    FlatSink sink{s.area.anim_width, s.colours.fg, {}};
    grid_line_passes(g, layout, sink);
    draw_flat_red_ticks(s, frame);
}

void draw_space_grid(const SimulationState& s, const FrameValues& frame) {
    draw_flat_grid(s, frame, GridWave::SPACE);
}
