// The dot passes shared by the space shows: the line grid (a pass along the rows,
// then one down the columns) and the dense lattice, each dot moved by the sum of
// what every visible source gives it and handed to a sink that plots it (flat and
// wrapped, projected with its height, or in a shade of grey).
//
// Cost: what depends only on a column is computed once per column and source, what
// depends only on a row once per row and source; a source skips outright the
// columns (and rows) it cannot reach, so the loop over the dots of a line holds
// only the test and the work of one dot. Dots that pass their test are gathered
// into batches, and the profile calls of a batch are made in four plain loops,
// one profile at a time. Nothing is allocated: the working arrays live on the
// stack, sized for the widest line (GRID_LINE_CAPACITY dots).
#pragma once

#include <cmath>

#include "gfx/grx.h"
#include "render/frame.h"
#include "render/grid_sources.h"
#include "render/pixel_math.h"
#include "render/system_view.h"
#include "state/simulation_state.h"

inline constexpr int GRID_MAX_SOURCES = 3;
// Dots of one line of the grid. The widest mode has 201 dots a row and about 170
// a column; only nonsense sizes could need more, and those draw a part of the grid.
inline constexpr int GRID_LINE_CAPACITY = 512;
// Dots lie 5 pixels apart along every line of the grid and of the lattice.
inline constexpr double GRID_DOT_STEP = 5.0;

// Evenly spaced positions base + step * (start + i), 0 <= i < count.
struct GridLine {
    double base = 0.0;
    double step = 0.0;
    double start = 0.0;
    int count = 0;
    double at(int i) const { return base + step * (start + i); }
};

// The lines of one picture: the outer positions and, on each, the dots.
struct GridLayout {
    GridLine rows;      // row pass: the rows, and the dots along each of them
    GridLine row_dots;
    GridLine columns;   // column pass: the columns, and the dots down each of them
    GridLine column_dots;
};

// The line grid of shows 3/7 to 5/7: rows every grid_row_step pixels from two
// beyond the top to two beyond the bottom, anchored on S0's rest line; columns
// every grid_col_step pixels, anchored on the folded S0 origin; dots every 5.
// False for an area of no size or a step that is not a positive number.
bool line_grid_layout(const SimulationState& s, GridLayout& layout);
// The dense lattice of shows 6/7 and 7/7: columns every lattice_col_step pixels,
// dots every 5 down each, from two lattice steps beyond each edge (columns field only).
bool lattice_layout(const SimulationState& s, GridLayout& layout);

// The sources of a frame with the wave records they use.
struct GridFrame {
    GridWave wave = GridWave::SPACE;
    int count = 0;
    GridSource sources[GRID_MAX_SOURCES];
    SpaceCentralWave space_central{};
    SpacePlaneWave space_plane{};
    CompressionCentralWave compression_central{};
    CompressionPlaneWave compression_plane{};
};

// S0, S1 and S2 in this order, those that are visible.
void make_grid_frame(const SimulationState& s, const FrameValues& frame, GridWave wave, GridFrame& g);

namespace grid_detail {

constexpr int BATCH = 64;

// Adds what a profile wave gives the dots active[0..n) to dx, dy. Dot k is
// (cols[k * col_stride], rows[k * row_stride]): one of the two strides is 0.
template <class Wave>
void add_profile_wave(const Wave& w, const GridColumn* cols, int col_stride, const GridRow* rows,
                      int row_stride, const int* active, int n, int* dx, int* dy) {
    int idx[BATCH];
    double dist[BATCH], am[BATCH], ap[BATCH], xa[BATCH], xb[BATCH], ya[BATCH], yb[BATCH];
    const SimulationState& st = *w.state;
    for (int start = 0; start < n; start += BATCH) {
        const int end = n - start < BATCH ? n : start + BATCH;
        int m = 0;
        for (int j = start; j < end; ++j) {
            const int k = active[j];
            const GridColumn& c = cols[k * col_stride];
            const GridRow& r = rows[k * row_stride];
            double d = 0.0;
            const bool hit = w.reaches(c, r, d);
            idx[m] = k;
            dist[m] = d;
            am[m] = w.minus_arg(c, d);
            ap[m] = w.plus_arg(c, d);
            m += hit;
        }
        for (int j = 0; j < m; ++j) xa[j] = w.xa(st, am[j]);
        for (int j = 0; j < m; ++j) xb[j] = w.xb(st, ap[j]);
        for (int j = 0; j < m; ++j) ya[j] = w.ya(st, am[j]);
        for (int j = 0; j < m; ++j) yb[j] = w.yb(st, ap[j]);
        for (int j = 0; j < m; ++j) {
            const GridDisplacement q = w.pixels(xa[j], xb[j], ya[j], yb[j], dist[j]);
            dx[idx[j]] += q.dx;
            dy[idx[j]] += q.dy;
        }
    }
}

inline void add_compression_central(const CompressionCentralWave& w, const GridColumn* cols,
                                    int col_stride, const GridRow* rows, int row_stride,
                                    const int* active, int n, int* dx, int* dy) {
    int idx[BATCH];
    double dist[BATCH];
    for (int start = 0; start < n; start += BATCH) {
        const int end = n - start < BATCH ? n : start + BATCH;
        int m = 0;
        for (int j = start; j < end; ++j) {
            const int k = active[j];
            double d = 0.0;
            const bool hit = w.reaches(cols[k * col_stride], rows[k * row_stride], d);
            idx[m] = k;
            dist[m] = d;
            m += hit;
        }
        for (int j = 0; j < m; ++j) {
            const int k = idx[j];
            const GridDisplacement q = w.displacement(cols[k * col_stride], rows[k * row_stride], dist[j]);
            dx[k] += q.dx;
            dy[k] += q.dy;
        }
    }
}

inline void add_source(const GridFrame& g, int source, const GridColumn* cols, int col_stride,
                       const GridRow* rows, int row_stride, const int* active, int n, int* dx, int* dy) {
    const bool central = g.sources[source].central;
    if (g.wave == GridWave::SPACE) {
        if (central) {
            add_profile_wave(g.space_central, cols, col_stride, rows, row_stride, active, n, dx, dy);
        } else {
            add_profile_wave(g.space_plane, cols, col_stride, rows, row_stride, active, n, dx, dy);
        }
    } else if (central) {
        add_compression_central(g.compression_central, cols, col_stride, rows, row_stride, active, n, dx, dy);
    } else {
        add_profile_wave(g.compression_plane, cols, col_stride, rows, row_stride, active, n, dx, dy);
    }
}

// True when every position of the line is a whole number well inside int range,
// so that the dots can be placed in integer arithmetic without changing a pixel.
inline bool whole_line(const GridLine& l) {
    constexpr double LIMIT = 1 << 26;
    const double far = std::fabs(l.base) + std::fabs(l.step) * (std::fabs(l.start) + l.count);
    return far < LIMIT && l.base == std::trunc(l.base) && l.step == std::trunc(l.step) &&
           l.start == std::trunc(l.start);
}

}  // namespace grid_detail

// One dot of a pass, as a sink sees it: the rest position and the summed
// displacement. The positions of a line come as an array with a stride (0 for the
// coordinate the line holds fixed); `whole` says both coordinates are whole.
struct GridDots {
    const double* xs;
    int x_stride;
    const double* ys;
    int y_stride;
    const int* dx;
    const int* dy;
    int count;
    bool whole;
};

// Rows outer: every row of `rows`, the dots of `dots` along it.
template <class Sink>
void grid_row_pass(const GridFrame& g, const GridLine& rows, const GridLine& dots, Sink& sink) {
    const int n = dots.count < GRID_LINE_CAPACITY ? dots.count : GRID_LINE_CAPACITY;
    if (n <= 0 || rows.count <= 0) return;
    double xs[GRID_LINE_CAPACITY];
    for (int i = 0; i < n; ++i) xs[i] = dots.at(i);
    GridColumn cols[GRID_MAX_SOURCES][GRID_LINE_CAPACITY];
    int active[GRID_MAX_SOURCES][GRID_LINE_CAPACITY];
    int active_count[GRID_MAX_SOURCES] = {};
    for (int k = 0; k < g.count; ++k) {
        for (int i = 0; i < n; ++i) {
            cols[k][i] = grid_column(g.sources[k], xs[i]);
            active[k][active_count[k]] = i;
            active_count[k] += cols[k][i].reached;
        }
    }
    const bool whole = grid_detail::whole_line(rows) && grid_detail::whole_line(dots);
    int dx[GRID_LINE_CAPACITY], dy[GRID_LINE_CAPACITY];
    for (int j = 0; j < rows.count; ++j) {
        const double y = rows.at(j);
        for (int i = 0; i < n; ++i) dx[i] = dy[i] = 0;
        for (int k = 0; k < g.count; ++k) {
            const GridRow row = grid_row(g.sources[k], y);
            if (!row.reached || active_count[k] == 0) continue;
            grid_detail::add_source(g, k, cols[k], 1, &row, 0, active[k], active_count[k], dx, dy);
        }
        sink.plot(GridDots{xs, 1, &y, 0, dx, dy, n, whole});
    }
}

// Columns outer: every column of `columns`, the dots of `dots` down it.
template <class Sink>
void grid_column_pass(const GridFrame& g, const GridLine& columns, const GridLine& dots, Sink& sink) {
    const int n = dots.count < GRID_LINE_CAPACITY ? dots.count : GRID_LINE_CAPACITY;
    if (n <= 0 || columns.count <= 0) return;
    double ys[GRID_LINE_CAPACITY];
    for (int i = 0; i < n; ++i) ys[i] = dots.at(i);
    GridRow rows[GRID_MAX_SOURCES][GRID_LINE_CAPACITY];
    int active[GRID_MAX_SOURCES][GRID_LINE_CAPACITY];
    int active_count[GRID_MAX_SOURCES] = {};
    for (int k = 0; k < g.count; ++k) {
        for (int i = 0; i < n; ++i) {
            rows[k][i] = grid_row(g.sources[k], ys[i]);
            active[k][active_count[k]] = i;
            active_count[k] += rows[k][i].reached;
        }
    }
    const bool whole = grid_detail::whole_line(columns) && grid_detail::whole_line(dots);
    int dx[GRID_LINE_CAPACITY], dy[GRID_LINE_CAPACITY];
    for (int j = 0; j < columns.count; ++j) {
        const double x = columns.at(j);
        for (int i = 0; i < n; ++i) dx[i] = dy[i] = 0;
        for (int k = 0; k < g.count; ++k) {
            const GridColumn col = grid_column(g.sources[k], x);
            if (!col.reached || active_count[k] == 0) continue;
            grid_detail::add_source(g, k, &col, 0, rows[k], 1, active[k], active_count[k], dx, dy);
        }
        sink.plot(GridDots{&x, 0, ys, 1, dx, dy, n, whole});
    }
}

// The line grid: the row pass, then the column pass.
template <class Sink>
void grid_line_passes(const GridFrame& g, const GridLayout& layout, Sink& sink) {
    grid_row_pass(g, layout.rows, layout.row_dots, sink);
    grid_column_pass(g, layout.columns, layout.column_dots, sink);
}

// The red origin ticks of the space shows: only while clocks exist, in the order
// S2, S1, S0, each only if visible. fn(column, axis_y) gets the wrapped column of
// the system's red point, wrap(scroll_x + red-point pixel), and its rest line.
template <class Fn>
void for_each_red_tick(const SimulationState& s, const FrameValues& frame, Fn fn) {
    if (s.clock_count == 0 || s.anim_width <= 0) return;
    struct Tick {
        int system;
        int SimulationState::*visible;
    };
    static constexpr Tick ORDER[] = {{SYSTEM_S2, &SimulationState::s2_visible},
                                     {SYSTEM_S1, &SimulationState::s1_visible},
                                     {SYSTEM_S0, &SimulationState::s0_visible}};
    for (const Tick& t : ORDER) {
        if (!(s.*t.visible)) continue;
        const SystemView v = system_view(s, frame, t.system);
        fn(wrap_px(s.scroll_x + v.red_point_px, s.anim_width), v.axis_y);
    }
}
