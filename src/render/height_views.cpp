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
    return {s.area.view_centre_x, s.area.view_centre_y, s.area.view_scale, s.area.view_tilt_cos,
            s.area.view_tilt_sin};
}

// The terms of the view transform, split by what they depend on:
//   xs = cx + s (dx_c + shear),  ys = cy - (lift + z)
// with dx_c = X - cx, shear = cos (cy - Y) and lift = (s sin) (cy - Y), the same
// expressions in the same order as ViewTransform. The positions along the lines
// of a pass are worked out once, in prepare.
struct ProjectedLines {
    ViewTransform view;
    double scale_sin = view.scale * view.sin_tilt;
    bool along_row = true;
    double offset[GRID_LINE_CAPACITY];  // X - cx along a row
    double shear[GRID_LINE_CAPACITY];   // cos (cy - Y) down a column
    double lift[GRID_LINE_CAPACITY];    // (s sin) (cy - Y) down a column

    explicit ProjectedLines(const ViewTransform& v) : view(v) {}

    void prepare(const double* positions, int n, bool row) {
        along_row = row;
        for (int i = 0; i < n; ++i) {
            if (row) {
                offset[i] = positions[i] - view.cx;
            } else {
                shear[i] = view.cos_tilt * (view.cy - positions[i]);
                lift[i] = scale_sin * (view.cy - positions[i]);
            }
        }
    }

    // Plots every dot of the line at its view position, lifted by `height`(i)
    // pixels, in colours[i] (or `colour` for all when colours is null).
    template <class Height>
    void plot_line(const GridDots& d, Height height, const GrColor* colours, GrColor colour) const {
        int xs[GRID_LINE_CAPACITY], ys[GRID_LINE_CAPACITY];
        if (d.along_row) {
            const double shear_row = view.cos_tilt * (view.cy - d.fixed);
            const double lift_row = scale_sin * (view.cy - d.fixed);
            for (int i = 0; i < d.count; ++i) {
                xs[i] = trunc_px(view.cx + view.scale * (offset[i] + shear_row));
                ys[i] = trunc_px(view.cy - (lift_row + height(i)));
            }
        } else {
            const double offset_column = d.fixed - view.cx;
            for (int i = 0; i < d.count; ++i) {
                xs[i] = trunc_px(view.cx + view.scale * (offset_column + shear[i]));
                ys[i] = trunc_px(view.cy - (lift[i] + height(i)));
            }
        }
        GrPlotPoints(xs, ys, colours, colour, d.count);
    }
};

// Each dot lifted by its height z = dx + dy, in colour_fg.
struct LiftedSink : ProjectedLines {
    GrColor fg;

    LiftedSink(const ViewTransform& v, GrColor c) : ProjectedLines(v), fg(c) {}
    void plot(const GridDots& d) const {
        plot_line(
            d, [&d](int i) { return static_cast<double>(d.dx[i] + d.dy[i]); }, nullptr, fg);
    }
};

// Each dot at its place at rest in the view, its height as a grey level.
struct GreySink : ProjectedLines {
    const GrColor* palette;

    GreySink(const ViewTransform& v, const GrColor* p) : ProjectedLines(v), palette(p) {}
    void plot(const GridDots& d) const {
        GrColor colours[GRID_LINE_CAPACITY];
        for (int i = 0; i < d.count; ++i) colours[i] = palette[grey_level(d.dx[i] + d.dy[i])];
        plot_line(
            d, [](int) { return 0.0; }, colours, 0);
    }
};

void draw_projected_red_ticks(const SimulationState& s, const FrameValues& frame) {
    const ViewTransform view = view_of(s);
    for_each_red_tick(s, frame, [&s, &view](double column, double axis_y) {
        const double x = view.x(column, axis_y);
        const double y = view.cy - view.scale * view.sin_tilt * (view.cy - axis_y);
        const double half = view.scale * s.area.tick_half_height;
        GrVLine(trunc_px(x), trunc_px(y - half), trunc_px(y + half), s.colours.red);
    });
}

}  // namespace

void draw_height_views(const SimulationState& s, const FrameValues& frame) {
    if (s.selection.show_type != SHOW_OBLIQUE && s.selection.show_type != SHOW_SMALL &&
        s.selection.show_type != SHOW_GREY)
        return;
    GridLayout layout;
    const bool laid_out =
        s.selection.show_type == SHOW_OBLIQUE ? line_grid_layout(s, layout) : lattice_layout(s, layout);
    if (!laid_out) return;
    GridFrame g;
    make_grid_frame(s, frame, GridWave::SPACE, g);
    const ViewTransform view = view_of(s);
    if (s.selection.show_type == SHOW_OBLIQUE) {
        LiftedSink sink(view, s.colours.fg);
        grid_line_passes(g, layout, sink);
    } else if (s.selection.show_type == SHOW_SMALL) {
        LiftedSink sink(view, s.colours.fg);
        grid_column_pass(g, layout.columns, layout.column_dots, sink);
    } else {
        GreySink sink(view, s.colours.grey_palette);
        grid_column_pass(g, layout.columns, layout.column_dots, sink);
    }
    draw_projected_red_ticks(s, frame);
}
