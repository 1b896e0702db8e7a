// The scene reader: every kind of bad file is refused with its line and reason,
// and what a teacher writes by hand (a few names, comments, a speed) is taken.
#include <gtest/gtest.h>

#include <string>

#include "core/init_state.h"
#include "scenes/scene.h"

namespace {

const std::string HEADER = "KELPRA scene 1\n";

// Fixes the base state to the start values, which therefore stand for whatever a test's text
// leaves out.
bool read(const std::string& text, Scene& scene, SceneError& error) {
    return read_scene(text, scene_start_values(), scene, error);
}

}  // namespace

TEST(SceneReader, BadFilesSayWhichLineAndWhy) {
    const struct {
        std::string text;
        const char* message;
    } cases[] = {
        {"", "the file is empty"},
        {"\x89PNG\r\n\x1a\n", "line 1: not a KELPRA scene (the first line should be \"KELPRA scene 1\")"},
        {"graphics_mode = 4\n", "line 1: not a KELPRA scene (the first line should be \"KELPRA scene 1\")"},
        {"KELPRA scene one\n", "line 1: not a KELPRA scene (the first line should be \"KELPRA scene 1\")"},
        {"KELPRA scene 2\nshow_type = 1\n",
         "line 1: a scene of format 2, from a newer KELPRA (this one reads format 1)"},
        {HEADER + "# fine\n\nwarp_factor = 9\n", "line 4: unknown name 'warp_factor'"},
        {HEADER + "show_type 3\n", "line 2: expected name = value"},
        {HEADER + " = 3\n", "line 2: expected name = value"},
        {HEADER + "show_type = 7\n", "line 2: show_type is out of range (0 to 6)"},
        {HEADER + "show_type = -1\n", "line 2: show_type is out of range (0 to 6)"},
        {HEADER + "show_type = 2.5\n", "line 2: '2.5' is not a whole number"},
        {HEADER + "show_type = 99999999999\n", "line 2: '99999999999' is not a whole number"},
        {HEADER + "time = soon\n", "line 2: 'soon' is not a number"},
        {HEADER + "time = nan\n", "line 2: 'nan' is not a number"},
        {HEADER + "time = 1e999\n", "line 2: '1e999' is not a number"},
        {HEADER + "time = 2e9\n", "line 2: time is out of range (-1e+09 to 1e+09)"},
        {HEADER + "time = 1\ntime = 2\n", "line 3: 'time' is given twice"},
        {HEADER + "help_offset = 98\n", "line 2: help_offset is out of range (0 to 97)"},
        {HEADER + "colour_background = purple\n", "line 2: unknown colour 'purple'"},
        {HEADER + "clocks = 1 2 x\n", "line 2: 'x' is not a number"},
        {HEADER + "scroll_x_per_show = 1 2 3\n", "line 2: scroll_x_per_show takes 7 values"},
        {HEADER + "amp_y_line[7][0] = 1\n", "line 2: unknown name 'amp_y_line[7][0]'"},
        {HEADER + "amp_y_line[0][-1] = 1\n", "line 2: unknown name 'amp_y_line[0][-1]'"},
        {HEADER + "amp_y_line[0][0]x = 1\n", "line 2: unknown name 'amp_y_line[0][0]x'"},
        {HEADER + "amp_y_line[0][0] = 5\n", "line 2: amp_y_line[0][0] is out of range (0 to 4)"},
        {HEADER + "speed_s1 = 5\n", "line 2: speed_s1 must stay below the wave speed 5"},
        {HEADER + "doppler_fwd_s1 = 2\n", "S1 needs both of its Doppler factors"},
        {HEADER + "doppler_fwd_s2 = 2\ndoppler_back_s2 = 0.5\nspeed_s2 = 1\n",
         "speed_s2 and its Doppler factors are both given: keep one"},
        {HEADER + "doppler_fwd_s1 = 2\ndoppler_back_s1 = 0.4\n",
         "the Doppler factors of S1 do not multiply to 1"},
        {HEADER + "doppler_fwd_s1 = -2\n", "line 2: doppler_fwd_s1 is out of range (1e-09 to 1e+09)"},
        {HEADER + "selected_wave = 15\n", "selected_wave and wave_set_offset do not name a wave box"},
        {HEADER + "wave_set_offset = 5\nselected_wave = 6\n",
         "selected_wave and wave_set_offset do not name a wave box"},
        {HEADER + "s2_visible = 1\n", "s2_visible = 1 needs third_system_on = 1"},
        {HEADER + "built_samples_y[3] = 0 1 0\n",
         "built_samples_y[3] comes without the built_wave line of its wave"},
        {HEADER + "built_wave[3] = 2 24 1 2\n",
         "line 2: built_wave[3] takes a period, a companion (24 or 39), shown (0 or 1) and two half-period "
         "counts"},
        {HEADER + "built_wave[3] = 2 30 1 2 2\n",
         "line 2: built_wave[3] takes a period, a companion (24 or 39), shown (0 or 1) and two half-period "
         "counts"},
        {HEADER + "built_wave[3] = 2 39 1 2 2\nbuilt_samples_y[3] = 0 1 0\n",
         "wave 3 is an editor wave, but the scene has no samples for it"},
        {HEADER + "built_wave[24] = 2 24 1 2 2\n", "line 2: unknown name 'built_wave[24]'"},
        {HEADER + "built_wave[3] = 2 24 1 2 2\nbuilt_samples_y[3] = 5\n",
         "line 3: built_samples_y[3] takes 2 to 8192 samples"},
    };
    // The message matters as much as the refusal, since a file turned down by the wrong rule would
    // otherwise pass. A new scene and error for each row keep an earlier message from matching a
    // later one.
    for (const auto& c : cases) {
        Scene scene;
        SceneError error;
        EXPECT_FALSE(read(c.text, scene, error)) << c.text;
        EXPECT_EQ(scene_error_text(error), c.message) << c.text;
    }
    std::string many = HEADER + "clocks =";
    // The loop includes MAX_CLOCKS itself and so writes 251 values, one too many. The expected
    // text spells out 250 and has to change along with the constant.
    for (int i = 0; i <= MAX_CLOCKS; ++i) many += " 1";
    Scene scene;
    SceneError error;
    EXPECT_FALSE(read(many + "\n", scene, error));
    EXPECT_EQ(scene_error_text(error), "line 2: more than 250 clocks");
}

// The text has what editors and people add: a byte order mark before the header, Windows line ends
// on some lines and plain ones on others, and spaces around a setting. None of it may hide the
// header or end up in a value. The checks then cover both sides, the settings that were given and
// a sample of those left out.
TEST(SceneReader, AHandWrittenSceneKeepsTheStartValuesOfWhatItLeavesOut) {
    const std::string text =
        "\xEF\xBB\xBFKELPRA scene 1\r\n"
        "# S1 at 0.6 c over the height view, frozen\r\n"
        "  show_type = 5  \r\n"
        "speed_s1 = 3\n"
        "frozen = 1\n"
        "colour_background = black\n"
        "clocks = -2 0 2.5\n"
        "amp_y_line[5][3] = 2\n";
    Scene scene;
    SceneError error;
    // A refusal must end the test here, because the values are reached through a pointer just
    // below.
    ASSERT_TRUE(read(text, scene, error)) << scene_error_text(error);
    const SimulationState& v = *scene.values;
    const SimulationState& start = scene_start_values();
    EXPECT_EQ(v.selection.show_type, 5);
    EXPECT_EQ(v.s1.speed, 3.0);
    // There is one flag for each system, S1 first. It is set for S1 because the file gives its
    // speed; S2 is given no speed and its flag stays clear. A file that gives S1 by its Doppler
    // factors leaves the first flag clear too.
    EXPECT_TRUE(scene.motion_from_speed[0]);
    EXPECT_FALSE(scene.motion_from_speed[1]);
    // The frozen setting is read from the scene itself, not from the state it carries.
    EXPECT_EQ(scene.frozen, 1);
    // The count comes from the number of values on the line, so -2, 0 and 2.5 make three and the
    // last sits at index 2.
    EXPECT_EQ(v.clocks.count, 3);
    EXPECT_EQ(v.clocks.positions[2], 2.5);
    EXPECT_EQ(v.amplitudes.y_line[5][3], 2.0);
    // An amplitude line sets a single cell: wave 3 of show 5 becomes 2, while its neighbour in the
    // same row keeps the start value.
    EXPECT_EQ(v.amplitudes.y_line[5][4], start.amplitudes.y_line[5][4]);
    // Settings left out are compared with the start state and not with literals, so these checks
    // still hold when a start value is changed.
    EXPECT_EQ(v.selection.graphics_mode, start.selection.graphics_mode);
    EXPECT_EQ(v.selection.wave, start.selection.wave);
    EXPECT_EQ(v.timing.step_saved, start.timing.step_saved);
}
