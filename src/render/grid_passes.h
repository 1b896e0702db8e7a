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
#include <type_traits>

#include "gfx/grx.h"
#include "render/frame.h"
#include "render/grid_sources.h"
#include "render/pixel_math.h"
#include "render/system_view.h"
#include "state/moving_system.h"
#include "state/simulation_state.h"
#include "wave/profiles.h"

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
    GridLine rows;  // row pass: the rows, and the dots along each of them
    GridLine row_dots;
    GridLine columns;  // column pass: the columns, and the dots down each of them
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

// The dots of one line: one row with the columns varying (ALONG_ROW), or one
// column with the rows varying.
template <bool ALONG_ROW>
struct LineDots {
    const GridColumn* cols;
    const GridRow* rows;
    const GridColumn& col(int k) const { return ALONG_ROW ? cols[k] : cols[0]; }
    const GridRow& row(int k) const { return ALONG_ROW ? rows[0] : rows[k]; }
};

// Distances of the dots active[start..end) to the source, then the dots within
// the wave gathered into idx/dist (their number returned). Measuring first keeps
// each square root independent of the test of the dot before it.
template <class Wave, bool ALONG_ROW>
int gather_reached(const Wave& w, LineDots<ALONG_ROW> line, const int* active, int start, int end, int* idx,
                   double* dist) {
    double raw[BATCH];
    for (int j = start; j < end; ++j) {
        const int k = active[j];
        raw[j - start] = w.measure(line.col(k), line.row(k));
    }
    int m = 0;
    for (int j = start; j < end; ++j) {
        const double d = raw[j - start];
        idx[m] = active[j];
        dist[m] = w.effective(d);
        m += w.within(d);
    }
    return m;
}

// One profile pair at the gathered dots: a at the minus arguments, b at the plus ones.
inline void call_pair(const SimulationState& st, WaveProfile a, WaveProfile b, const double* am,
                      const double* ap, int m, double* va, double* vb) {
    for (int j = 0; j < m; ++j) va[j] = a(st, am[j]);
    for (int j = 0; j < m; ++j) vb[j] = b(st, ap[j]);
}

// Adds what a profile wave gives the dots active[0..n) of a line to dx, dy.
template <class Wave, bool ALONG_ROW>
void add_profile_wave(const Wave& w, LineDots<ALONG_ROW> line, const int* active, int n, int* dx, int* dy) {
    int idx[BATCH];
    double dist[BATCH], am[BATCH], ap[BATCH], xa[BATCH], xb[BATCH], ya[BATCH], yb[BATCH];
    const SimulationState& st = *w.state;
    // A component made of two zero profiles (the x wave of most built-in slots)
    // is 0 at every dot whose distance is a number: it is neither called for nor
    // converted (only a distance that is not a number still goes through it).
    const bool x_off = Wave::SEPARABLE && w.x_off;
    const bool y_off = Wave::SEPARABLE && w.y_off;
    for (int start = 0; start < n; start += BATCH) {
        const int end = n - start < BATCH ? n : start + BATCH;
        const int m = gather_reached(w, line, active, start, end, idx, dist);
        for (int j = 0; j < m; ++j) {
            const GridColumn& c = line.col(idx[j]);
            am[j] = w.minus_arg(c, dist[j]);
            ap[j] = w.plus_arg(c, dist[j]);
        }
        if constexpr (Wave::SEPARABLE) {
            if (!x_off) {
                call_pair(st, w.xa, w.xb, am, ap, m, xa, xb);
                for (int j = 0; j < m; ++j) dx[idx[j]] += w.pixel_x(xa[j], xb[j], dist[j]);
            } else {
                for (int j = 0; j < m; ++j) {
                    if (std::isnan(dist[j])) dx[idx[j]] += w.pixel_x(0.0, 0.0, dist[j]);
                }
            }
            if (!y_off) {
                call_pair(st, w.ya, w.yb, am, ap, m, ya, yb);
                for (int j = 0; j < m; ++j) dy[idx[j]] += w.pixel_y(ya[j], yb[j], dist[j]);
            } else {
                for (int j = 0; j < m; ++j) {
                    if (std::isnan(dist[j])) dy[idx[j]] += w.pixel_y(0.0, 0.0, dist[j]);
                }
            }
        } else {
            call_pair(st, w.xa, w.xb, am, ap, m, xa, xb);
            call_pair(st, w.ya, w.yb, am, ap, m, ya, yb);
            for (int j = 0; j < m; ++j) {
                const GridDisplacement q = w.pixels(xa[j], xb[j], ya[j], yb[j], dist[j]);
                dx[idx[j]] += q.dx;
                dy[idx[j]] += q.dy;
            }
        }
    }
}

template <bool ALONG_ROW>
void add_compression_central(const CompressionCentralWave& w, LineDots<ALONG_ROW> line, const int* active,
                             int n, int* dx, int* dy) {
    int idx[BATCH];
    double dist[BATCH];
    for (int start = 0; start < n; start += BATCH) {
        const int end = n - start < BATCH ? n : start + BATCH;
        const int m = gather_reached(w, line, active, start, end, idx, dist);
        for (int j = 0; j < m; ++j) {
            const int k = idx[j];
            const GridDisplacement q = w.displacement(line.col(k), line.row(k), dist[j]);
            dx[k] += q.dx;
            dy[k] += q.dy;
        }
    }
}

template <bool ALONG_ROW>
void add_source(const GridFrame& g, int source, LineDots<ALONG_ROW> line, const int* active, int n, int* dx,
                int* dy) {
    const bool central = g.sources[source].central;
    if (g.wave == GridWave::SPACE) {
        if (central) {
            add_profile_wave(g.space_central, line, active, n, dx, dy);
        } else {
            add_profile_wave(g.space_plane, line, active, n, dx, dy);
        }
    } else if (central) {
        add_compression_central(g.compression_central, line, active, n, dx, dy);
    } else {
        add_profile_wave(g.compression_plane, line, active, n, dx, dy);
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

// The dots of one line as a sink sees them: the coordinate the line holds fixed,
// the positions along it, and the summed displacement of each dot. The positions
// are the same array for every line of a pass; the pass hands it to the sink's
// prepare(positions, count, along_row) once before the first line, so that a sink
// can work out once what depends on them alone. `whole` says every coordinate is
// a whole number (the dots can then be placed in integer arithmetic).
struct GridDots {
    bool along_row;  // positions are X (a row of dots), else Y (a column of dots)
    double fixed;    // Y of the row, or X of the column
    const double* positions;
    const int* dx;
    const int* dy;
    int count;
    bool whole;
};

namespace grid_detail {

// What a pass along rows (ALONG_ROW) or down columns needs: the record of the
// positions along a line (columns of a row, rows of a column) and of the line.
template <bool ALONG_ROW>
struct PassRecords {
    using Along = std::conditional_t<ALONG_ROW, GridColumn, GridRow>;
    using Across = std::conditional_t<ALONG_ROW, GridRow, GridColumn>;
    static Along along(const GridSource& s, double p) {
        if constexpr (ALONG_ROW)
            return grid_column(s, p);
        else
            return grid_row(s, p);
    }
    static Across across(const GridSource& s, double p) {
        if constexpr (ALONG_ROW)
            return grid_row(s, p);
        else
            return grid_column(s, p);
    }
    static LineDots<ALONG_ROW> dots(const Along* along, const Across& line) {
        if constexpr (ALONG_ROW)
            return {along, &line};
        else
            return {&line, along};
    }
};

// Every line of `lines`, the dots of `dots` along each: rows with their columns
// (ALONG_ROW), or columns with their rows. What depends on a position along the
// lines is worked out once for the pass, what depends on the line once per line.
template <bool ALONG_ROW, class Sink>
void grid_pass(const GridFrame& g, const GridLine& lines, const GridLine& dots, Sink& sink) {
    using Records = PassRecords<ALONG_ROW>;
    const int n = dots.count < GRID_LINE_CAPACITY ? dots.count : GRID_LINE_CAPACITY;
    if (n <= 0 || lines.count <= 0) return;
    double positions[GRID_LINE_CAPACITY];
    for (int i = 0; i < n; ++i) positions[i] = dots.at(i);
    typename Records::Along along[GRID_MAX_SOURCES][GRID_LINE_CAPACITY];
    int active[GRID_MAX_SOURCES][GRID_LINE_CAPACITY];  // the positions a source can reach
    int active_count[GRID_MAX_SOURCES] = {};
    for (int k = 0; k < g.count; ++k) {
        for (int i = 0; i < n; ++i) {
            along[k][i] = Records::along(g.sources[k], positions[i]);
            active[k][active_count[k]] = i;
            active_count[k] += along[k][i].reached;
        }
    }
    sink.prepare(positions, n, ALONG_ROW);
    const bool whole = whole_line(lines) && whole_line(dots);
    int dx[GRID_LINE_CAPACITY], dy[GRID_LINE_CAPACITY];
    for (int j = 0; j < lines.count; ++j) {
        const double at = lines.at(j);
        for (int i = 0; i < n; ++i) dx[i] = dy[i] = 0;
        for (int k = 0; k < g.count; ++k) {
            const typename Records::Across line = Records::across(g.sources[k], at);
            if (!line.reached || active_count[k] == 0) continue;
            add_source(g, k, Records::dots(along[k], line), active[k], active_count[k], dx, dy);
        }
        sink.plot(GridDots{ALONG_ROW, at, positions, dx, dy, n, whole});
    }
}

}  // namespace grid_detail

// Rows outer: every row of `rows`, the dots of `dots` along it.
template <class Sink>
void grid_row_pass(const GridFrame& g, const GridLine& rows, const GridLine& dots, Sink& sink) {
    grid_detail::grid_pass<true>(g, rows, dots, sink);
}

// Columns outer: every column of `columns`, the dots of `dots` down it.
template <class Sink>
void grid_column_pass(const GridFrame& g, const GridLine& columns, const GridLine& dots, Sink& sink) {
    grid_detail::grid_pass<false>(g, columns, dots, sink);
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
    if (s.clocks.count == 0 || s.area.anim_width <= 0) return;
    static constexpr int ORDER[] = {SYSTEM_S2, SYSTEM_S1, SYSTEM_S0};
    for (const int system : ORDER) {
        if (!system_state(s, system).visible) continue;
        const SystemView v = system_view(s, frame, system);
        fn(wrap_px(s.area.scroll_x + v.span.red_point_px, s.area.anim_width), v.system.axis_y);
    }
}
