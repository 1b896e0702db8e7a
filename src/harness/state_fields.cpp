// Every scalar field of the simulation state, by name, in a fixed order: what
// `dump` prints. A field added to the state that a session should be able to
// check is added here too.
#include "harness/state_fields.h"

const StateField STATE_FIELDS[] = {
    {"show_type", {.i = &SimulationState::show_type}, FIELD_INT},
    {"graphics_mode", {.i = &SimulationState::graphics_mode}, FIELD_INT},
    {"selected_wave", {.i = &SimulationState::selected_wave}, FIELD_INT},
    {"wave_set_offset", {.i = &SimulationState::wave_set_offset}, FIELD_INT},
    {"last_wave_key", {.i = &SimulationState::last_wave_key}, FIELD_INT},
    {"profile_y_forward", {.i = &SimulationState::profile_y_forward}, FIELD_INT},
    {"profile_y_backward", {.i = &SimulationState::profile_y_backward}, FIELD_INT},
    {"profile_x_forward", {.i = &SimulationState::profile_x_forward}, FIELD_INT},
    {"profile_x_backward", {.i = &SimulationState::profile_x_backward}, FIELD_INT},
    {"compression_components", {.i = &SimulationState::compression_components}, FIELD_INT},
    {"half_periods", {.i = &SimulationState::half_periods}, FIELD_INT},
    {"active_box_count", {.i = &SimulationState::active_box_count}, FIELD_INT},
    {"time", {.d = &SimulationState::time}, FIELD_DOUBLE},
    {"time_step", {.d = &SimulationState::time_step}, FIELD_DOUBLE},
    {"time_step_saved", {.d = &SimulationState::time_step_saved}, FIELD_DOUBLE},
    {"time_step_line_shows", {.d = &SimulationState::time_step_line_shows}, FIELD_DOUBLE},
    {"time_step_space_shows", {.d = &SimulationState::time_step_space_shows}, FIELD_DOUBLE},
    {"frame_delay_ms", {.i = &SimulationState::frame_delay_ms}, FIELD_INT},
    {"frame_delay_step", {.i = &SimulationState::frame_delay_step}, FIELD_INT},
    {"us_per_ms", {.i = &SimulationState::us_per_ms}, FIELD_INT},
    {"saved_frame_delay", {.i = &SimulationState::saved_frame_delay}, FIELD_INT},
    {"last_frame_us", {.i32 = &SimulationState::last_frame_us}, FIELD_INT32},
    {"wave_speed", {.d = &SimulationState::wave_speed}, FIELD_DOUBLE},
    {"speed_s1", {.d = &SimulationState::speed_s1}, FIELD_DOUBLE},
    {"speed_s2", {.d = &SimulationState::speed_s2}, FIELD_DOUBLE},
    {"contraction_s1", {.d = &SimulationState::contraction_s1}, FIELD_DOUBLE},
    {"contraction_s2", {.d = &SimulationState::contraction_s2}, FIELD_DOUBLE},
    {"doppler_fwd_s1", {.d = &SimulationState::doppler_fwd_s1}, FIELD_DOUBLE},
    {"doppler_back_s1", {.d = &SimulationState::doppler_back_s1}, FIELD_DOUBLE},
    {"doppler_fwd_s2", {.d = &SimulationState::doppler_fwd_s2}, FIELD_DOUBLE},
    {"doppler_back_s2", {.d = &SimulationState::doppler_back_s2}, FIELD_DOUBLE},
    {"phase_fwd_s1", {.d = &SimulationState::phase_fwd_s1}, FIELD_DOUBLE},
    {"phase_back_s1", {.d = &SimulationState::phase_back_s1}, FIELD_DOUBLE},
    {"phase_fwd_s2", {.d = &SimulationState::phase_fwd_s2}, FIELD_DOUBLE},
    {"phase_back_s2", {.d = &SimulationState::phase_back_s2}, FIELD_DOUBLE},
    {"origin_s1_at_t0", {.d = &SimulationState::origin_s1_at_t0}, FIELD_DOUBLE},
    {"origin_s2_at_t0", {.d = &SimulationState::origin_s2_at_t0}, FIELD_DOUBLE},
    {"origin_s1", {.d = &SimulationState::origin_s1}, FIELD_DOUBLE},
    {"origin_s2", {.d = &SimulationState::origin_s2}, FIELD_DOUBLE},
    {"relative_origin", {.d = &SimulationState::relative_origin}, FIELD_DOUBLE},
    {"speed_increment", {.d = &SimulationState::speed_increment}, FIELD_DOUBLE},
    {"contraction_increment", {.d = &SimulationState::contraction_increment}, FIELD_DOUBLE},
    {"doppler_fwd_increment", {.d = &SimulationState::doppler_fwd_increment}, FIELD_DOUBLE},
    {"doppler_back_increment", {.d = &SimulationState::doppler_back_increment}, FIELD_DOUBLE},
    {"s2_copy_pending", {.i = &SimulationState::s2_copy_pending}, FIELD_INT},
    {"observer_follows_s1", {.i = &SimulationState::observer_follows_s1}, FIELD_INT},
    {"pixels_per_unit", {.i = &SimulationState::pixels_per_unit}, FIELD_INT},
    {"pixels_per_unit_y", {.i = &SimulationState::pixels_per_unit_y}, FIELD_INT},
    {"anim_width", {.i = &SimulationState::anim_width}, FIELD_INT},
    {"anim_height", {.i = &SimulationState::anim_height}, FIELD_INT},
    {"scroll_x", {.d = &SimulationState::scroll_x}, FIELD_DOUBLE},
    {"axis_y_s0", {.d = &SimulationState::axis_y_s0}, FIELD_DOUBLE},
    {"axis_y_s1", {.d = &SimulationState::axis_y_s1}, FIELD_DOUBLE},
    {"axis_y_s2", {.d = &SimulationState::axis_y_s2}, FIELD_DOUBLE},
    {"axis_y_s0_default", {.d = &SimulationState::axis_y_s0_default}, FIELD_DOUBLE},
    {"axis_y_s1_default", {.d = &SimulationState::axis_y_s1_default}, FIELD_DOUBLE},
    {"axis_y_mid", {.d = &SimulationState::axis_y_mid}, FIELD_DOUBLE},
    {"axis_y_upper", {.d = &SimulationState::axis_y_upper}, FIELD_DOUBLE},
    {"axis_y_lower", {.d = &SimulationState::axis_y_lower}, FIELD_DOUBLE},
    {"view_centre_x", {.d = &SimulationState::view_centre_x}, FIELD_DOUBLE},
    {"view_centre_y", {.d = &SimulationState::view_centre_y}, FIELD_DOUBLE},
    {"view_tilt", {.d = &SimulationState::view_tilt}, FIELD_DOUBLE},
    {"view_tilt_cos", {.d = &SimulationState::view_tilt_cos}, FIELD_DOUBLE},
    {"view_tilt_sin", {.d = &SimulationState::view_tilt_sin}, FIELD_DOUBLE},
    {"view_scale", {.d = &SimulationState::view_scale}, FIELD_DOUBLE},
    {"view_scale_default", {.d = &SimulationState::view_scale_default}, FIELD_DOUBLE},
    {"view_scale_small", {.d = &SimulationState::view_scale_small}, FIELD_DOUBLE},
    {"view_tilt_top", {.d = &SimulationState::view_tilt_top}, FIELD_DOUBLE},
    {"tick_half_height", {.d = &SimulationState::tick_half_height}, FIELD_DOUBLE},
    {"grid_row_step", {.d = &SimulationState::grid_row_step}, FIELD_DOUBLE},
    {"grid_col_step", {.d = &SimulationState::grid_col_step}, FIELD_DOUBLE},
    {"lattice_row_step", {.d = &SimulationState::lattice_row_step}, FIELD_DOUBLE},
    {"lattice_col_step", {.d = &SimulationState::lattice_col_step}, FIELD_DOUBLE},
    {"centre_epsilon", {.d = &SimulationState::centre_epsilon}, FIELD_DOUBLE},
    {"clock_count", {.i = &SimulationState::clock_count}, FIELD_INT},
    {"clocks_visible", {.i = &SimulationState::clocks_visible}, FIELD_INT},
    {"units_visible", {.i = &SimulationState::units_visible}, FIELD_INT},
    {"unit_origin", {.d = &SimulationState::unit_origin}, FIELD_DOUBLE},
    {"s0_visible", {.i = &SimulationState::s0_visible}, FIELD_INT},
    {"s1_visible", {.i = &SimulationState::s1_visible}, FIELD_INT},
    {"s2_visible", {.i = &SimulationState::s2_visible}, FIELD_INT},
    {"third_system_on", {.i = &SimulationState::third_system_on}, FIELD_INT},
    {"plane_wave", {.i = &SimulationState::plane_wave}, FIELD_INT},
    {"s0_central", {.i = &SimulationState::s0_central}, FIELD_INT},
    {"s1_central", {.i = &SimulationState::s1_central}, FIELD_INT},
    {"s2_central", {.i = &SimulationState::s2_central}, FIELD_INT},
    {"amp_x_mode_factor", {.d = &SimulationState::amp_x_mode_factor}, FIELD_DOUBLE},
    {"amp_y_mode_factor", {.d = &SimulationState::amp_y_mode_factor}, FIELD_DOUBLE},
    {"amp_x_central", {.d = &SimulationState::amp_x_central}, FIELD_DOUBLE},
    {"amp_y_central", {.d = &SimulationState::amp_y_central}, FIELD_DOUBLE},
    {"amp_x_plane", {.d = &SimulationState::amp_x_plane}, FIELD_DOUBLE},
    {"amp_y_plane", {.d = &SimulationState::amp_y_plane}, FIELD_DOUBLE},
    {"compression_k", {.d = &SimulationState::compression_k}, FIELD_DOUBLE},
    {"compression_amplitude", {.d = &SimulationState::compression_amplitude}, FIELD_DOUBLE},
    {"compression_energy", {.d = &SimulationState::compression_energy}, FIELD_DOUBLE},
    {"compression_node", {.i = &SimulationState::compression_node}, FIELD_INT},
    {"compression_radius", {.d = &SimulationState::compression_radius}, FIELD_DOUBLE},
    {"compression_radius_px", {.d = &SimulationState::compression_radius_px}, FIELD_DOUBLE},
    {"plane_angle", {.d = &SimulationState::plane_angle}, FIELD_DOUBLE},
    {"plane_angle_cos", {.d = &SimulationState::plane_angle_cos}, FIELD_DOUBLE},
    {"plane_angle_sin", {.d = &SimulationState::plane_angle_sin}, FIELD_DOUBLE},
    {"plane_angle_step_fine", {.d = &SimulationState::plane_angle_step_fine}, FIELD_DOUBLE},
    {"plane_angle_step", {.d = &SimulationState::plane_angle_step}, FIELD_DOUBLE},
    {"half_period_divisor", {.i = &SimulationState::half_period_divisor}, FIELD_INT},
    {"built_profile_slot", {.i = &SimulationState::built_profile_slot}, FIELD_INT},
    {"demo_enabled", {.i = &SimulationState::demo_enabled}, FIELD_INT},
    {"demo_step_due", {.i = &SimulationState::demo_step_due}, FIELD_INT},
    {"demo_position", {.i = &SimulationState::demo_position}, FIELD_INT},
    {"demo_repeat", {.i = &SimulationState::demo_repeat}, FIELD_INT},
    {"demo_wait_s", {.d = &SimulationState::demo_wait_s}, FIELD_DOUBLE},
    {"demo_step_time", {.i64 = &SimulationState::demo_step_time}, FIELD_INT64},
    {"demo_now", {.i64 = &SimulationState::demo_now}, FIELD_INT64},
    {"intro_script_active", {.i = &SimulationState::intro_script_active}, FIELD_INT},
    {"intro_script_position", {.i = &SimulationState::intro_script_position}, FIELD_INT},
    {"intro_script_repeat", {.i = &SimulationState::intro_script_repeat}, FIELD_INT},
    {"intro_script_length", {.i = &SimulationState::intro_script_length}, FIELD_INT},
    {"current_key", {.i = &SimulationState::current_key}, FIELD_INT},
    {"mouse_present", {.i = &SimulationState::mouse_present}, FIELD_INT},
    {"exit_requested", {.i = &SimulationState::exit_requested}, FIELD_INT},
    {"title_panel_x", {.d = &SimulationState::title_panel_x}, FIELD_DOUBLE},
    {"title_panel_y", {.d = &SimulationState::title_panel_y}, FIELD_DOUBLE},
    {"title_panel_width", {.d = &SimulationState::title_panel_width}, FIELD_DOUBLE},
    {"title_panel_height", {.d = &SimulationState::title_panel_height}, FIELD_DOUBLE},
    {"thumb_extent", {.d = &SimulationState::thumb_extent}, FIELD_DOUBLE},
    {"marked_wave", {.i = &SimulationState::marked_wave}, FIELD_INT},
    {"marked_wave_flag", {.i = &SimulationState::marked_wave_flag}, FIELD_INT},
    {"help_offset", {.i = &SimulationState::help_offset}, FIELD_INT},
    {"red_point_px_s1_prev", {.i = &SimulationState::red_point_px_s1_prev}, FIELD_INT},
    // Appended after the fields above, in the order of the state record, so that
    // older dumps still line up with the start of this table.
    {"colour_black", {.i = &SimulationState::colour_black}, FIELD_INT},
    {"colour_dark_blue", {.i = &SimulationState::colour_dark_blue}, FIELD_INT},
    {"colour_fg", {.i = &SimulationState::colour_fg}, FIELD_INT},
    {"colour_red", {.i = &SimulationState::colour_red}, FIELD_INT},
    {"colour_orange", {.i = &SimulationState::colour_orange}, FIELD_INT},
    {"colour_white2", {.i = &SimulationState::colour_white2}, FIELD_INT},
    {"colour_brownish", {.i = &SimulationState::colour_brownish}, FIELD_INT},
    {"colour_teal", {.i = &SimulationState::colour_teal}, FIELD_INT},
    {"colour_dark_green", {.i = &SimulationState::colour_dark_green}, FIELD_INT},
    {"colour_grey", {.i = &SimulationState::colour_grey}, FIELD_INT},
    {"colour_brown", {.i = &SimulationState::colour_brown}, FIELD_INT},
    {"colour_green", {.i = &SimulationState::colour_green}, FIELD_INT},
    {"colour_navy", {.i = &SimulationState::colour_navy}, FIELD_INT},
    {"colour_background", {.i = &SimulationState::colour_background}, FIELD_INT},
    {"colour_moving", {.i = &SimulationState::colour_moving}, FIELD_INT},
    {"saved_colour_fg", {.i = &SimulationState::saved_colour_fg}, FIELD_INT},
    {"saved_colour_moving", {.i = &SimulationState::saved_colour_moving}, FIELD_INT},
    {"pressed_box", {.i = &SimulationState::pressed_box}, FIELD_INT},
    {"repeat_started", {.i = &SimulationState::repeat_started}, FIELD_INT},
    {"press_time_us", {.i64 = &SimulationState::press_time_us}, FIELD_INT64},
    {"repeat_delay_us", {.i64 = &SimulationState::repeat_delay_us}, FIELD_INT64},
    {"repeat_interval_us", {.i64 = &SimulationState::repeat_interval_us}, FIELD_INT64},
    {"last_step_wave", {.i = &SimulationState::last_step_wave}, FIELD_INT},
    {"amplitude_step", {.d = &SimulationState::amplitude_step}, FIELD_DOUBLE},
    {"amplitude_max", {.d = &SimulationState::amplitude_max}, FIELD_DOUBLE},
    {"compression_k_step", {.d = &SimulationState::compression_k_step}, FIELD_DOUBLE},
    {"compression_k_min", {.d = &SimulationState::compression_k_min}, FIELD_DOUBLE},
    {"compression_k_max", {.d = &SimulationState::compression_k_max}, FIELD_DOUBLE},
    {"compression_energy_step", {.d = &SimulationState::compression_energy_step}, FIELD_DOUBLE},
    {"compression_energy_max", {.d = &SimulationState::compression_energy_max}, FIELD_DOUBLE},
    {"editor_first_box", {.i = &SimulationState::editor_first_box}, FIELD_INT},
    {"editor_last_box", {.i = &SimulationState::editor_last_box}, FIELD_INT},
    {"y_smoothing_count", {.i = &SimulationState::y_smoothing_count}, FIELD_INT},
    {"x_smoothing_count", {.i = &SimulationState::x_smoothing_count}, FIELD_INT},
    {"last_built_wave", {.i = &SimulationState::last_built_wave}, FIELD_INT},
    {"drawn_length", {.i = &SimulationState::drawn_length}, FIELD_INT},
    {"y_buffers_allocated", {.i = &SimulationState::y_buffers_allocated}, FIELD_INT},
    {"x_buffers_allocated", {.i = &SimulationState::x_buffers_allocated}, FIELD_INT},
    {"editor_open", {.i = &SimulationState::editor_open}, FIELD_INT},
    {"editor_drawing", {.i = &SimulationState::editor_drawing}, FIELD_INT},
};

const int STATE_FIELD_COUNT = sizeof STATE_FIELDS / sizeof STATE_FIELDS[0];

// The per-slot fields, printed after the scalars as name[i]=value lines.
const StateArrayField STATE_ARRAY_FIELDS[] = {
    {"profile_period", false, PROFILE_SLOTS,
     [](const SimulationState& s, int i) { return static_cast<double>(s.profile_period[i]); }},
    {"built_profile_period", false, BUILT_SAMPLE_TABLES,
     [](const SimulationState& s, int i) { return static_cast<double>(s.built_profile_period[i]); }},
    {"partner_index", true, SELECTABLE_PROFILES,
     [](const SimulationState& s, int i) { return static_cast<double>(s.partner_index[i]); }},
    {"built_partner_index", true, SELECTABLE_PROFILES,
     [](const SimulationState& s, int i) { return static_cast<double>(s.built_partner_index[i]); }},
    {"profile_half_periods", true, SELECTABLE_PROFILES,
     [](const SimulationState& s, int i) { return static_cast<double>(s.profile_half_periods[i]); }},
    {"builtin_half_periods", true, SELECTABLE_PROFILES,
     [](const SimulationState& s, int i) { return static_cast<double>(s.builtin_half_periods[i]); }},
    {"built_half_periods", true, SELECTABLE_PROFILES,
     [](const SimulationState& s, int i) { return static_cast<double>(s.built_half_periods[i]); }},
    {"max_half_periods", true, SELECTABLE_PROFILES,
     [](const SimulationState& s, int i) { return static_cast<double>(s.max_half_periods[i]); }},
    {"max_half_periods_built", true, SELECTABLE_PROFILES,
     [](const SimulationState& s, int i) { return static_cast<double>(s.max_half_periods_built[i]); }},
    {"built_slot_flags", true, BUILT_SAMPLE_TABLES,
     [](const SimulationState& s, int i) { return static_cast<double>(s.built_slot_flags[i]); }},
};

const int STATE_ARRAY_FIELD_COUNT = sizeof STATE_ARRAY_FIELDS / sizeof STATE_ARRAY_FIELDS[0];

#include <cstdio>
#include <cstring>

std::string format_state_field(const SimulationState& s, const StateField& f) {
    char value[64];
    switch (f.kind) {
        case FIELD_INT: std::snprintf(value, sizeof value, "%d", s.*(f.member.i)); break;
        case FIELD_DOUBLE: std::snprintf(value, sizeof value, "%.17g", s.*(f.member.d)); break;
        case FIELD_INT32:
            std::snprintf(value, sizeof value, "%d", static_cast<int>(s.*(f.member.i32)));
            break;
        case FIELD_INT64:
            std::snprintf(value, sizeof value, "%lld", static_cast<long long>(s.*(f.member.i64)));
            break;
    }
    return std::string(f.name) + "=" + value;
}

std::string format_state_array_entry(const SimulationState& s, const StateArrayField& f, int i) {
    char line[96];
    if (f.is_int)
        std::snprintf(line, sizeof line, "%s[%d]=%d", f.name, i, static_cast<int>(f.value(s, i)));
    else
        std::snprintf(line, sizeof line, "%s[%d]=%.17g", f.name, i, f.value(s, i));
    return line;
}

std::string format_state_array(const SimulationState& s, const StateArrayField& f) {
    std::string out;
    for (int i = 0; i < f.count; ++i) {
        out += format_state_array_entry(s, f, i);
        out += '\n';
    }
    return out;
}

std::string dump_state(const SimulationState& s) {
    std::string out;
    for (int i = 0; i < STATE_FIELD_COUNT; ++i) {
        out += format_state_field(s, STATE_FIELDS[i]);
        out += '\n';
    }
    for (int i = 0; i < STATE_ARRAY_FIELD_COUNT; ++i) out += format_state_array(s, STATE_ARRAY_FIELDS[i]);
    return out;
}

const StateArrayField* find_state_array_field(const char* name) {
    for (int i = 0; i < STATE_ARRAY_FIELD_COUNT; ++i)
        if (std::strcmp(STATE_ARRAY_FIELDS[i].name, name) == 0) return &STATE_ARRAY_FIELDS[i];
    return nullptr;
}

const StateField* find_state_field(const char* name) {
    for (int i = 0; i < STATE_FIELD_COUNT; ++i)
        if (std::strcmp(STATE_FIELDS[i].name, name) == 0) return &STATE_FIELDS[i];
    return nullptr;
}
