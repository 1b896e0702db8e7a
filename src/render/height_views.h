// Shows 5/7 to 7/7: the space waves seen as heights z = sum of (dx + dy) over the
// visible sources, through the view transform about (view_centre_x, view_centre_y)
// with view_scale and the tilt's cosine and sine:
//   xs = cx + s ((X - cx) + cos (cy - Y)),  ys = cy - (s sin (cy - Y) + z),
// both truncated toward zero and never wrapped again.
//   show type 4: the line grid of show 3/7, each dot lifted by z (oblique view);
//   show type 5: the dense lattice, each dot lifted by z (small view from above);
//   show type 6: the dense lattice at rest in the view, in grey_palette[z + 128],
//                the level clamped to 0..255.
// Then the projected red origin ticks (only while clocks exist), S2, S1, S0.
// Any other show type, or an area of no size, draws nothing.
#pragma once

#include "render/frame.h"
#include "state/simulation_state.h"

void draw_height_views(const SimulationState& state, const FrameValues& frame);

// Grey-palette entry of a dot of height z: z + 128 held within 0..255.
inline int grey_level(int z) { return z < -128 ? 0 : z > 127 ? 255 : z + 128; }
