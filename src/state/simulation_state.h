// The one record that holds every parameter, flag, counter and working table of
// the animation. The program has exactly one instance for its whole run (tests make
// their own). Every layer reads and writes the fields directly. The renderers take
// the state const and only read it; prepare_frame, which starts every frame, writes
// the fields marked "per frame" (s1.origin, s2.origin, compression.radius,
// compression.radius_px, motion.red_point_px_s1_prev) and scroll_x while the observer
// follows S1.
//
// In-class initialisers give the start values that are plain constants; the derived
// values (Doppler factors, view and plane cosines) and the
// mode-dependent fields are filled by init_simulation_state and set_graphics_mode.
// Invariants kept by the operations that change them: |sN.speed| < motion.wave_speed,
// sN.doppler_fwd * sN.doppler_back == 1 (up to rounding), s0 at rest,
// s2.visible only while motion.third_system_on, 0 <= clocks.count <= MAX_CLOCKS, 0 <= panel.help_offset
// <= 97.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gfx/gr_types.h"
#include "state/box_types.h"
#include "state/loop_state.h"

struct SimulationState;

// A wave profile: a pure function of one real argument. It receives the state so
// that the tabulated profiles can read the editor's sample tables.
using WaveProfile = double (*)(const SimulationState& state, double x);

constexpr int SHOW_COUNT = 7;
constexpr int PROFILE_SLOTS = 40;
constexpr int SELECTABLE_PROFILES = 24;
constexpr int ZERO_PROFILE_SLOT = 24;
constexpr int TABULATED_PARTNER_SLOT = 39;
constexpr int BUILT_SAMPLE_TABLES = 48;
constexpr int TAN_ROOT_COUNT = 100;
constexpr int MAX_CLOCKS = 250;
constexpr int HELP_LINE_COUNT = 98;
// The automatic show's script is two passes of one cycle of this many steps; a
// run starts the show at the second pass.
constexpr int DEMO_CYCLE_STEPS = 147;
// The oblique view's scale, and the smaller one of the views from straight above.
constexpr double VIEW_SCALE_DEFAULT = 0.8;
constexpr double VIEW_SCALE_SMALL = 0.4;

// A screen position (pixels).
struct ScreenPoint {
    int x = 0;
    int y = 0;
};

// One system: its motion over the string at rest, its rest line on the screen,
// whether it is drawn and whether it carries a central wave in the plane-wave
// mode of the space shows. S0 keeps the motion's start values (at rest).
struct SystemState {
    double speed = 0.0;                            // v
    double contraction = 1.0;                      // b
    double doppler_fwd = 1.0, doppler_back = 1.0;  // a, a'
    double phase_fwd = 0.0, phase_back = 0.0;      // phi, phi'
    double origin_at_t0 = 0.0;                     // x0
    double origin = 0.0;                           // x_k(t), per frame, written by prepare_frame
    double axis_y = 0.0;                           // the rest line
    bool visible = true;
    bool central = false;
};

// The geometry of the animation area: pixels per length unit, its size (per
// mode), the horizontal scroll (and each show's), the rest lines' defaults of
// both arrangements, the oblique view, the clocks' tick and the grids' steps.
struct AreaState {
    int pixels_per_unit = 25, pixels_per_unit_y = 25;
    int anim_width = 0, anim_height = 0;  // per mode
    double scroll_x = 0.0;
    double scroll_x_per_show[SHOW_COUNT] = {};
    double axis_y_s0_default = 0.0, axis_y_s1_default = 0.0;
    double axis_y_mid = 0.0, axis_y_upper = 0.0, axis_y_lower = 0.0;
    double view_centre_x = 0.0, view_centre_y = 0.0;
    double view_tilt = 0.0;  // pi/3, set at start
    double view_tilt_cos = 0.0, view_tilt_sin = 0.0;
    double view_scale = VIEW_SCALE_DEFAULT;
    double view_tilt_top = 0.0;  // pi/2, set at start
    double tick_half_height = 3.0;
    double grid_row_step = 25.0, grid_col_step = 25.0;
    double lattice_row_step = 5.0, lattice_col_step = 5.0;
    double centre_epsilon = 0.05;
};

// What the screen set-up of a graphics mode builds: the off-screen pictures,
// the fonts, the text options, the line under the animation and where the
// distance captions and values are written.
struct ScreenState {
    GrContext* anim_buffer = nullptr;
    GrContext* box_tile = nullptr;
    GrContext* s2_group_image = nullptr;
    GrContext* s2_group_backup = nullptr;
    GrContext* editor_group_image = nullptr;
    GrContext* editor_group_backup = nullptr;
    GrContext* title_panel_image = nullptr;

    GrFont* big_font = nullptr;  // owned; rebuilt by every screen set-up
    const GrFont* panel_font_default = nullptr;
    const GrFont* panel_font_small = nullptr;
    const GrFont* small_font = nullptr;
    GrTextOption exit_prompt_text{}, panel_text{}, clock_time_text{}, distance_caption_text{};
    GrTextOption unit_number_text{}, mark_text{}, title_text{}, show_caption_text{}, angle_text{};

    const char* credit_line = nullptr;  // CP437 text of the line under the animation
    // By system (SYSTEM_S1, SYSTEM_S2; S0 has none): where the distance captions
    // and the distance values are written.
    ScreenPoint dist_caption[3]{};
    ScreenPoint dist_value[3]{};
};

// The colours the screen set-up allocates: the named ones, the background and
// the moving systems' colour with the pair key c swaps in, the key and wave
// boxes' colours by light (0 dark, 1 lit), and the grey ramp.
struct ColourState {
    GrColor black = 0, dark_blue = 0, fg = 0, red = 0, orange = 0;
    GrColor white2 = 0, brownish = 0, teal = 0, dark_green = 0;
    GrColor grey = 0, brown = 0, green = 0, navy = 0;
    GrColor background = 0, moving = 0;
    GrColor saved_fg = 0, saved_moving = 0;  // key c
    GrColor key_fg_by_state[2] = {}, key_bg_by_state[2] = {};
    GrColor wave_fg_by_state[2] = {}, wave_bg_by_state[2] = {};
    GrColor grey_palette[256] = {};
};

// The control panel: its boxes and their lights (box_state 0/1), how many
// boxes are active, the title panel (modes 3 and 4), the wave thumbnails and
// the wave marked among them, the first help line shown.
struct PanelState {
    Box box_table[BOX_COUNT] = {};
    int box_state[BOX_COUNT] = {};
    int active_box_count = ACTIVE_BOXES_TWO_SYSTEMS;
    double title_x = 0.0, title_y = 0.0, title_width = 0.0, title_height = 0.0;
    double thumb_extent = 0.0;
    int marked_wave = -1;
    bool marked_wave_built = false;  // the mark is on an editor-built wave
    int help_offset = 0;
};

// The animation's time, its step per pass (step_saved: the step a freeze keeps
// to run on with; the start steps of the line and the space shows) and the
// pacing: the delay between passes (ms), its step, and the user's delay, to
// which the automatic show and the introduction return after their steps.
struct TimingState {
    double time = 0.0;
    double step = 0.01;
    double step_saved = 0.01;
    double step_line_shows = 0.01;
    double step_space_shows = 0.025;
    int delay_ms = 0;
    int delay_step = 1;
    int saved_delay_ms = 1;
    int32_t last_frame_us = 0;  // 32-bit microsecond count; differences wrap
    // The reference pace (core/frame_pacing.h); full_speed is the bare pace
    // (kelpra --full-speed), passes as fast as the machine allows.
    bool full_speed = false;
    int64_t pass_deadline_us = 0;  // process clock: when the last pass was due to end
    int64_t last_advance_us = 0;   // process clock: when time last advanced (long delays)
};

// The pass's input: the key it handles (KEY_NONE: none), the mouse event the
// poll gave, whether a mouse is there, and the left-button press being tracked
// on the panel (-1: none) with the repeat timing of a held auto-repeat box, on
// a 64-bit microsecond clock.
struct InputState {
    int key = -1;
    GrMouseEvent mouse_event{};
    bool mouse_present = false;
    int pressed_box = -1;
    bool repeat_started = false;
    int64_t press_time_us = 0;
};

// The boxes click_to_key tests while the wave editor is open, and what the
// editor keeps from one run to the next: the drawing buffers (screen y values
// of the points drawn, one a grid column), the sample tables as first built
// (for cancel), the length of the last wave built (its tables hold
// drawn_length + 1 samples, the last equal to the first), the smoothing
// passes since, and the slot the last run finished with.
struct EditorState {
    int first_box = FIRST_EDITOR_KEY_BOX, last_box = LAST_EDITOR_KEY_BOX;
    int y_smoothing_count = 0, x_smoothing_count = 0;
    int last_built_wave = -1;
    int drawn_length = 0;
    std::vector<double> y_points, x_points;
    std::vector<double> y_saved_samples, x_saved_samples;
    bool y_buffers_allocated = false, x_buffers_allocated = false;
    // While an editor run is open, and which profile its mouse is drawing
    // (0 none, 1 transverse, 2 longitudinal): for tools that drive the editor.
    bool open = false;
    int drawing = 0;
};

// The clocks placed along the strings (own positions, S0 units) and what their
// overlay shows: each clock's own time and the unit numbers, counted from unit_origin.
struct ClockState {
    int count = 0;
    double positions[MAX_CLOCKS] = {};
    bool times_visible = true;
    bool units_visible = true;
    double unit_origin = 0.0;
};

// The automatic show, the introduction (SPACE) and a played lesson: where each
// script stands and when its next step is due.
struct DemoState {
    bool enabled = true;
    bool step_due = true;
    int position = DEMO_CYCLE_STEPS;  // the step of demo_script.cpp the show starts at
    int repeat = 0;                   // times the current step's key was given
    double wait_s = 0.0;
    int64_t step_time = 0;  // wall-clock second
    int64_t now = 0;
    bool intro_active = false;
    int intro_position = 0;
    int intro_repeat = 0;
    // A lesson played by the show's player (lesson_player.h), and the caption
    // lines (CP437) its current step shows in place of the show's.
    bool lesson_playing = false;
    std::vector<std::string> lesson_caption;
};

// What is chosen to be shown: the show, the graphics mode, the wave (of the
// set at wave_set_offset, 0 or 12), the profile slots of the four travelling
// components, which components of the compression wave are shown (0 forward,
// 1 backward, 2 both) and the half-periods drawn. last_wave_key: the wave key
// of the last pass that chose a wave (a second press of an editor-built wave
// swaps its profiles); last_step_wave: the slot whose 1/80-period grid the red
// point was last moved on.
struct SelectionState {
    int show_type = 0;
    int graphics_mode = 4;
    int wave = 3;
    int wave_set_offset = 0;
    int last_wave_key = -1;
    int profile_y_forward = 3, profile_y_backward = 3;
    int profile_x_forward = 24, profile_x_backward = 24;
    int compression_components = 2;
    int half_periods = 2;
    int last_step_wave = 3;
};

// The kinematics beside the systems: the speed of the waves, the red points'
// relative origin, the factors one speed step composes with (derived at
// start), whether the third system S2 is switched on and whether it still
// takes S1's motion when it is, whether the observer follows S1, and (per
// frame) S1's red-point pixel as the last prepare_frame computed it: that
// observer scrolls by its change.
struct MotionState {
    double wave_speed = 5.0;
    double relative_origin = 0.0;
    double contraction_increment = 1.0;
    double doppler_fwd_increment = 1.0;
    double doppler_back_increment = 1.0;
    bool third_system_on = false;
    bool s2_copy_pending = true;
    bool observer_follows_s1 = false;
    int red_point_px_s1_prev = 0;
};

// The wave profiles by slot: each slot's function and period, its partner
// (the profile of the other displacement), its half-periods and their maximum,
// live and as built in or built by the editor; the divisor of the maxima; the
// editor-built waves' sample tables, flags and periods, and the slot the editor
// builds next.
struct ProfileState {
    WaveProfile profile_table[PROFILE_SLOTS] = {};
    WaveProfile builtin_profile_table[SELECTABLE_PROFILES] = {};
    double profile_period[PROFILE_SLOTS] = {};
    double builtin_profile_period[SELECTABLE_PROFILES] = {};
    int partner_index[SELECTABLE_PROFILES] = {};
    int builtin_partner_index[SELECTABLE_PROFILES] = {};
    int built_partner_index[SELECTABLE_PROFILES] = {};
    int profile_half_periods[SELECTABLE_PROFILES] = {};
    int builtin_half_periods[SELECTABLE_PROFILES] = {};
    int built_half_periods[SELECTABLE_PROFILES] = {};
    int max_half_periods[SELECTABLE_PROFILES] = {};
    int max_half_periods_builtin[SELECTABLE_PROFILES] = {};
    int max_half_periods_built[SELECTABLE_PROFILES] = {};
    int half_period_divisor = 1;
    std::vector<double> built_samples[BUILT_SAMPLE_TABLES];  // editor-built waves only
    int built_slot_flags[BUILT_SAMPLE_TABLES] = {};
    double built_profile_period[BUILT_SAMPLE_TABLES] = {};
    int built_profile_slot = 0;
};

// The amplitudes: the factors by show and wave of the transverse (y) and the
// longitudinal (x) displacement, for the line and the plane wave, built-in and
// editor-built; the mode factors; the live scales of the central and the plane
// wave.
struct AmplitudeState {
    double x_line[SHOW_COUNT][SELECTABLE_PROFILES] = {};
    double y_line[SHOW_COUNT][SELECTABLE_PROFILES] = {};
    double x_plane_tab[SHOW_COUNT][SELECTABLE_PROFILES] = {};
    double y_plane_tab[SHOW_COUNT][SELECTABLE_PROFILES] = {};
    double x_line_built[SHOW_COUNT][SELECTABLE_PROFILES] = {};
    double y_line_built[SHOW_COUNT][SELECTABLE_PROFILES] = {};
    double x_plane_built[SHOW_COUNT][SELECTABLE_PROFILES] = {};
    double y_plane_built[SHOW_COUNT][SELECTABLE_PROFILES] = {};
    double x_mode_factor = 0.5, y_mode_factor = 0.5;
    double x_central = 0.0, y_central = 0.0, x_plane = 0.0, y_plane = 0.0;
};

// The compression wave of show 4/7: its wave number k, its amplitude, the
// energy k^2 * A that a change of k keeps, the node (of the tan roots) that
// bounds its sphere, and the sphere's radius in units and in pixels (per
// frame, written by prepare_frame; also when the node or k changes and at a
// screen set-up).
struct CompressionState {
    double k = 0.0;  // pi/4, set at start
    double amplitude = 2.5;
    double energy = 0.0;  // k^2 * A while k or A changes
    int node = 2;
    double radius = 0.0;
    double radius_px = 0.0;
};

// The plane wave of the space shows: whether it is on (in place of the systems'
// central waves) and the angle of its direction, with that angle's cosine and sine.
struct PlaneWaveState {
    bool on = false;
    double angle = 0.0;  // -pi/6, set at start
    double angle_cos = 0.0, angle_sin = 0.0;
};

struct SimulationState {
    // ---- 1. Show, screen and wave selection
    SelectionState selection;

    // ---- 2. Time and pacing
    TimingState timing;

    // ---- 3. Kinematics of the three systems
    MotionState motion;
    // The systems by name; state/moving_system.h reaches them by number.
    SystemState s0, s1;
    SystemState s2 = {.visible = false};

    // ---- 4. Geometry of the animation area
    AreaState area;

    // ---- 5. Clocks and units
    ClockState clocks;

    // ---- 6. Amplitudes, the compression wave and the plane wave
    AmplitudeState amplitudes;
    CompressionState compression;
    PlaneWaveState plane;

    // ---- 7. Profiles
    ProfileState profiles;

    // ---- 8. Automatic show
    DemoState demo;

    // ---- 9. Input
    InputState input;

    // ---- 10. Screen resources (filled by the screen set-up of each graphics mode)
    ScreenState screen;
    ColourState colours;
    PanelState panel;

    // ---- Fields added by later layers go below, one block per layer.

    // editor
    EditorState editor;

    // ---- The loop: its mode and what a mode keeps between its steps (state/loop_state.h)
    LoopState loop;
};
