/*
 * Holds the tables that tie each name in a scene file to its place in the simulation state, with
 * the kind or range of value it takes. A STATE_REF entry is called with a state and gives that
 * state's field, so the reader writes through a row into the scene's values and apply_scene copies
 * through the same row into the running state. Rows are found by name, but the speed and colour
 * arrays are paired by index and must keep the same order. Contraction has no row: derive_motion
 * computes it when a scene is applied.
 */
#include "scenes/scene_fields.h"

#include "commands/wave_commands.h"

namespace {

// Short name for the rows below; the reader applies the same limit to clocks, phases and the
// origins of S1 and S2.
constexpr double BIG = SCENE_COORDINATE_LIMIT;
// Axes and scrolls are screen pixels: far outside any window still draws nothing wrong.
constexpr double PIXELS = 1e6;

// One row for an int field, with place written as an expression on a state named s. Only the first
// reference is filled; d and b stay empty, so kind must be tested before a reference is called, as
// copy_settings and the reader's assign do.
#define SCENE_INT(name, place, lo, hi) \
    { name, SceneFieldKind::INT, STATE_REF(int, place), {}, {}, lo, hi }
// As SCENE_INT, but the second reference is the one filled, and the reader takes a decimal number
// instead of a whole one.
#define SCENE_DOUBLE(name, place, lo, hi) \
    { name, SceneFieldKind::DOUBLE, {}, STATE_REF(double, place), {}, lo, hi }
// The bounds 0 and 1 are put to use: the reader takes a flag as a whole number and checks it
// against them, so "true" is refused as not a number and 2 as out of range.
#define SCENE_BOOL(name, place) \
    { name, SceneFieldKind::BOOL, {}, {}, STATE_REF(bool, place), 0, 1 }

}  // namespace

// In the order a scene file lists them.
const SceneField SCENE_FIELDS[] = {
    SCENE_INT("graphics_mode", s.selection.graphics_mode, 0, 4),
    SCENE_INT("show_type", s.selection.show_type, 0, SHOW_COUNT - 1),
    SCENE_INT("selected_wave", s.selection.wave, 0, SELECTABLE_PROFILES - 1),
    SCENE_INT("wave_set_offset", s.selection.wave_set_offset, 0, 12),
    SCENE_INT("compression_components", s.selection.compression_components, 0, 2),
    SCENE_INT("half_periods", s.selection.half_periods, 0, 1000000),
    SCENE_DOUBLE("time", s.timing.time, -BIG, BIG),
    SCENE_DOUBLE("time_step_saved", s.timing.step_saved, -1000, 1000),
    SCENE_DOUBLE("time_step_line_shows", s.timing.step_line_shows, -1000, 1000),
    SCENE_DOUBLE("time_step_space_shows", s.timing.step_space_shows, -1000, 1000),
    SCENE_INT("frame_delay_ms", s.timing.delay_ms, 0, 100000),
    SCENE_DOUBLE("relative_origin", s.motion.relative_origin, -BIG, BIG),
    SCENE_DOUBLE("unit_origin", s.clocks.unit_origin, -BIG, BIG),
    SCENE_BOOL("s0_visible", s.s0.visible),
    SCENE_BOOL("s1_visible", s.s1.visible),
    SCENE_BOOL("third_system_on", s.motion.third_system_on),
    SCENE_BOOL("s2_visible", s.s2.visible),
    SCENE_BOOL("s2_copy_pending", s.motion.s2_copy_pending),
    SCENE_BOOL("plane_wave", s.plane.on),
    SCENE_BOOL("s0_central", s.s0.central),
    SCENE_BOOL("s1_central", s.s1.central),
    SCENE_BOOL("s2_central", s.s2.central),
    SCENE_DOUBLE("plane_angle", s.plane.angle, -1000, 1000),
    SCENE_BOOL("clocks_visible", s.clocks.times_visible),
    SCENE_BOOL("units_visible", s.clocks.units_visible),
    SCENE_BOOL("observer_follows_s1", s.motion.observer_follows_s1),
    // Where the observer following S1 last saw its red point: the view goes on from there.
    SCENE_INT("red_point_px_s1_prev", s.motion.red_point_px_s1_prev, -1000000, 1000000),
    SCENE_DOUBLE("scroll_x", s.area.scroll_x, -PIXELS, PIXELS),
    SCENE_DOUBLE("axis_y_s0", s.s0.axis_y, -PIXELS, PIXELS),
    SCENE_DOUBLE("axis_y_s1", s.s1.axis_y, -PIXELS, PIXELS),
    SCENE_DOUBLE("axis_y_s2", s.s2.axis_y, -PIXELS, PIXELS),
    SCENE_DOUBLE("axis_y_s0_default", s.area.axis_y_s0_default, -PIXELS, PIXELS),
    SCENE_DOUBLE("axis_y_s1_default", s.area.axis_y_s1_default, -PIXELS, PIXELS),
    SCENE_DOUBLE("axis_y_mid", s.area.axis_y_mid, -PIXELS, PIXELS),
    SCENE_DOUBLE("axis_y_upper", s.area.axis_y_upper, -PIXELS, PIXELS),
    SCENE_DOUBLE("axis_y_lower", s.area.axis_y_lower, -PIXELS, PIXELS),
    SCENE_DOUBLE("compression_k", s.compression.k, COMPRESSION_K_MIN, COMPRESSION_K_MAX),
    SCENE_DOUBLE("compression_amplitude", s.compression.amplitude, 0, 1e6),
    SCENE_DOUBLE("compression_energy", s.compression.energy, 0, COMPRESSION_ENERGY_MAX),
    SCENE_INT("compression_node", s.compression.node, 0, TAN_ROOT_COUNT - 1),
    SCENE_INT("help_offset", s.panel.help_offset, 0, HELP_LINE_COUNT - 1),
    // The wave whose grid the red point last stepped on: the next step goes on from it.
    SCENE_INT("last_step_wave", s.selection.last_step_wave, 0, SELECTABLE_PROFILES - 1),
};
// Counted from the array itself, so a new row needs no other change here.
const int SCENE_FIELD_COUNT = sizeof SCENE_FIELDS / sizeof SCENE_FIELDS[0];

// The second value indexes the reader's doppler_given_, so it must be 0 or 1. In rows marked true
// the word "back" must stand in the name of the backward factor and not in the forward one, since
// the reader tells the two apart by it.
const SceneMotionField SCENE_MOTION_FIELDS[] = {
    {"doppler_fwd_s1", 0, STATE_REF(double, s.s1.doppler_fwd), true},
    {"doppler_back_s1", 0, STATE_REF(double, s.s1.doppler_back), true},
    {"phase_fwd_s1", 0, STATE_REF(double, s.s1.phase_fwd), false},
    {"phase_back_s1", 0, STATE_REF(double, s.s1.phase_back), false},
    {"origin_s1_at_t0", 0, STATE_REF(double, s.s1.origin_at_t0), false},
    {"doppler_fwd_s2", 1, STATE_REF(double, s.s2.doppler_fwd), true},
    {"doppler_back_s2", 1, STATE_REF(double, s.s2.doppler_back), true},
    {"phase_fwd_s2", 1, STATE_REF(double, s.s2.phase_fwd), false},
    {"phase_back_s2", 1, STATE_REF(double, s.s2.phase_back), false},
    {"origin_s2_at_t0", 1, STATE_REF(double, s.s2.origin_at_t0), false},
};
const int SCENE_MOTION_FIELD_COUNT = sizeof SCENE_MOTION_FIELDS / sizeof SCENE_MOTION_FIELDS[0];

// Index 0 is S1 and 1 is S2, in step with SCENE_SPEED_NAMES, the reader's speed_given_ and the
// scene's motion_from_speed. copy_settings copies both speeds; derive_motion then keeps a given
// speed or replaces it with the one the Doppler factors yield.
const StateRef<double> SCENE_SPEED_FIELDS[2] = {STATE_REF(double, s.s1.speed), STATE_REF(double, s.s2.speed)};
const char* const SCENE_SPEED_NAMES[2] = {"speed_s1", "speed_s2"};

// Paired by index with SCENE_COLOUR_MEMBER_NAMES and with the colours of a scene: set_colours
// fills member k from the colour numbered colours[k].
const StateRef<GrColor> SCENE_COLOUR_MEMBERS[SCENE_COLOUR_FIELDS] = {
    STATE_REF(GrColor, s.colours.background), STATE_REF(GrColor, s.colours.fg),
    STATE_REF(GrColor, s.colours.moving), STATE_REF(GrColor, s.colours.saved_fg),
    STATE_REF(GrColor, s.colours.saved_moving)};
// Entry 0 must stay the background, because read_scene sets the start value of colours[0] by
// number.
const char* const SCENE_COLOUR_MEMBER_NAMES[SCENE_COLOUR_FIELDS] = {
    "colour_background", "colour_fg", "colour_moving", "saved_colour_fg", "saved_colour_moving"};

// The screen's own colours. White is colour_white2: the foreground white shares
// its cell, and colour_fg itself is one of the fields being named.
const SceneColourName SCENE_COLOUR_NAMES[] = {
    {"white", STATE_REF(GrColor, s.colours.white2)},
    {"black", STATE_REF(GrColor, s.colours.black)},
    {"dark_blue", STATE_REF(GrColor, s.colours.dark_blue)},
    {"red", STATE_REF(GrColor, s.colours.red)},
    {"orange", STATE_REF(GrColor, s.colours.orange)},
    {"brownish", STATE_REF(GrColor, s.colours.brownish)},
    {"teal", STATE_REF(GrColor, s.colours.teal)},
    {"dark_green", STATE_REF(GrColor, s.colours.dark_green)},
    {"grey", STATE_REF(GrColor, s.colours.grey)},
    {"brown", STATE_REF(GrColor, s.colours.brown)},
    {"green", STATE_REF(GrColor, s.colours.green)},
    {"navy", STATE_REF(GrColor, s.colours.navy)},
};
// A scene holds positions in this list: read_scene starts the background at 2, which is dark_blue
// (white 0, black 1). A row put in before it would change that start colour.
const int SCENE_COLOUR_NAME_COUNT = sizeof SCENE_COLOUR_NAMES / sizeof SCENE_COLOUR_NAMES[0];

// The name is only the part before the brackets: amp_x_line[1][3] finds the row amp_x_line, then
// show 1 and wave 3 in its table.
const SceneAmplitudeField SCENE_AMPLITUDE_FIELDS[] = {
    {"amp_x_line", &AmplitudeState::x_line},
    {"amp_y_line", &AmplitudeState::y_line},
    {"amp_x_plane_tab", &AmplitudeState::x_plane_tab},
    {"amp_y_plane_tab", &AmplitudeState::y_plane_tab},
    {"amp_x_line_built", &AmplitudeState::x_line_built},
    {"amp_y_line_built", &AmplitudeState::y_line_built},
    {"amp_x_plane_built", &AmplitudeState::x_plane_built},
    {"amp_y_plane_built", &AmplitudeState::y_plane_built},
};
const int SCENE_AMPLITUDE_FIELD_COUNT = sizeof SCENE_AMPLITUDE_FIELDS / sizeof SCENE_AMPLITUDE_FIELDS[0];
