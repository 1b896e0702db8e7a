// The numeric read-outs of the panel: each value is written with a fixed number of
// characters beside its caption, so the trailing blanks of a short text cover an
// older, longer one.
//
// Invariants: a read-out's text is exactly its field's length (cut or padded with
// blanks); positions come from the box table's caption positions, never fixed
// coordinates; nothing is allocated (fixed buffers on the stack). The callers
// decide whether a read-out is drawn at all (none in graphics mode 0, except where
// a command says otherwise); draw_all_readouts checks the mode itself.
#pragma once

#include "state/simulation_state.h"

// Every read-out field; the S2 fields differ by graphics mode.
enum class Readout : int {
    READOUT_SPEED_S1,
    READOUT_CONTRACTION_S1,
    READOUT_WAVE_SPEED,
    READOUT_ORIGIN,
    READOUT_TIME_STEP,
    READOUT_HALF_PERIODS,
    READOUT_DELAY,
    READOUT_SPEED_S2,        // modes 1..3
    READOUT_CONTRACTION_S2,  // modes 1..3
    READOUT_SPEED_S2_MODE4,
    READOUT_CONTRACTION_S2_MODE4,
    READOUT_S2_WAVE_SPEED_MODE3,
    READOUT_S2_WAVE_SPEED_MODE4,
};

constexpr int READOUT_MAX_CHARS = 8;

// The text of one read-out: exactly `length` CP437 characters, NUL-terminated.
struct ReadoutText {
    char text[READOUT_MAX_CHARS + 1] = {};
    int length = 0;
};

// How a field is formatted and where it stands.
struct ReadoutField {
    int box;          // group box whose caption it follows
    int caption;      // caption index within the box
    int dy;           // pixels below the caption row
    bool small_font;  // 8x8 instead of 8x16
    const char* format;
    int chars;     // characters drawn
    bool integer;  // value formatted as an int
    bool drop_leading_zero;
};
const ReadoutField& readout_field(Readout r);

// The value a read-out shows, read from the state.
double readout_value(const SimulationState& state, Readout r);

// Pure formatting: value through the field's format, leading "0" dropped where the
// field says so, then cut or blank-padded to the field's length.
ReadoutText format_readout(Readout r, double value);

// Where the text of a read-out goes on the screen.
ScreenPoint readout_position(const SimulationState& state, Readout r);

// Draws one read-out on the screen through panel_text (restored afterwards).
void draw_readout(SimulationState& state, Readout r);

void draw_speed_readouts(SimulationState& state);               // v and b of S1
void draw_wave_speed_readout(SimulationState& state);           // c
void draw_origin_readout(SimulationState& state);               // or
void draw_time_step_readout(SimulationState& state);            // dt, ".0100" for 0.01
void draw_half_periods_readout(SimulationState& state);         // nhp, or the compression node in show 4/7
void draw_delay_readout(SimulationState& state);                // dly
void draw_s2_speed_readouts(SimulationState& state, int mode);  // nothing in mode 0
void draw_s2_wave_speed_readout(SimulationState& state, int mode);  // modes 3 and 4 only

// The fields of a screen set-up: c, v, b, or, dt, half-periods or node, delay.
// Draws nothing in graphics mode 0.
void draw_all_readouts(SimulationState& state);

// When the draw step draws a marked read-out: after everything else it draws,
// or in its turn, before a copy over the panel marked after it (which may
// cover it, as the third system's group does).
enum class ReadoutTurn : uint8_t { AFTER_ALL, IN_TURN };

// What a command does instead of drawing: marks the read-outs it changed, in
// the groups above (S2's as the mode has them). The pass's draw step draws
// the marked ones once, in the order of Readout, and clears the marks.
void mark_readout(SimulationState& state, Readout r, ReadoutTurn turn = ReadoutTurn::AFTER_ALL);
void mark_speed_readouts(SimulationState& state, ReadoutTurn turn = ReadoutTurn::AFTER_ALL);  // v and b of S1
void mark_s2_speed_readouts(SimulationState& state, int mode,
                            ReadoutTurn turn = ReadoutTurn::AFTER_ALL);  // nothing in mode 0
void mark_s2_wave_speed_readout(SimulationState& state, int mode,
                                ReadoutTurn turn = ReadoutTurn::AFTER_ALL);  // modes 3 and 4 only
// What the show's players do: mark the delay they have just set, with its
// value as set, as a key of the same pass may change the delay without showing
// it (W and w in graphics mode 0). The draw step draws it first, before what
// the pass's key marked: its blanks reach over the third system's light in
// graphics mode 0, and that light marked by the key must stay on top.
void mark_delay_as_set(SimulationState& state);
// Draws and clears the delay mark_delay_as_set marked.
void draw_delay_as_set(SimulationState& state);
// Draws the read-outs of `marked` (bits by Readout) in the order of Readout.
void draw_readouts(SimulationState& state, uint32_t marked);
// Draws and clears readouts_to_draw.
void draw_marked_readouts(SimulationState& state);
