#include "render/height_views.h"

#include "gfx/grx.h"
#include "render/grid_passes.h"
#include "render/pixel_math.h"

namespace {

constexpr int SHOW_OBLIQUE = 4;  // 5/7: the line grid, tilted
constexpr int SHOW_SMALL = 5;    // 6/7: the lattice from above, lifted
constexpr int SHOW_GREY = 6;     // 7/7: the lattice from above, in greys

struct ViewTransform {
    double cx, cy, scale, cos_tilt, sin_tilt;

    double x(double X, double Y) const { return cx + scale * ((X - cx) + cos_tilt * (cy - Y)); }
    double y(double Y, double z) const { return cy - (scale * sin_tilt * (cy - Y) + z); }
};

ViewTransform view_of(const SimulationState& s) {
    return {s.view_centre_x, s.view_centre_y, s.view_scale, s.view_tilt_cos, s.view_tilt_sin};
}

// Each dot lifted by its height z = dx + dy, in colour_fg.
struct LiftedSink {
    ViewTransform view;
    GrColor colour;

    void plot(const GridDots& d) const {
        for (int i = 0; i < d.count; ++i) {
            const double X = d.xs[i * d.x_stride];
            const double Y = d.ys[i * d.y_stride];
            const int z = d.dx[i] + d.dy[i];
            GrPlot(trunc_px(view.x(X, Y)), trunc_px(view.y(Y, z)), colour);
        }
    }
};

// Each dot at its place at rest in the view, its height as a grey level.
struct GreySink {
    ViewTransform view;
    const GrColor* palette;

    void plot(const GridDots& d) const {
        for (int i = 0; i < d.count; ++i) {
            const double X = d.xs[i * d.x_stride];
            const double Y = d.ys[i * d.y_stride];
            const int z = d.dx[i] + d.dy[i];
            GrPlot(trunc_px(view.x(X, Y)), trunc_px(view.y(Y, 0.0)), palette[grey_level(z)]);
        }
    }
};

void draw_projected_red_ticks(const SimulationState& s, const FrameValues& frame) {
    const ViewTransform view = view_of(s);
    for_each_red_tick(s, frame, [&s, &view](double column, double axis_y) {
        const double x = view.x(column, axis_y);
        const double y = view.cy - view.scale * view.sin_tilt * (view.cy - axis_y);
        const double half = view.scale * s.tick_half_height;
        GrVLine(trunc_px(x), trunc_px(y - half), trunc_px(y + half), s.colour_red);
    });
}

}  // namespace

void draw_height_views(const SimulationState& s, const FrameValues& frame) {
    if (s.show_type != SHOW_OBLIQUE && s.show_type != SHOW_SMALL && s.show_type != SHOW_GREY) return;
    GridLayout layout;
    const bool laid_out = s.show_type == SHOW_OBLIQUE ? line_grid_layout(s, layout) : lattice_layout(s, layout);
    if (!laid_out) return;
    GridFrame g;
    make_grid_frame(s, frame, GridWave::SPACE, g);
    const ViewTransform view = view_of(s);
    if (s.show_type == SHOW_OBLIQUE) {
        const LiftedSink sink{view, s.colour_fg};
        grid_line_passes(g, layout, sink);
    } else if (s.show_type == SHOW_SMALL) {
        const LiftedSink sink{view, s.colour_fg};
        grid_column_pass(g, layout.columns, layout.column_dots, sink);
    } else {
        const GreySink sink{view, s.grey_palette};
        grid_column_pass(g, layout.columns, layout.column_dots, sink);
    }
    draw_projected_red_ticks(s, frame);
}
