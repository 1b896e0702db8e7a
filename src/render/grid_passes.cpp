#include "render/grid_passes.h"

#include <cmath>

namespace {

// A count of positions as an int: nothing for a value that is not a number or
// below one, and no more than a line can hold.
int position_count(double n) {
    if (!(n >= 1.0)) return 0;
    return n < GRID_LINE_CAPACITY ? static_cast<int>(n) : GRID_LINE_CAPACITY;
}

bool usable_step(double step) { return std::isfinite(step) && step > 0.0; }

// Positions anchored on `anchor` every `step` over [0, extent]: from
// anchor - step * floor(anchor / step), the first at or after 0, to
// anchor + step * floor((extent - anchor) / step), the last at or before extent.
GridLine anchored_line(double anchor, double step, double extent) {
    const double before = std::floor(anchor / step);
    const double after = std::floor((extent - anchor) / step);
    return {anchor - step * before, step, 0.0, position_count(before + after + 1.0)};
}

// Dots every 5 pixels from anchor - margin * (floor(anchor / margin) + 2) to
// anchor + margin * (floor((extent - anchor) / margin) + 2): two margins beyond
// each edge, so that dots moved into view from outside are drawn.
GridLine dots_with_margins(double anchor, double margin, double extent) {
    const double before = std::floor(anchor / margin);
    const double after = std::floor((extent - anchor) / margin);
    const double first = anchor - margin * before - 2.0 * margin;
    // (last - first) / 5, from the whole numbers of margins rather than from the
    // two rounded ends, so a fractional anchor cannot lose the last dot.
    const double spans = margin * (before + after + 4.0) / GRID_DOT_STEP;
    return {first, GRID_DOT_STEP, 0.0, position_count(std::floor(spans + 1e-9) + 1.0)};
}

// The S0 origin folded into [0, W).
double folded_origin(const SimulationState& s) {
    const double w = s.area.anim_width;
    return s.area.scroll_x - w * std::floor(s.area.scroll_x / w);
}

bool area_usable(const SimulationState& s) {
    return s.area.anim_width > 0 && s.area.anim_height > 0 && std::isfinite(s.area.scroll_x) &&
           std::isfinite(s.s0.axis_y);
}

}  // namespace

bool line_grid_layout(const SimulationState& s, GridLayout& layout) {
    if (!area_usable(s) || !usable_step(s.area.grid_row_step) || !usable_step(s.area.grid_col_step))
        return false;
    const double sm = folded_origin(s);
    const double w = s.area.anim_width;
    const double h = s.area.anim_height;
    const double y0 = s.s0.axis_y;
    const double r = s.area.grid_row_step;
    // Rows at y0 + n R, two beyond each edge.
    const double above = std::floor(y0 / r) + 2.0;
    const double below = std::floor((h - y0) / r) + 2.0;
    layout.rows = {y0, r, -above, position_count(above + below + 1.0)};
    layout.row_dots = anchored_line(sm, GRID_DOT_STEP, w);
    layout.columns = anchored_line(sm, s.area.grid_col_step, w);
    layout.column_dots = dots_with_margins(y0, r, h);
    return true;
}

bool lattice_layout(const SimulationState& s, GridLayout& layout) {
    if (!area_usable(s) || !usable_step(s.area.lattice_row_step) || !usable_step(s.area.lattice_col_step))
        return false;
    layout = GridLayout{};
    layout.columns = anchored_line(folded_origin(s), s.area.lattice_col_step, s.area.anim_width);
    layout.column_dots = dots_with_margins(s.s0.axis_y, s.area.lattice_row_step, s.area.anim_height);
    return true;
}

void make_grid_frame(const SimulationState& s, const FrameValues& frame, GridWave wave, GridFrame& g) {
    g.wave = wave;
    g.count = 0;
    for (int system = SYSTEM_S0; system <= SYSTEM_S2; ++system) {
        if (make_grid_source(s, frame, system, wave, g.sources[g.count])) ++g.count;
    }
    if (wave == GridWave::SPACE) {
        g.space_central = space_central_wave(s, frame);
        g.space_plane = space_plane_wave(s, frame);
    } else {
        g.compression_central = compression_central_wave(s);
        g.compression_plane = compression_plane_wave(s, frame);
    }
}
