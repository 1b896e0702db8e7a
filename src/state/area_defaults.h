// The start geometry of the animation area, set by the screen set-up of a
// graphics mode and again by the full reset: the rest lines of both
// arrangements and each show's start scroll. Integer halves, sixths and
// quarters of the area, as the pictures are drawn from them. Beside them the
// view each show gives.
#pragma once

#include <cmath>

#include "state/simulation_state.h"

constexpr int FIRST_TOP_VIEW_SHOW = 5;  // shows 6/7 and 7/7 look from straight above

// From anim_height: S0 at h/2 - h/6 and S1 at h/2 + h/6 (two systems), the
// middle h/2 and the rows h/2 ± h/4 (three systems). The axes in use are the
// caller's to set.
inline void set_default_axes(SimulationState& s) {
    const int h = s.area.anim_height;
    s.area.axis_y_s0_default = h / 2 - h / 6;
    s.area.axis_y_s1_default = h / 2 + h / 6;
    s.area.axis_y_mid = h / 2;
    s.area.axis_y_lower = h / 2 + h / 4;
    s.area.axis_y_upper = h / 2 - h / 4;
}

// The view of the current show: oblique at the default scale, or from straight
// above and smaller from show 6/7 on.
inline void set_show_view(SimulationState& s) {
    const bool top_view = s.selection.show_type >= FIRST_TOP_VIEW_SHOW;
    const double tilt = top_view ? s.area.view_tilt_top : s.area.view_tilt;
    s.area.view_tilt_cos = std::cos(tilt);
    s.area.view_tilt_sin = std::sin(tilt);
    s.area.view_scale = top_view ? VIEW_SCALE_SMALL : VIEW_SCALE_DEFAULT;
}

// From anim_width: the middle of the area for every show, a quarter for show 1/7.
inline void set_start_scrolls(SimulationState& s) {
    for (double& x : s.area.scroll_x_per_show) x = s.area.anim_width / 2;
    s.area.scroll_x_per_show[0] = s.area.anim_width / 4;
}
