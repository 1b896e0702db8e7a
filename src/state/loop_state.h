// Where the program's one loop stands between two of its steps: which mode a
// step runs (the animation, the exit prompt, the wave editor) and what each
// mode carries from one step to the next. Plain data: the steps live in core/
// (the animation's pass), commands/ (the prompt) and editor/ (the editor and
// its pen), and none of them waits; the platform's outer loop does. What the
// pass's draw step is to draw (screen/marked_parts.h) is marked here too.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "gfx/gr_types.h"
#include "state/box_types.h"

enum class LoopMode : uint8_t {
    ANIMATION,    // the passes of the animation
    EXIT_PROMPT,  // "Exit ? (y/n)" waits for its key
    WAVE_EDITOR,  // an editor run is open (its pen may be tracing)
};

// What a step of the prompt or the editor asks of the loop: how long it may
// rest before the next step (ms; 0 when an event came).
struct ModeStep {
    int rest_ms = 0;
};

// One run of the wave editor; nothing of it outlives the run.
struct EditorRunState {
    bool y_drawn = false;
    bool x_drawn = false;
    bool y_was_drawn = false;
    bool editing_x = false;
    bool show_xy = false;
    bool exit_requested = false;
    GrColor saved_background = 0;  // of panel_text, for the smoothing count
    int mode = 0;                  // the graphics mode it was opened in
};

// Where a tracing of the pen stands: its next step polls (FIRST_POLL, POLL) or
// looks at the clock between two polls (BETWEEN).
enum class TracePhase : uint8_t { FIRST_POLL, BETWEEN, POLL };

// One tracing of a profile with the mouse (editor_drawing says which).
struct PenTraceState {
    TracePhase phase = TracePhase::FIRST_POLL;
    std::vector<double> points;  // kept here until the tracing has ended well
    int end_column = 0, last_mouse_column = 0;
    GrColor ink = 0;
    int status_x = 0;
    // The pen (editor/pen_trace.h): its next column, its points, the last y.
    int pen_column = 0, pen_count = 0;
    double pen_last_y = 0.0;
    // The pen's window: it moves once a window, which starts at window_start_us.
    bool window_open = false;
    int64_t window_start_us = 0, window_us = 0;
    bool pressed = false, end_asked = false, escape = false;
    int target = 0;
};

// Drawing that covers part of the panel, which the draw step does in the order
// the commands marked it (screen/panel_copies.h).
enum class PanelCopy : uint8_t {
    S2_GROUP_SHOWN,         // the panel under the third system's group saved, the group's picture put on
    S2_GROUP_HIDDEN,        // the saved panel put back over the group
    WAVE_THUMBNAILS,        // the twelve wave boxes drawn dark
    WAVE_THUMBNAILS_RELIT,  // the same, the lit ones then drawn lit again
};

// A copy over the panel with the lights and read-outs marked before it, which
// it may cover: they are drawn first.
struct QueuedCopy {
    std::array<uint8_t, BOX_COUNT> boxes{};
    uint32_t readouts = 0;
    PanelCopy copy = PanelCopy::WAVE_THUMBNAILS;
};

// A distance caption marked to be written or blanked; the last mark counts.
enum class CaptionMark : uint8_t { NONE, SHOWN, ERASED };

// Where the animation's pass stands. A pass is two steps around its wait: the
// frame drawn and paced, then (once the wait is over) the input and its
// commands; while nobody sees the window, a wait for the desktop's news and
// then the checks that go on unseen.
enum class PassPhase : uint8_t { START, FRAME_PACED, HIDDEN_WAITED };

struct LoopState {
    LoopMode mode = LoopMode::ANIMATION;
    PassPhase pass = PassPhase::START;
    // In the prompt and the editor the screen is shown before each poll, in a
    // step of its own: input comes once the picture is on view, as for a user.
    bool screen_shown = false;
    // Key f asked for the editor: it opens once the pass's commands are done.
    bool editor_asked = false;
    // The read-outs a command changed, one bit per read-out (screen/readouts.h):
    // drawn once, by the pass's draw step after the commands.
    uint32_t readouts_to_draw = 0;
    // Set by a confirmed exit: the loop ends after this step.
    bool exit_requested = false;
    // The boxes a command toggled (screen/box_drawing.h), drawn by the same step:
    // bit 1 marks a box, bit 0 counts its toggles, as a hidden box's XOR light
    // shows only an odd number of them.
    std::array<uint8_t, BOX_COUNT> boxes_to_draw{};
    // A scroll of the help text, drawn by the same step.
    bool help_text_to_draw = false;
    // The frame of the animation, with the red-point distances under it.
    bool animation_to_draw = false;
    // Read-outs drawn in their turn: before a copy over the panel marked after
    // them (the bits as in readouts_to_draw, which are drawn after everything).
    uint32_t readouts_in_turn = 0;
    // The delay as a player of the show set it, its read-out drawn first.
    bool delay_as_set_to_draw = false;
    int delay_as_set_ms = 0;
    // The copies over the panel, in the order marked.
    std::vector<QueuedCopy> copies_to_draw;
    bool title_panel_to_draw = false;
    bool show_captions_to_draw = false;
    // The S0-S1 and S0-S2 captions; S1's blanks reach into S2's caption in the
    // narrow modes, so the one marked last is drawn last.
    std::array<CaptionMark, 2> distance_captions_to_draw{};
    bool distance_caption_s1_last = false;
    // "Exit ? (y/n)" over the animation, as the prompt opens.
    bool exit_prompt_to_draw = false;
    EditorRunState editor;
    PenTraceState trace;
};
