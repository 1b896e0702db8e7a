// Formatting and drawing the panel's numeric read-outs.
#include "screen/readouts.h"

#include <cstdio>
#include <cstring>

#include "gfx/grx.h"
#include "screen/panel_fonts.h"

namespace {

// Turns simulation values into fixed-length panel texts and draws them on the screen. A table
// indexed by Readout pairs a field's layout with the function that reads its value, and
// formatting, positioning and drawing go through that row. Commands can set bits in the loop's
// mark words instead of drawing; the draw step later takes those bits and shows the values the
// state holds by then. The delay has a second path that keeps the value it had when it was marked.
constexpr int SHOW_COMPRESSION = 3;  // show 4/7: the half-period field shows the node
// Taken from the last enumerator, 12 + 1 = 13 rows; a read-out appended to Readout must be named
// here instead and needs its row in READOUTS at the same place.
constexpr int READOUT_COUNT = static_cast<int>(Readout::READOUT_S2_WAVE_SPEED_MODE4) + 1;

struct ReadoutRow {
    ReadoutField field;
    // Returns double even for whole numbers, so one signature serves the table; format_readout
    // turns integer fields back into an int.
    double (*value)(const SimulationState&);
};

double half_periods_or_node(const SimulationState& s) {
    return s.selection.show_type == SHOW_COMPRESSION && !s.plane.on ? s.compression.node
                                                                    : s.selection.half_periods;
}
double delay_steps_of(const SimulationState& s, int delay_ms) {
    // A zero step would divide by zero, so the plain milliseconds are shown instead. With a step
    // of 5, a delay of 40 ms reads 8.
    return s.timing.delay_step != 0 ? delay_ms / s.timing.delay_step : delay_ms;
}
double delay_steps(const SimulationState& s) { return delay_steps_of(s, s.timing.delay_ms); }

// In the order of Readout.
constexpr ReadoutRow READOUTS[READOUT_COUNT] = {
    {{SPEED_GROUP_BOX, 0, 0, false, "%.6f", 6, false, false},
     [](const SimulationState& s) { return s.s1.speed; }},
    {{SPEED_GROUP_BOX, 2, 0, false, "%.6f", 6, false, false},
     [](const SimulationState& s) { return s.s1.contraction; }},
    {{SPEED_GROUP_BOX, 1, 4, true, "%.3f", 6, false, false},
     [](const SimulationState& s) { return s.motion.wave_speed; }},
    {{RED_POINT_GROUP_BOX, 0, 0, false, "%.3f", 5, false, false},
     [](const SimulationState& s) { return s.motion.relative_origin; }},
    {{TIME_STEP_GROUP_BOX, 0, 0, false, "%.4f", 5, false, true},
     [](const SimulationState& s) { return s.timing.step_saved; }},
    {{HALF_PERIODS_GROUP_BOX, 0, 0, false, "%d    ", 4, true, false}, half_periods_or_node},
    {{DELAY_GROUP_BOX, 0, 0, false, "%d     ", 4, true, false}, delay_steps},
    {{S2_GROUP_BOX, 0, 0, false, "%.6f", 6, false, false},
     [](const SimulationState& s) { return s.s2.speed; }},
    {{S2_GROUP_BOX, 2, 0, false, "%.6f", 6, false, false},
     [](const SimulationState& s) { return s.s2.contraction; }},
    {{S2_GROUP_BOX, 0, 4, true, "%.6f", 6, false, false},
     [](const SimulationState& s) { return s.s2.speed; }},
    {{S2_GROUP_BOX, 2, 4, true, "%.6f", 6, false, false},
     [](const SimulationState& s) { return s.s2.contraction; }},
    {{S2_GROUP_BOX, 1, 4, true, "%.3f", 3, false, false},
     [](const SimulationState& s) { return s.motion.wave_speed; }},
    {{S2_GROUP_BOX, 1, 4, true, "%.2f", 1, false, false},
     [](const SimulationState& s) { return s.motion.wave_speed; }},
};

// No range check: r indexes the array directly and must be one of the enumerators.
const ReadoutRow& row(Readout r) { return READOUTS[static_cast<int>(r)]; }

// An int the format can take; values far outside are shown at the limit.
int to_int(double v) {
    // The negated comparison also catches NaN; casting NaN or a value beyond int's range is
    // undefined. In range the cast truncates, so 7.9 gives 7.
    if (!(v > -2.0e9)) return -2000000000;
    if (v > 2.0e9) return 2000000000;
    return static_cast<int>(v);
}

}  // namespace

const ReadoutField& readout_field(Readout r) { return row(r).field; }

double readout_value(const SimulationState& state, Readout r) { return row(r).value(state); }

// Cuts to the field's length rather than rounding to it: 0.99999 in a 6-character "%.6f" field
// prints as 0.999990 and shows as 0.9999.
ReadoutText format_readout(Readout r, double value) {
    const ReadoutField& f = readout_field(r);
    // Wide enough for any double in these formats; snprintf cuts the rest.
    char buf[48];
    if (f.integer) {
        std::snprintf(buf, sizeof buf, f.format, to_int(value));
    } else {
        std::snprintf(buf, sizeof buf, f.format, value);
    }
    const char* text = buf;
    // 1.5 keeps its first digit and is cut to 1.500; -0.01 starts with the minus sign, so its zero
    // stays.
    if (f.drop_leading_zero && buf[0] == '0') ++text;
    ReadoutText out;
    out.length = f.chars;
    const int n = static_cast<int>(std::strlen(text));
    // f.chars must stay within READOUT_MAX_CHARS, as text holds that many plus the terminator; the
    // widest field in READOUTS has 6.
    for (int i = 0; i < f.chars; ++i) out.text[i] = i < n ? text[i] : ' ';
    out.text[f.chars] = '\0';
    return out;
}

ScreenPoint readout_position(const SimulationState& state, Readout r) {
    const ReadoutField& f = readout_field(r);
    const Box& b = state.panel.box_table[f.box];
    const BoxLabel& label = b.labels[f.caption];
    // Adds no parent offset, so the field's box must be top-level, where x and y are screen
    // coordinates. A dy of 4 centres the 8-pixel font in a 16-pixel row.
    return {b.x + label.x, b.y + label.y + f.dy};
}

namespace {

// Takes the value as an argument so that draw_delay_as_set can show one that differs from the
// state's.
void draw_readout_showing(SimulationState& state, Readout r, double value) {
    const ReadoutField& f = readout_field(r);
    const ReadoutText t = format_readout(r, value);
    const ScreenPoint at = readout_position(state, r);
    // The font is chosen on a copy, so the 8x8 font does not leak into the shared panel_text.
    GrTextOption opt = state.screen.panel_text;
    opt.font = f.small_font ? panel_font_8x8(state) : panel_font_8x16(state);
    GrSetContext(nullptr);
    GrDrawString(t.text, t.length, at.x, at.y, &opt);
    state.screen.panel_text.font = panel_font_8x16(state);
}

}  // namespace

void draw_readout(SimulationState& state, Readout r) {
    draw_readout_showing(state, r, readout_value(state, r));
}

void draw_speed_readouts(SimulationState& state) {
    draw_readout(state, Readout::READOUT_SPEED_S1);
    draw_readout(state, Readout::READOUT_CONTRACTION_S1);
}
void draw_wave_speed_readout(SimulationState& state) { draw_readout(state, Readout::READOUT_WAVE_SPEED); }
void draw_origin_readout(SimulationState& state) { draw_readout(state, Readout::READOUT_ORIGIN); }
void draw_time_step_readout(SimulationState& state) { draw_readout(state, Readout::READOUT_TIME_STEP); }
void draw_half_periods_readout(SimulationState& state) { draw_readout(state, Readout::READOUT_HALF_PERIODS); }
void draw_delay_readout(SimulationState& state) { draw_readout(state, Readout::READOUT_DELAY); }

void draw_s2_speed_readouts(SimulationState& state, int mode) {
    if (mode == 0) return;
    const bool small = mode == 4;
    draw_readout(state, small ? Readout::READOUT_SPEED_S2_MODE4 : Readout::READOUT_SPEED_S2);
    draw_readout(state, small ? Readout::READOUT_CONTRACTION_S2_MODE4 : Readout::READOUT_CONTRACTION_S2);
}

void draw_s2_wave_speed_readout(SimulationState& state, int mode) {
    if (mode == 3) draw_readout(state, Readout::READOUT_S2_WAVE_SPEED_MODE3);
    if (mode == 4) draw_readout(state, Readout::READOUT_S2_WAVE_SPEED_MODE4);
}

void mark_readout(SimulationState& state, Readout r, ReadoutTurn turn) {
    uint32_t& marks =
        turn == ReadoutTurn::IN_TURN ? state.loop.readouts_in_turn : state.loop.readouts_to_draw;
    // The enumerator is the bit number, so READOUT_DELAY (6) sets 64. Marking twice sets the same
    // bit and leads to one drawing.
    marks |= 1u << static_cast<int>(r);
}

void mark_speed_readouts(SimulationState& state, ReadoutTurn turn) {
    mark_readout(state, Readout::READOUT_SPEED_S1, turn);
    mark_readout(state, Readout::READOUT_CONTRACTION_S1, turn);
}

void mark_s2_speed_readouts(SimulationState& state, int mode, ReadoutTurn turn) {
    if (mode == 0) return;
    const bool small = mode == 4;
    mark_readout(state, small ? Readout::READOUT_SPEED_S2_MODE4 : Readout::READOUT_SPEED_S2, turn);
    mark_readout(state, small ? Readout::READOUT_CONTRACTION_S2_MODE4 : Readout::READOUT_CONTRACTION_S2,
                 turn);
}

void mark_s2_wave_speed_readout(SimulationState& state, int mode, ReadoutTurn turn) {
    if (mode == 3) mark_readout(state, Readout::READOUT_S2_WAVE_SPEED_MODE3, turn);
    if (mode == 4) mark_readout(state, Readout::READOUT_S2_WAVE_SPEED_MODE4, turn);
}

void mark_delay_as_set(SimulationState& state) {
    // There is one slot: a second call before the draw step replaces the earlier value.
    state.loop.delay_as_set_ms = state.timing.delay_ms;
    state.loop.delay_as_set_to_draw = true;
}

void draw_delay_as_set(SimulationState& state) {
    if (!state.loop.delay_as_set_to_draw) return;
    state.loop.delay_as_set_to_draw = false;
    // The delay is the stored one, but the step is read now, so a step changed since the marking
    // alters the number shown.
    draw_readout_showing(state, Readout::READOUT_DELAY, delay_steps_of(state, state.loop.delay_as_set_ms));
}

void draw_readouts(SimulationState& state, uint32_t marked) {
    // Stops once no mark is left at or above i: for 0x41 it draws 0 and 6 and ends at i = 7. Bits
    // must stay below READOUT_COUNT, as they index READOUTS.
    for (int i = 0; marked >> i != 0; ++i) {
        if (marked & (1u << i)) draw_readout(state, static_cast<Readout>(i));
    }
}

void draw_marked_readouts(SimulationState& state) {
    const uint32_t marked = state.loop.readouts_to_draw;
    // Leaves readouts_in_turn as it is, so those marks need a separate call of draw_readouts.
    state.loop.readouts_to_draw = 0;
    draw_readouts(state, marked);
}

void draw_all_readouts(SimulationState& state) {
    if (state.selection.graphics_mode == 0) return;
    draw_wave_speed_readout(state);
    draw_speed_readouts(state);
    draw_origin_readout(state);
    draw_time_step_readout(state);
    draw_half_periods_readout(state);
    draw_delay_readout(state);
}
