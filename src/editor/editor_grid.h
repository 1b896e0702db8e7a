// The wave editor's drawing surface: a grid of 20 x 6 length units in the middle
// of the animation area, the samples built so far shown in it, and the tracing
// of one profile with the mouse.
//
// Invariants: a tracing commits nothing until it ends with at least one point;
// a tracing cut short (a close request, or ended before its first point) leaves
// the slot, its sample tables and the drawing buffers as they were. A finished
// transverse tracing of n steps leaves tables of n + 1 samples, the last equal
// to the first, stored right to left (sample i is the point of column n - i).
#pragma once

#include <span>
#include <string_view>

#include "state/simulation_state.h"

// The texts over the grid: the prompt of a transverse drawing, of a
// longitudinal one (both start where the first stands centred), and the lead of
// the status line under the grid.
enum class EditorPrompt { TRANSVERSE, LONGITUDINAL, STATUS_LEAD };
constexpr int EDITOR_PROMPT_COUNT = 3;
// CP437, in the chosen language.
std::string_view editor_prompt(EditorPrompt which);
// The program's own texts (UTF-8), for the checks of the catalogs: the prompts
// and lead, and the status line's two patterns (values at each %s).
std::span<const char* const> editor_prompt_texts();
std::span<const char* const> editor_status_texts();
constexpr int EDITOR_STATUS_CELLS = 42;  // the status line's padded length

// Grid geometry in pixels of the animation area.
struct EditorGrid {
    int xl = 0, xr = 0;       // left and right edges (20 units apart)
    int mid = 0;              // the zero line
    int top = 0, bottom = 0;  // three units above and below it
    int status_y = 0;         // the status line under the grid
};
EditorGrid editor_grid(const SimulationState& state);

// The grid and, for n > 0, the samples of the selected slot (show_x adds the
// longitudinal samples, show_xy with it the combined curve), drawn into
// anim_buffer and copied to the screen at (0, 0).
void draw_editor_grid(SimulationState& state, int n, bool show_x, bool show_xy);

enum class TraceResult {
    TRACE_BUILT,     // the samples are stored and the slot uses them
    TRACE_NO_POINT,  // nothing stored: ended before its first point, or cut short by ESC
    TRACE_CLOSED,    // the window's close box: nothing changed
};

struct TraceEnd {
    TraceResult result = TraceResult::TRACE_NO_POINT;
    bool escape = false;  // ESC ended it: the editor is to be left
};

// which = 0 traces the transverse profile of selected_wave, 1 its longitudinal
// companion (drawn_length steps): writes the status line's lead, holds the
// mouse in the grid and sets editor_drawing; false (nothing traced) when the
// slot or, for 1, the transverse drawing is missing. The tracing then goes on
// in trace_step until it ends; when it built something it offers the editor's
// tools (frame, mouse limits, boxes 87..94). ESC ends a transverse tracing as
// any key does (what was drawn is kept); a longitudinal one, which no other key
// ends, it cuts short with nothing stored.
bool start_tracing(SimulationState& state, int which);
// One step of the tracing: a poll of the mouse, or (between two polls) the
// pen's move once its window is over. Never waits: rest_ms is how long the
// loop may rest before the next step. True when the tracing has ended, with
// how in `end`; editor_drawing is 0 again then.
bool trace_step(SimulationState& state, TraceEnd& end, int& rest_ms);
// Whether the tracing's next step polls.
bool tracing_polls_next(const SimulationState& state);

// Offers boxes first..last of the editor's panel: the mouse may not leave the
// rectangle (x1, y1)..(x2, y2) of the panel, which is framed in orange.
void offer_editor_boxes(SimulationState& state, int x1, int y1, int x2, int y2, int first, int last);
// Offers the tools: the right half of box 80 and the active boxes 87..94.
void offer_editor_tools(SimulationState& state);

// A pixel offset from a sample value: truncated toward zero like an int
// conversion, but held inside a range any drawing clips, so that no value can
// overflow.
int sample_offset_px(double v);
