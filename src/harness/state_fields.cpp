// Every scalar field of the simulation state, by name, in a fixed order: what
// `dump` prints. A field added to the state that a session should be able to
// check is added here too.
#include "harness/state_fields.h"

#include "commands/panel_clicks.h"
#include "commands/system_commands.h"
#include "commands/wave_commands.h"
#include "core/demo_player.h"
#include "core/process_clock.h"
#include "wave/kinematics.h"

// An entry: the dump's name and the place of the field in the record, which
// may have moved into a sub-record since the name was given, or the constant
// that took the place of a field nothing changed.
#define STATE_READER(type, place) []([[maybe_unused]] const SimulationState& s) -> type { return place; }
// Builds one table entry for an int. The kind tag and the member it fills (.i) have to agree,
// because format_state_field picks the reader by the tag alone. The lambda captures nothing, so it
// can be stored as a plain function pointer, and the s written in a place is the lambda's own
// parameter. An entry whose place is a constant leaves s untouched, hence the maybe_unused in
// STATE_READER. The int return type converts whatever the place yields: a bool arrives as 0 or 1,
// and a fractional value would lose its fraction.
#define STATE_INT(name, place)                             \
    {                                                      \
        name, FIELD_INT, { .i = STATE_READER(int, place) } \
    }
// The same for a double, read through .d. An integer place would be widened without complaint, and
// would then be printed by the floating-point format.
#define STATE_DOUBLE(name, place)                                \
    {                                                            \
        name, FIELD_DOUBLE, { .d = STATE_READER(double, place) } \
    }
// The same for 64-bit values such as times in microseconds. Passing one through STATE_INT instead
// would narrow it: an int of 32 bits ends at 2147483647, which microseconds reach after about 36
// minutes.
#define STATE_INT64(name, place)                                   \
    {                                                              \
        name, FIELD_INT64, { .i64 = STATE_READER(int64_t, place) } \
    }

// The order of the entries is the order of the dump's lines. The name is independent of the place:
// "selected_wave" reads s.selection.wave and "plane_wave" reads s.plane.on, so a field can move
// within the state without changing the dump, as long as its place is updated here. Names have to
// be unique, since find_state_field returns the first match and a second entry of the same name
// could not be reached through it.
const StateField STATE_FIELDS[] = {
    STATE_INT("show_type", s.selection.show_type),
    STATE_INT("graphics_mode", s.selection.graphics_mode),
    STATE_INT("selected_wave", s.selection.wave),
    STATE_INT("wave_set_offset", s.selection.wave_set_offset),
    STATE_INT("last_wave_key", s.selection.last_wave_key),
    STATE_INT("profile_y_forward", s.selection.profile_y_forward),
    STATE_INT("profile_y_backward", s.selection.profile_y_backward),
    STATE_INT("profile_x_forward", s.selection.profile_x_forward),
    STATE_INT("profile_x_backward", s.selection.profile_x_backward),
    STATE_INT("compression_components", s.selection.compression_components),
    STATE_INT("half_periods", s.selection.half_periods),
    STATE_INT("active_box_count", s.panel.active_box_count),
    STATE_DOUBLE("time", s.timing.time),
    STATE_DOUBLE("time_step", s.timing.step),
    STATE_DOUBLE("time_step_saved", s.timing.step_saved),
    STATE_DOUBLE("time_step_line_shows", s.timing.step_line_shows),
    STATE_DOUBLE("time_step_space_shows", s.timing.step_space_shows),
    STATE_INT("frame_delay_ms", s.timing.delay_ms),
    STATE_INT("frame_delay_step", s.timing.delay_step),
    STATE_INT("us_per_ms", US_PER_MS),
    STATE_INT("saved_frame_delay", s.timing.saved_delay_ms),
    STATE_INT("last_frame_us", s.timing.last_frame_us),
    STATE_DOUBLE("wave_speed", s.motion.wave_speed),
    STATE_DOUBLE("speed_s1", s.s1.speed),
    STATE_DOUBLE("speed_s2", s.s2.speed),
    STATE_DOUBLE("contraction_s1", s.s1.contraction),
    STATE_DOUBLE("contraction_s2", s.s2.contraction),
    STATE_DOUBLE("doppler_fwd_s1", s.s1.doppler_fwd),
    STATE_DOUBLE("doppler_back_s1", s.s1.doppler_back),
    STATE_DOUBLE("doppler_fwd_s2", s.s2.doppler_fwd),
    STATE_DOUBLE("doppler_back_s2", s.s2.doppler_back),
    STATE_DOUBLE("phase_fwd_s1", s.s1.phase_fwd),
    STATE_DOUBLE("phase_back_s1", s.s1.phase_back),
    STATE_DOUBLE("phase_fwd_s2", s.s2.phase_fwd),
    STATE_DOUBLE("phase_back_s2", s.s2.phase_back),
    STATE_DOUBLE("origin_s1_at_t0", s.s1.origin_at_t0),
    STATE_DOUBLE("origin_s2_at_t0", s.s2.origin_at_t0),
    STATE_DOUBLE("origin_s1", s.s1.origin),
    STATE_DOUBLE("origin_s2", s.s2.origin),
    STATE_DOUBLE("relative_origin", s.motion.relative_origin),
    STATE_DOUBLE("speed_increment", SPEED_INCREMENT),
    STATE_DOUBLE("contraction_increment", s.motion.contraction_increment),
    STATE_DOUBLE("doppler_fwd_increment", s.motion.doppler_fwd_increment),
    STATE_DOUBLE("doppler_back_increment", s.motion.doppler_back_increment),
    STATE_INT("s2_copy_pending", s.motion.s2_copy_pending),
    STATE_INT("observer_follows_s1", s.motion.observer_follows_s1),
    STATE_INT("pixels_per_unit", s.area.pixels_per_unit),
    STATE_INT("pixels_per_unit_y", s.area.pixels_per_unit_y),
    STATE_INT("anim_width", s.area.anim_width),
    STATE_INT("anim_height", s.area.anim_height),
    STATE_DOUBLE("scroll_x", s.area.scroll_x),
    STATE_DOUBLE("axis_y_s0", s.s0.axis_y),
    STATE_DOUBLE("axis_y_s1", s.s1.axis_y),
    STATE_DOUBLE("axis_y_s2", s.s2.axis_y),
    STATE_DOUBLE("axis_y_s0_default", s.area.axis_y_s0_default),
    STATE_DOUBLE("axis_y_s1_default", s.area.axis_y_s1_default),
    STATE_DOUBLE("axis_y_mid", s.area.axis_y_mid),
    STATE_DOUBLE("axis_y_upper", s.area.axis_y_upper),
    STATE_DOUBLE("axis_y_lower", s.area.axis_y_lower),
    STATE_DOUBLE("view_centre_x", s.area.view_centre_x),
    STATE_DOUBLE("view_centre_y", s.area.view_centre_y),
    STATE_DOUBLE("view_tilt", s.area.view_tilt),
    STATE_DOUBLE("view_tilt_cos", s.area.view_tilt_cos),
    STATE_DOUBLE("view_tilt_sin", s.area.view_tilt_sin),
    STATE_DOUBLE("view_scale", s.area.view_scale),
    STATE_DOUBLE("view_scale_default", VIEW_SCALE_DEFAULT),
    STATE_DOUBLE("view_scale_small", VIEW_SCALE_SMALL),
    STATE_DOUBLE("view_tilt_top", s.area.view_tilt_top),
    STATE_DOUBLE("tick_half_height", s.area.tick_half_height),
    STATE_DOUBLE("grid_row_step", s.area.grid_row_step),
    STATE_DOUBLE("grid_col_step", s.area.grid_col_step),
    STATE_DOUBLE("lattice_row_step", s.area.lattice_row_step),
    STATE_DOUBLE("lattice_col_step", s.area.lattice_col_step),
    STATE_DOUBLE("centre_epsilon", s.area.centre_epsilon),
    STATE_INT("clock_count", s.clocks.count),
    STATE_INT("clocks_visible", s.clocks.times_visible),
    STATE_INT("units_visible", s.clocks.units_visible),
    STATE_DOUBLE("unit_origin", s.clocks.unit_origin),
    STATE_INT("s0_visible", s.s0.visible),
    STATE_INT("s1_visible", s.s1.visible),
    STATE_INT("s2_visible", s.s2.visible),
    STATE_INT("third_system_on", s.motion.third_system_on),
    STATE_INT("plane_wave", s.plane.on),
    STATE_INT("s0_central", s.s0.central),
    STATE_INT("s1_central", s.s1.central),
    STATE_INT("s2_central", s.s2.central),
    STATE_DOUBLE("amp_x_mode_factor", s.amplitudes.x_mode_factor),
    STATE_DOUBLE("amp_y_mode_factor", s.amplitudes.y_mode_factor),
    STATE_DOUBLE("amp_x_central", s.amplitudes.x_central),
    STATE_DOUBLE("amp_y_central", s.amplitudes.y_central),
    STATE_DOUBLE("amp_x_plane", s.amplitudes.x_plane),
    STATE_DOUBLE("amp_y_plane", s.amplitudes.y_plane),
    STATE_DOUBLE("compression_k", s.compression.k),
    STATE_DOUBLE("compression_amplitude", s.compression.amplitude),
    STATE_DOUBLE("compression_energy", s.compression.energy),
    STATE_INT("compression_node", s.compression.node),
    STATE_DOUBLE("compression_radius", s.compression.radius),
    STATE_DOUBLE("compression_radius_px", s.compression.radius_px),
    STATE_DOUBLE("plane_angle", s.plane.angle),
    STATE_DOUBLE("plane_angle_cos", s.plane.angle_cos),
    STATE_DOUBLE("plane_angle_sin", s.plane.angle_sin),
    STATE_DOUBLE("plane_angle_step_fine", PLANE_ANGLE_STEP_FINE),
    STATE_DOUBLE("plane_angle_step", PLANE_ANGLE_STEP),
    STATE_INT("half_period_divisor", s.profiles.half_period_divisor),
    STATE_INT("built_profile_slot", s.profiles.built_profile_slot),
    STATE_INT("demo_enabled", s.demo.enabled),
    STATE_INT("demo_step_due", s.demo.step_due),
    STATE_INT("demo_position", s.demo.position),
    STATE_INT("demo_repeat", s.demo.repeat),
    STATE_DOUBLE("demo_wait_s", s.demo.wait_s),
    STATE_INT64("demo_step_time", s.demo.step_time),
    STATE_INT64("demo_now", s.demo.now),
    STATE_INT("intro_script_active", s.demo.intro_active),
    STATE_INT("intro_script_position", s.demo.intro_position),
    STATE_INT("intro_script_repeat", s.demo.intro_repeat),
    STATE_INT("intro_script_length", INTRO_SCRIPT_LENGTH),
    STATE_INT("current_key", s.input.key),
    STATE_INT("mouse_present", s.input.mouse_present),
    STATE_INT("exit_requested", s.loop.exit_requested),
    STATE_DOUBLE("title_panel_x", s.panel.title_x),
    STATE_DOUBLE("title_panel_y", s.panel.title_y),
    STATE_DOUBLE("title_panel_width", s.panel.title_width),
    STATE_DOUBLE("title_panel_height", s.panel.title_height),
    STATE_DOUBLE("thumb_extent", s.panel.thumb_extent),
    STATE_INT("marked_wave", s.panel.marked_wave),
    STATE_INT("marked_wave_flag", s.panel.marked_wave_built),
    STATE_INT("help_offset", s.panel.help_offset),
    STATE_INT("red_point_px_s1_prev", s.motion.red_point_px_s1_prev),
    // Appended after the fields above, in the order of the state record, so that
    // older dumps still line up with the start of this table.
    STATE_INT("colour_black", s.colours.black),
    STATE_INT("colour_dark_blue", s.colours.dark_blue),
    STATE_INT("colour_fg", s.colours.fg),
    STATE_INT("colour_red", s.colours.red),
    STATE_INT("colour_orange", s.colours.orange),
    STATE_INT("colour_white2", s.colours.white2),
    STATE_INT("colour_brownish", s.colours.brownish),
    STATE_INT("colour_teal", s.colours.teal),
    STATE_INT("colour_dark_green", s.colours.dark_green),
    STATE_INT("colour_grey", s.colours.grey),
    STATE_INT("colour_brown", s.colours.brown),
    STATE_INT("colour_green", s.colours.green),
    STATE_INT("colour_navy", s.colours.navy),
    STATE_INT("colour_background", s.colours.background),
    STATE_INT("colour_moving", s.colours.moving),
    STATE_INT("saved_colour_fg", s.colours.saved_fg),
    STATE_INT("saved_colour_moving", s.colours.saved_moving),
    STATE_INT("pressed_box", s.input.pressed_box),
    STATE_INT("repeat_started", s.input.repeat_started),
    STATE_INT64("press_time_us", s.input.press_time_us),
    STATE_INT64("repeat_delay_us", REPEAT_DELAY_US),
    STATE_INT64("repeat_interval_us", REPEAT_INTERVAL_US),
    STATE_INT("last_step_wave", s.selection.last_step_wave),
    STATE_DOUBLE("amplitude_step", AMPLITUDE_STEP),
    STATE_DOUBLE("amplitude_max", AMPLITUDE_MAX),
    STATE_DOUBLE("compression_k_step", COMPRESSION_K_STEP),
    STATE_DOUBLE("compression_k_min", COMPRESSION_K_MIN),
    STATE_DOUBLE("compression_k_max", COMPRESSION_K_MAX),
    STATE_DOUBLE("compression_energy_step", COMPRESSION_ENERGY_STEP),
    STATE_DOUBLE("compression_energy_max", COMPRESSION_ENERGY_MAX),
    STATE_INT("editor_first_box", s.editor.first_box),
    STATE_INT("editor_last_box", s.editor.last_box),
    STATE_INT("y_smoothing_count", s.editor.y_smoothing_count),
    STATE_INT("x_smoothing_count", s.editor.x_smoothing_count),
    STATE_INT("last_built_wave", s.editor.last_built_wave),
    STATE_INT("drawn_length", s.editor.drawn_length),
    STATE_INT("y_buffers_allocated", s.editor.y_buffers_allocated),
    STATE_INT("x_buffers_allocated", s.editor.x_buffers_allocated),
    STATE_INT("editor_open", s.editor.open),
    STATE_INT("editor_drawing", s.editor.drawing),
};

// Counted from the table itself, so adding an entry needs no second edit. The division needs the
// complete array type, which is why it stands after the definition.
const int STATE_FIELD_COUNT = sizeof STATE_FIELDS / sizeof STATE_FIELDS[0];

// The per-slot fields, printed after the scalars as name[i]=value lines.
const StateArrayField STATE_ARRAY_FIELDS[] = {
    {"profile_period", false, PROFILE_SLOTS,
     [](const SimulationState& s, int i) { return static_cast<double>(s.profiles.profile_period[i]); }},
    {"built_profile_period", false, BUILT_SAMPLE_TABLES,
     [](const SimulationState& s, int i) { return static_cast<double>(s.profiles.built_profile_period[i]); }},
    {"partner_index", true, SELECTABLE_PROFILES,
     [](const SimulationState& s, int i) { return static_cast<double>(s.profiles.partner_index[i]); }},
    {"built_partner_index", true, SELECTABLE_PROFILES,
     [](const SimulationState& s, int i) { return static_cast<double>(s.profiles.built_partner_index[i]); }},
    {"profile_half_periods", true, SELECTABLE_PROFILES,
     [](const SimulationState& s, int i) { return static_cast<double>(s.profiles.profile_half_periods[i]); }},
    {"builtin_half_periods", true, SELECTABLE_PROFILES,
     [](const SimulationState& s, int i) { return static_cast<double>(s.profiles.builtin_half_periods[i]); }},
    {"built_half_periods", true, SELECTABLE_PROFILES,
     [](const SimulationState& s, int i) { return static_cast<double>(s.profiles.built_half_periods[i]); }},
    {"max_half_periods", true, SELECTABLE_PROFILES,
     [](const SimulationState& s, int i) { return static_cast<double>(s.profiles.max_half_periods[i]); }},
    {"max_half_periods_built", true, SELECTABLE_PROFILES,
     [](const SimulationState& s, int i) {
         // Every per-slot reader returns a double, so that one function pointer type serves both
         // whole and fractional arrays. The second member of the entry tells the formatter which
         // it was. A 32-bit integer survives the trip exactly, as a double holds whole numbers up
         // to 2^53. The reader does not check i: it must stay below the count given as the third
         // member.
         return static_cast<double>(s.profiles.max_half_periods_built[i]);
     }},
    {"built_slot_flags", true, BUILT_SAMPLE_TABLES,
     [](const SimulationState& s, int i) { return static_cast<double>(s.profiles.built_slot_flags[i]); }},
};

// Bounds the loops of dump_state and find_state_array_field, and like the scalar count it follows
// its table.
const int STATE_ARRAY_FIELD_COUNT = sizeof STATE_ARRAY_FIELDS / sizeof STATE_ARRAY_FIELDS[0];

#include <cstdio>
#include <cstring>

// Gives "name=value" with no newline, so the text can be used alone or as a line of a dump.
// Reading goes through the entry's function pointer and does not change the state.
std::string format_state_field(const SimulationState& s, const StateField& f) {
    // Holds the value alone; the name is joined on afterwards as a string, so its length does not
    // matter here. The longest value is a double such as -1.2345678901234567e-308, 24 characters,
    // and an int64_t needs at most 20.
    char value[64];
    // The value gets its text inside the switch, so a new kind needs a case here as well as a
    // macro above, with a format that matches the reader's return type.
    switch (f.kind) {
        case FIELD_INT: std::snprintf(value, sizeof value, "%d", f.read.i(s)); break;
        // Seventeen significant digits are enough to tell any two different finite doubles apart,
        // so a change in the last bit shows in the dump. The price is that 0.1 prints as
        // 0.10000000000000001. Trailing zeros are dropped: 2.0 prints as 2, just like an int.
        case FIELD_DOUBLE: std::snprintf(value, sizeof value, "%.17g", f.read.d(s)); break;
        case FIELD_INT64:
            // int64_t is long on some platforms and long long on others; the cast makes the
            // argument fit %lld on both.
            std::snprintf(value, sizeof value, "%lld", static_cast<long long>(f.read.i64(s)));
            break;
    }
    // The name must become a std::string first, because two C strings cannot be joined with +.
    return std::string(f.name) + "=" + value;
}

// Gives one slot as "name[i]=value", again without a newline. The caller keeps i within
// 0..f.count-1; format_state_array does so by its loop.
std::string format_state_array_entry(const SimulationState& s, const StateArrayField& f, int i) {
    // Unlike the scalar formatter's buffer, this one holds the name too. The longest name in the
    // table, max_half_periods_built, has 22 characters; with brackets, index and a 24-character
    // value that is about 60. A much longer name would have its line cut short by snprintf.
    char line[96];
    // value returns a double even for whole numbers, and %d must be given an int, so the cast is
    // required. It loses nothing for entries that began as ints: a flag of 1 travels as 1.0 and
    // prints as 1.
    if (f.is_int)
        std::snprintf(line, sizeof line, "%s[%d]=%d", f.name, i, static_cast<int>(f.value(s, i)));
    else
        std::snprintf(line, sizeof line, "%s[%d]=%.17g", f.name, i, f.value(s, i));
    return line;
}

// One line per slot, each ended by a newline, the last one included. A count of 0 would give an
// empty string.
std::string format_state_array(const SimulationState& s, const StateArrayField& f) {
    std::string out;
    for (int i = 0; i < f.count; ++i) {
        // Going through the single-entry formatter keeps a slot's text the same whether it is
        // printed alone or with its whole array.
        out += format_state_array_entry(s, f, i);
        out += '\n';
    }
    return out;
}

// The whole state as text: scalars first, then the arrays, both in table order. The soak keeps
// this as its final_dump, and because order and number formats are fixed, equal field values give
// equal text.
std::string dump_state(const SimulationState& s) {
    std::string out;
    for (int i = 0; i < STATE_FIELD_COUNT; ++i) {
        out += format_state_field(s, STATE_FIELDS[i]);
        // format_state_field leaves the newline to its caller.
        out += '\n';
    }
    // No newline is added here, since format_state_array has already ended its last line; another
    // would put a blank line between arrays.
    for (int i = 0; i < STATE_ARRAY_FIELD_COUNT; ++i) out += format_state_array(s, STATE_ARRAY_FIELDS[i]);
    return out;
}

// Looks up an array by its bare name: "profile_period" matches, "profile_period[2]" does not, so a
// caller splits off the index first. The result points into the static table, so it stays valid
// for the whole run and is not to be freed. The name must not be null, as strcmp reads it.
const StateArrayField* find_state_array_field(const char* name) {
    for (int i = 0; i < STATE_ARRAY_FIELD_COUNT; ++i)
        if (std::strcmp(STATE_ARRAY_FIELDS[i].name, name) == 0) return &STATE_ARRAY_FIELDS[i];
    // Null also comes back for the name of a scalar, which is in the other table.
    return nullptr;
}

// The scalar counterpart, with the same exact, case-sensitive match and the same ownership. The
// name is the dump's, not the member's: "frame_delay_ms" is found, "delay_ms" is not.
const StateField* find_state_field(const char* name) {
    for (int i = 0; i < STATE_FIELD_COUNT; ++i)
        if (std::strcmp(STATE_FIELDS[i].name, name) == 0) return &STATE_FIELDS[i];
    // An unknown name is reported by null alone, so the result has to be tested before it is
    // passed by reference to format_state_field.
    return nullptr;
}
