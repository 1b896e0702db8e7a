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

    void prepare(const double*, int, bool) {}

    void plot(const GridDots& d) const {
        if (d.whole) {
            const int fixed = static_cast<int>(d.fixed);
            for (int i = 0; i < d.count; ++i) {
                const int at = static_cast<int>(d.positions[i]);
                int column = (d.along_row ? at : fixed) + d.dx[i];
                column %= width;
                if (column < 0) column += width;
                GrPlot(column, (d.along_row ? fixed : at) - d.dy[i], colour);
            }
            return;
        }
        const double w = width;
        for (int i = 0; i < d.count; ++i) {
            const double x = d.along_row ? d.positions[i] : d.fixed;
            const double y = d.along_row ? d.fixed : d.positions[i];
            const double xs = x + d.dx[i];
            GrPlot(trunc_px(xs - w * std::floor(xs / w)), trunc_px(y - d.dy[i]), colour);
        }
    }
};

void draw_flat_red_ticks(const SimulationState& s, const FrameValues& frame) {
    for_each_red_tick(s, frame, [&s](double column, double axis_y) {
        GrVLine(trunc_px(column), trunc_px(axis_y - s.tick_half_height),
                trunc_px(axis_y + s.tick_half_height), s.colour_red);
    });
}

}  // namespace

void draw_flat_grid(const SimulationState& s, const FrameValues& frame, GridWave wave) {
    GridLayout layout;
    if (!line_grid_layout(s, layout)) return;
    GridFrame g;
    make_grid_frame(s, frame, wave, g);
    FlatSink sink{s.anim_width, s.colour_fg};
    grid_line_passes(g, layout, sink);
    draw_flat_red_ticks(s, frame);
}

void draw_space_grid(const SimulationState& s, const FrameValues& frame) {
    draw_flat_grid(s, frame, GridWave::SPACE);
}
