// Redrawing single panel boxes after a state change: the lights of key boxes,
// the wave boxes with their thumbnails and marks.
//
// Invariants: box_state[i] changes only through toggle_box or mark_box; every operation here
// but mark_box draws on the screen (through box_tile), leaves the screen as the current
// context and the state's text options as it found them. Box numbers outside the
// table and missing pictures are ignored.
#pragma once

#include <array>
#include <cstdint>

#include "gfx/gr_types.h"
#include "state/simulation_state.h"

// A thumbnail shows this many periods of its profile.
constexpr double THUMB_PERIODS = 2.0;
// Sampling step, in profile units, when finding a thumbnail's sideways extent.
constexpr double THUMB_SAMPLE_STEP = 0.025;
// User units per pixel of a box picture.
constexpr int THUMB_USER_PER_PIXEL = 50;

// Flips box_state[i] and redraws box i in its new look: an XOR highlight for a
// hidden box, the thumbnail of its profile for a wave box, else the key picture.
// Without a panel (no box_tile yet) only the state flips.
void toggle_box(SimulationState& state, int i);

// What a command does instead: flips box_state[i] and marks box i; the pass's
// draw step draws each marked box once in its final look (a hidden box's XOR
// light only after an odd number of flips). Drawing that covers boxes or copies
// the screen (the thumbnails, a new graphics mode, the third system's group)
// comes after the boxes marked before it (screen/panel_copies.h), so the order
// on screen stays the toggles'.
void mark_box(SimulationState& state, int i);
// Draws and clears the marks of boxes_to_draw, or of `marks` (kept as it keeps them).
void draw_marked_boxes(SimulationState& state);
void draw_marked_boxes(SimulationState& state, std::array<uint8_t, BOX_COUNT>& marks);

// Draws key box i (21..94) at screen corner (absx, absy) in the look of its
// box_state. The hidden z and Z boxes are never drawn.
void draw_key_box(SimulationState& state, int i, int absx, int absy);

// Clears box_tile to bg and writes box i's key caption into it in fg, as the key
// pictures show it in graphics mode `mode` (no caption on the main keys in mode 0).
// Leaves box_tile as the current context.
void compose_key_tile(SimulationState& state, int i, GrColor fg, GrColor bg, int mode);

// Draws wave box `box` (0..11) with the thumbnail of selectable profile
// `profile`, in the look of the box's state, on the current thumb_extent.
void draw_wave_box(SimulationState& state, int profile, int box);

// thumb_extent = the widest sideways extent of profiles first..last (0..23).
void measure_wave_thumbnails(SimulationState& state, int first, int last);

// Measures first..last and draws them into boxes first_box, first_box + 1, ...
// all in the off look, whatever their box_state; captions is the graphics mode
// (0: no caption, no marks). The caller lights the selected box again, and
// draws the boxes marked before first.
void draw_wave_thumbnails(SimulationState& state, int first, int last, int first_box, int captions);
