// A scene through the real program: saved after random keys, opened in a fresh
// program, it shows the same picture and the same state field for field; a bad
// file changes nothing; opening stops the automatic show.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "editor/sample_tables.h"
#include "files/temp_folder.h"
#include "harness/session_runner.h"
#include "wave/profiles.h"

namespace {

struct Outcome {
    bool ok;
    std::string out, err;
};

Outcome run_script(SessionRunner& run, const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out, err;
    const bool ok = run.run_script(in, out, err);
    return {ok, out.str(), err.str()};
}

std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Fields that are no setting of the user's: the automatic show and its
// introduction, the last key and wave key read, S2's per-frame origin, which
// the program leaves as it was while S2 is off, and the title panel's place,
// left from the last large mode while a small one shows no title panel.
const char* const NOT_IN_A_SCENE[] = {"demo_", "intro_script_",
                                      "current_key=", "last_wave_key=", "origin_s2="};

std::vector<std::string> scene_lines(const std::string& dump, const SimulationState& s) {
    std::vector<std::string> lines;
    std::istringstream in(dump);
    for (std::string line; std::getline(in, line);) {
        bool kept = true;
        for (const char* prefix : NOT_IN_A_SCENE)
            if (line.rfind(prefix, 0) == 0) kept = false;
        if (line.rfind("origin_s2=", 0) == 0 && s.motion.third_system_on) kept = true;
        if (line.rfind("title_panel_", 0) == 0 && s.selection.graphics_mode < 3) kept = false;
        if (kept) lines.push_back(line);
    }
    return lines;
}

// Keys a user may press; not ESC (the exit prompt), f (the editor), A (the
// automatic show) or the picture keys.
const char* const KEYS[] = {
    ",", ";", ":", "W", "w", "D",     "d",    "c", "C", "u", "z", "g", "Up", "Down", "V",    "v",   "o",  "p",
    "P", "i", "k", "K", "h", "Right", "Left", "0", "1", "2", "3", "4", "5",  "6",    "7",    "8",   "9",  "a",
    "b", ">", "<", "&", "+", "-",     "r",    "R", "m", "M", "s", "S", "F1", "F2",   "F3",   "F4",  "F5", "L",
    "N", "F", "B", "T", "=", "H",     "x",    "X", "y", "Y", "n", "J", "j",  "I",    "PgDn", "PgUp"};

std::string random_keys(unsigned seed, int count) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<size_t> pick(0, std::size(KEYS) - 1);
    std::uniform_int_distribution<int> repeat(1, 6);
    // Past the introduction that SPACE starts, so that only these keys change the state.
    std::string script = "key SPACE\nframes 400\n";
    for (int i = 0; i < count; ++i) {
        script += "key " + std::string(KEYS[pick(random)]);
        script += " x" + std::to_string(repeat(random)) + "\nframes 1\n";
    }
    return script;
}

}  // namespace

TEST(SceneApply, ASavedSceneOpensInAFreshProgramAsItWasSaved) {
    TempFolder folder;
    for (unsigned seed = 1; seed <= 12; ++seed) {
        const std::string scene = folder / ("s" + std::to_string(seed) + ".kelpra");
        const std::string saved_picture = folder / ("a" + std::to_string(seed) + ".raw");
        const std::string opened_picture = folder / ("b" + std::to_string(seed) + ".raw");
        SessionRunner saving;
        ASSERT_TRUE(saving.ok()) << saving.start_error();
        // One pass after the save and after the open: each draws the picture of the time saved.
        const Outcome saved = run_script(saving, random_keys(seed, 80) + "save " + scene +
                                                     "\nframes 1\ndump\nraw " + saved_picture + "\n");
        ASSERT_TRUE(saved.ok) << saved.err;
        SessionRunner opening;
        ASSERT_TRUE(opening.ok()) << opening.start_error();
        const Outcome opened =
            run_script(opening, "open " + scene + "\nframes 1\ndump\nraw " + opened_picture + "\n");
        ASSERT_TRUE(opened.ok) << opened.err;
        const std::vector<std::string> want = scene_lines(saved.out, saving.state());
        const std::vector<std::string> got = scene_lines(opened.out, opening.state());
        ASSERT_EQ(want.size(), got.size());
        for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(got[i], want[i]) << "seed " << seed;
        EXPECT_TRUE(contents(saved_picture) == contents(opened_picture))
            << "seed " << seed << ": pictures differ";
    }
}

// Two editor waves: one shown with its own longitudinal table, one switched back
// to its slot's own wave by a repeated key; their samples go with the scene.
TEST(SceneApply, EditorWavesGoWithTheSceneAndAMissingOneIsNamed) {
    TempFolder folder;
    const std::string scene = folder / "built.kelpra";
    SessionRunner saving;
    ASSERT_TRUE(saving.ok()) << saving.start_error();
    ASSERT_TRUE(run_script(saving, "key SPACE\nframes 400\n").ok);
    SimulationState& s = saving.state();
    for (const int k : {5, 7}) {
        std::vector<double> y(51), x(51);
        for (int i = 0; i <= 50; ++i) {
            y[i] = std::sin(i * 0.1257 * k) * 1.5;
            x[i] = 0.25 * i / 50.0;
        }
        y[50] = y[0];
        x[50] = x[0];
        s.profiles.built_samples[k] = y;
        s.profiles.built_samples[k + SELECTABLE_PROFILES] = x;
        s.profiles.built_slot_flags[k] = 1;
        switch_slot_to_built(s, k, 2.0, TABULATED_PARTNER_SLOT);
    }
    const Outcome saved =
        run_script(saving, "key 7\nkey 7\nkey 5\nkey + x3\nkey X x4\nframes 3\nsave " + scene +
                               "\nframes 1\ndump\nsamples 5\nsamples 29\nraw " + folder / "a.raw" + "\n");
    ASSERT_TRUE(saved.ok) << saved.err;
    SessionRunner opening;
    const Outcome opened = run_script(
        opening, "open " + scene + "\nframes 1\ndump\nsamples 5\nsamples 29\nraw " + folder / "b.raw" + "\n");
    ASSERT_TRUE(opened.ok) << opened.err;
    const std::vector<std::string> want = scene_lines(saved.out, saving.state());
    const std::vector<std::string> got = scene_lines(opened.out, opening.state());
    ASSERT_EQ(want.size(), got.size());
    for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(got[i], want[i]);
    EXPECT_FALSE(is_builtin_profile(saving.state(), 5));
    EXPECT_TRUE(is_builtin_profile(saving.state(), 7));
    EXPECT_EQ(opening.state().profiles.profile_table[5], saving.state().profiles.profile_table[5]);
    EXPECT_EQ(opening.state().profiles.profile_table[7], saving.state().profiles.profile_table[7]);
    EXPECT_TRUE(contents(folder / "a.raw") == contents(folder / "b.raw")) << "pictures differ";

    // The same scene without the samples of wave 7 is refused, and says which wave.
    std::string text = contents(scene);
    const size_t at = text.find("built_samples_y[7]");
    ASSERT_NE(at, std::string::npos);
    text.erase(at, text.find('\n', at) - at + 1);
    write_text(folder / "missing.kelpra", text);
    const Outcome missing = run_script(opening, "open " + folder / "missing.kelpra" + "\n");
    EXPECT_FALSE(missing.ok);
    EXPECT_NE(missing.err.find("wave 7 is an editor wave, but the scene has no samples for it"),
              std::string::npos)
        << missing.err;
}

TEST(SceneApply, ABadFileChangesNothingAndAGoodOneStopsTheShow) {
    TempFolder folder;
    write_text(folder / "bad.kelpra", "KELPRA scene 1\nshow_type = 2\nspeed_s1 = 12\n");
    write_text(folder / "good.kelpra", "KELPRA scene 1\nshow_type = 2\nspeed_s1 = 3\n");
    SessionRunner run;
    ASSERT_TRUE(run.ok()) << run.start_error();
    const Outcome before = run_script(run, "frames 30\ndump\nraw " + folder / "before.raw" + "\n");
    ASSERT_TRUE(before.ok) << before.err;
    const Outcome bad = run_script(run, "open " + folder / "bad.kelpra" + "\n");
    EXPECT_FALSE(bad.ok);
    EXPECT_EQ(bad.err,
              "line 1: " + folder / "bad.kelpra" + ": line 3: speed_s1 must stay below the wave speed 5\n");
    const Outcome after = run_script(run, "dump\nraw " + folder / "after.raw" + "\n");
    EXPECT_EQ(after.out, before.out);
    EXPECT_TRUE(contents(folder / "before.raw") == contents(folder / "after.raw"));
    EXPECT_EQ(run.state().demo.enabled, 1);

    const Outcome good = run_script(run, "open " + folder / "good.kelpra" + "\nframes 100\n");
    ASSERT_TRUE(good.ok) << good.err;
    EXPECT_EQ(run.state().demo.enabled, 0);
    EXPECT_EQ(run.state().selection.show_type, 2);
    EXPECT_NEAR(run.state().s1.speed, 3.0, 1e-12);
    EXPECT_NEAR(run.state().s1.contraction, 0.8, 1e-12);
}
