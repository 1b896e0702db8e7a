#include "scenes/scene_fields.h"

#include <numbers>

namespace {

constexpr double BIG = SCENE_COORDINATE_LIMIT;
// Axes and scrolls are screen pixels: far outside any window still draws nothing wrong.
constexpr double PIXELS = 1e6;

#define SCENE_INT(name, lo, hi) \
    { #name, SceneFieldKind::INT, &SimulationState::name, nullptr, lo, hi }
#define SCENE_DOUBLE(name, lo, hi) \
    { #name, SceneFieldKind::DOUBLE, nullptr, &SimulationState::name, lo, hi }

}  // namespace

// In the order a scene file lists them.
const SceneField SCENE_FIELDS[] = {
    SCENE_INT(graphics_mode, 0, 4),
    SCENE_INT(show_type, 0, SHOW_COUNT - 1),
    SCENE_INT(selected_wave, 0, SELECTABLE_PROFILES - 1),
    SCENE_INT(wave_set_offset, 0, 12),
    SCENE_INT(compression_components, 0, 2),
    SCENE_INT(half_periods, 0, 1000000),
    SCENE_DOUBLE(time, -BIG, BIG),
    SCENE_DOUBLE(time_step_saved, -1000, 1000),
    SCENE_DOUBLE(time_step_line_shows, -1000, 1000),
    SCENE_DOUBLE(time_step_space_shows, -1000, 1000),
    SCENE_INT(frame_delay_ms, 0, 100000),
    SCENE_DOUBLE(relative_origin, -BIG, BIG),
    SCENE_DOUBLE(unit_origin, -BIG, BIG),
    SCENE_INT(s0_visible, 0, 1),
    SCENE_INT(s1_visible, 0, 1),
    SCENE_INT(third_system_on, 0, 1),
    SCENE_INT(s2_visible, 0, 1),
    SCENE_INT(s2_copy_pending, 0, 1),
    SCENE_INT(plane_wave, 0, 1),
    SCENE_INT(s0_central, 0, 1),
    SCENE_INT(s1_central, 0, 1),
    SCENE_INT(s2_central, 0, 1),
    SCENE_DOUBLE(plane_angle, -1000, 1000),
    SCENE_INT(clocks_visible, 0, 1),
    SCENE_INT(units_visible, 0, 1),
    SCENE_INT(observer_follows_s1, 0, 1),
    // Where the observer following S1 last saw its red point: the view goes on from there.
    SCENE_INT(red_point_px_s1_prev, -1000000, 1000000),
    SCENE_DOUBLE(scroll_x, -PIXELS, PIXELS),
    SCENE_DOUBLE(axis_y_s0, -PIXELS, PIXELS),
    SCENE_DOUBLE(axis_y_s1, -PIXELS, PIXELS),
    SCENE_DOUBLE(axis_y_s2, -PIXELS, PIXELS),
    SCENE_DOUBLE(axis_y_s0_default, -PIXELS, PIXELS),
    SCENE_DOUBLE(axis_y_s1_default, -PIXELS, PIXELS),
    SCENE_DOUBLE(axis_y_mid, -PIXELS, PIXELS),
    SCENE_DOUBLE(axis_y_upper, -PIXELS, PIXELS),
    SCENE_DOUBLE(axis_y_lower, -PIXELS, PIXELS),
    SCENE_DOUBLE(compression_k, std::numbers::pi / 5.0, 2.0 * std::numbers::pi),
    SCENE_DOUBLE(compression_amplitude, 0, 1e6),
    SCENE_DOUBLE(compression_energy, 0, 7),
    SCENE_INT(compression_node, 0, TAN_ROOT_COUNT - 1),
    SCENE_INT(help_offset, 0, HELP_LINE_COUNT - 1),
    // The wave whose grid the red point last stepped on: the next step goes on from it.
    SCENE_INT(last_step_wave, 0, SELECTABLE_PROFILES - 1),
};
const int SCENE_FIELD_COUNT = sizeof SCENE_FIELDS / sizeof SCENE_FIELDS[0];

const SceneMotionField SCENE_MOTION_FIELDS[] = {
    {"doppler_fwd_s1", 0, &SimulationState::doppler_fwd_s1, true},
    {"doppler_back_s1", 0, &SimulationState::doppler_back_s1, true},
    {"phase_fwd_s1", 0, &SimulationState::phase_fwd_s1, false},
    {"phase_back_s1", 0, &SimulationState::phase_back_s1, false},
    {"origin_s1_at_t0", 0, &SimulationState::origin_s1_at_t0, false},
    {"doppler_fwd_s2", 1, &SimulationState::doppler_fwd_s2, true},
    {"doppler_back_s2", 1, &SimulationState::doppler_back_s2, true},
    {"phase_fwd_s2", 1, &SimulationState::phase_fwd_s2, false},
    {"phase_back_s2", 1, &SimulationState::phase_back_s2, false},
    {"origin_s2_at_t0", 1, &SimulationState::origin_s2_at_t0, false},
};
const int SCENE_MOTION_FIELD_COUNT = sizeof SCENE_MOTION_FIELDS / sizeof SCENE_MOTION_FIELDS[0];

double SimulationState::*const SCENE_SPEED_FIELDS[2] = {&SimulationState::speed_s1,
                                                        &SimulationState::speed_s2};
const char* const SCENE_SPEED_NAMES[2] = {"speed_s1", "speed_s2"};

GrColor SimulationState::*const SCENE_COLOUR_MEMBERS[SCENE_COLOUR_FIELDS] = {
    &SimulationState::colour_background, &SimulationState::colour_fg, &SimulationState::colour_moving,
    &SimulationState::saved_colour_fg, &SimulationState::saved_colour_moving};
const char* const SCENE_COLOUR_MEMBER_NAMES[SCENE_COLOUR_FIELDS] = {
    "colour_background", "colour_fg", "colour_moving", "saved_colour_fg", "saved_colour_moving"};

// The screen's own colours. White is colour_white2: the foreground white shares
// its cell, and colour_fg itself is one of the fields being named.
const SceneColourName SCENE_COLOUR_NAMES[] = {
    {"white", &SimulationState::colour_white2},        {"black", &SimulationState::colour_black},
    {"dark_blue", &SimulationState::colour_dark_blue}, {"red", &SimulationState::colour_red},
    {"orange", &SimulationState::colour_orange},       {"brownish", &SimulationState::colour_brownish},
    {"teal", &SimulationState::colour_teal},           {"dark_green", &SimulationState::colour_dark_green},
    {"grey", &SimulationState::colour_grey},           {"brown", &SimulationState::colour_brown},
    {"green", &SimulationState::colour_green},         {"navy", &SimulationState::colour_navy},
};
const int SCENE_COLOUR_NAME_COUNT = sizeof SCENE_COLOUR_NAMES / sizeof SCENE_COLOUR_NAMES[0];

const SceneAmplitudeField SCENE_AMPLITUDE_FIELDS[] = {
    {"amp_x_line", &SimulationState::amp_x_line},
    {"amp_y_line", &SimulationState::amp_y_line},
    {"amp_x_plane_tab", &SimulationState::amp_x_plane_tab},
    {"amp_y_plane_tab", &SimulationState::amp_y_plane_tab},
    {"amp_x_line_built", &SimulationState::amp_x_line_built},
    {"amp_y_line_built", &SimulationState::amp_y_line_built},
    {"amp_x_plane_built", &SimulationState::amp_x_plane_built},
    {"amp_y_plane_built", &SimulationState::amp_y_plane_built},
};
const int SCENE_AMPLITUDE_FIELD_COUNT = sizeof SCENE_AMPLITUDE_FIELDS / sizeof SCENE_AMPLITUDE_FIELDS[0];
