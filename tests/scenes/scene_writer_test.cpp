// The writer and the reader together: every name a scene holds comes back from
// its file with the very value written, and what equals the start is left out.
#include <gtest/gtest.h>

#include <string>

#include "core/init_state.h"
#include "scenes/scene.h"
#include "scenes/scene_fields.h"

namespace {

// A state with every scene field away from its start value, inside its range.
SimulationState changed_state() {
    SimulationState s = scene_start_values();
    for (int i = 0; i < SCENE_FIELD_COUNT; ++i) {
        const SceneField& f = SCENE_FIELDS[i];
        switch (f.kind) {
            case SceneFieldKind::INT:
                f.i(s) = f.i(s) == f.max ? static_cast<int>(f.min) : static_cast<int>(f.max);
                break;
            case SceneFieldKind::DOUBLE: f.d(s) = f.min + (f.max - f.min) * 0.3713; break;
            case SceneFieldKind::BOOL: f.b(s) = !f.b(s); break;
        }
    }
    // The whole-file rules: a wave box of the second set, S2 with the third system.
    s.selection.wave_set_offset = 12;
    s.selection.wave = 17;
    s.motion.third_system_on = true;
    s.s2.visible = true;
    for (int i = 0; i < SCENE_MOTION_FIELD_COUNT; ++i) SCENE_MOTION_FIELDS[i].d(s) = 0.1 * (i + 1) - 0.45;
    s.s1.doppler_fwd = 1.25;
    s.s1.doppler_back = 0.8;
    s.s2.doppler_fwd = 1.0 / 3.0;
    s.s2.doppler_back = 3.0;
    s.timing.step = 0.0;
    s.clocks.count = MAX_CLOCKS;
    for (int i = 0; i < MAX_CLOCKS; ++i) s.clocks.positions[i] = i * 0.1 - 7.0;
    for (int i = 0; i < SHOW_COUNT; ++i) s.area.scroll_x_per_show[i] = 13.0 * i - 20.5;
    s.amplitudes.y_plane_built[6][23] = 3.875;
    s.amplitudes.x_line[0][0] = 0.0;
    // Distinct colour cells, as a screen allocates them, and the fields set to some of them.
    for (int c = 0; c < SCENE_COLOUR_NAME_COUNT; ++c) SCENE_COLOUR_NAMES[c].colour(s) = c;
    for (int k = 0; k < SCENE_COLOUR_FIELDS; ++k) SCENE_COLOUR_MEMBERS[k](s) = 3 + k;
    return s;
}

}  // namespace

TEST(SceneWriter, EveryNameComesBackWithTheValueWritten) {
    const SimulationState s = changed_state();
    const std::string text = write_scene(s, scene_start_values());
    Scene scene;
    SceneError error;
    ASSERT_TRUE(read_scene(text, scene_start_values(), scene, error)) << scene_error_text(error) << "\n"
                                                                      << text;
    const SimulationState& v = *scene.values;
    for (int i = 0; i < SCENE_FIELD_COUNT; ++i) {
        const SceneField& f = SCENE_FIELDS[i];
        switch (f.kind) {
            case SceneFieldKind::INT: EXPECT_EQ(f.i(v), f.i(s)) << f.name; break;
            case SceneFieldKind::DOUBLE: EXPECT_EQ(f.d(v), f.d(s)) << f.name; break;
            case SceneFieldKind::BOOL: EXPECT_EQ(f.b(v), f.b(s)) << f.name; break;
        }
    }
    for (int i = 0; i < SCENE_MOTION_FIELD_COUNT; ++i)
        EXPECT_EQ(SCENE_MOTION_FIELDS[i].d(v), SCENE_MOTION_FIELDS[i].d(s)) << SCENE_MOTION_FIELDS[i].name;
    EXPECT_FALSE(scene.motion_from_speed[0]);
    EXPECT_EQ(scene.frozen, 1);
    ASSERT_EQ(v.clocks.count, MAX_CLOCKS);
    for (int i = 0; i < MAX_CLOCKS; ++i) EXPECT_EQ(v.clocks.positions[i], s.clocks.positions[i]) << i;
    for (int i = 0; i < SHOW_COUNT; ++i)
        EXPECT_EQ(v.area.scroll_x_per_show[i], s.area.scroll_x_per_show[i]) << i;
    for (int t = 0; t < SCENE_AMPLITUDE_FIELD_COUNT; ++t) {
        const SceneAmplitudeTable table = SCENE_AMPLITUDE_FIELDS[t].table;
        for (int show = 0; show < SHOW_COUNT; ++show)
            for (int wave = 0; wave < SELECTABLE_PROFILES; ++wave)
                EXPECT_EQ((v.amplitudes.*table)[show][wave], (s.amplitudes.*table)[show][wave])
                    << SCENE_AMPLITUDE_FIELDS[t].name << "[" << show << "][" << wave << "]";
    }
    for (int k = 0; k < SCENE_COLOUR_FIELDS; ++k)
        EXPECT_EQ(scene.colours[k], 3 + k) << SCENE_COLOUR_MEMBER_NAMES[k];
    // Only the two amplitudes changed are written.
    EXPECT_NE(text.find("\namp_y_plane_built[6][23] = 3.875\n"), std::string::npos);
    EXPECT_NE(text.find("\namp_x_line[0][0] = 0\n"), std::string::npos);
    size_t amplitudes = 0;
    for (size_t at = text.find("\namp_"); at != std::string::npos; at = text.find("\namp_", at + 1))
        ++amplitudes;
    EXPECT_EQ(amplitudes, 2u);
}

TEST(SceneWriter, TheStartSceneReadsBackAsTheStart) {
    SimulationState s = scene_start_values();
    const std::string text = write_scene(s, scene_start_values());
    EXPECT_EQ(text.rfind("KELPRA scene 1\n", 0), 0u);
    Scene scene;
    SceneError error;
    ASSERT_TRUE(read_scene(text, scene_start_values(), scene, error)) << scene_error_text(error);
    EXPECT_EQ(write_scene(*scene.values, scene_start_values()), text);
    // The short form of the start says nothing but what it is.
    EXPECT_EQ(write_scene_changes(s, scene_start_values()), "KELPRA scene 1\n");
}
