/*
 * Formats each shown system's red-point distance and writes it at the position stored for it,
 * skipping mode 0 and an empty clock list.
 */
#include "screen/distance_readouts.h"

#include <cstdio>

#include "gfx/grx.h"
#include "state/moving_system.h"
#include "wave/kinematics.h"

namespace {

void draw_distance(const SimulationState& s, double origin, double contraction, ScreenPoint at) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f        ",
                  red_point_distance(s.motion.relative_origin, contraction, origin));
    // The eight blanks in the format guarantee enough characters: 3.5 gives "3.50" and four
    // blanks, while 123456.789 is cut to "123456.7".
    GrDrawString(text, DISTANCE_READOUT_CHARS, at.x, at.y, &s.screen.distance_caption_text);
}

}  // namespace

void draw_distance_readouts(const SimulationState& s) {
    if (s.clocks.count == 0 || s.selection.graphics_mode == 0) return;
    draw_distance(s, s.s1.origin, s.s1.contraction, s.screen.dist_value[SYSTEM_S1]);
    if (s.s2.visible) draw_distance(s, s.s2.origin, s.s2.contraction, s.screen.dist_value[SYSTEM_S2]);
}
