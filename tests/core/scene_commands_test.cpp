// Scenes in the running program: where Ctrl+S saves (the documents folder,
// never over a file, never the current folder), and what opening a dropped
// or named file does to the title and the state.
#include "core/scene_commands.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>

#include "../capture/scoped_env.h"
#include "../files/temp_folder.h"
#include "harness/session_runner.h"

namespace {

std::tm a_second() {
    std::tm t{};
    t.tm_year = 2027 - 1900;
    t.tm_mon = 0;
    t.tm_mday = 2;
    t.tm_hour = 9;
    t.tm_min = 5;
    t.tm_sec = 7;
    return t;
}

std::string run_lines(SessionRunner& run, const std::string& script, bool& ok) {
    std::istringstream in(script);
    std::ostringstream out, err;
    ok = run.run_script(in, out, err);
    return out.str() + err.str();
}

}  // namespace

TEST(SceneCommands, CtrlSSavesInTheDocumentsFolderAndNeverOverAFile) {
    TempFolder home;
    ::mkdir((home / "Documents").c_str(), 0755);
    ::mkdir((home / "Lessons").c_str(), 0755);
    ::mkdir((home / ".config").c_str(), 0755);
    const SimulationState state;
    const std::tm t = a_second();
    const ScreenshotEnv env{home.path(), ""};
    // ~/Documents, then a second save in the same second beside it.
    SceneSaveResult first = save_scene_in_documents(state, env, t);
    ASSERT_TRUE(first.saved) << first.notice;
    EXPECT_EQ(first.path, home / "Documents/kelpra-20270102-090507.kelpra");
    EXPECT_EQ(first.notice, "scène enregistrée : ~/Documents/kelpra-20270102-090507.kelpra");
    SceneSaveResult second = save_scene_in_documents(state, env, t);
    EXPECT_EQ(second.path, home / "Documents/kelpra-20270102-090507-2.kelpra");
    // The user-dirs file's documents folder wins.
    write_text(home / ".config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Lessons\"\n");
    EXPECT_EQ(save_scene_in_documents(state, env, t).path, home / "Lessons/kelpra-20270102-090507.kelpra");
    // Without it and without ~/Documents: the home folder; without a home: nowhere.
    std::filesystem::remove(home / ".config/user-dirs.dirs");
    std::filesystem::remove_all(home / "Documents");
    EXPECT_EQ(save_scene_in_documents(state, env, t).path, home / "kelpra-20270102-090507.kelpra");
    const SceneSaveResult nowhere = save_scene_in_documents(state, ScreenshotEnv{"", ""}, t);
    EXPECT_FALSE(nowhere.saved);
    EXPECT_EQ(nowhere.notice, "scène non enregistrée : aucun dossier pour les documents");
}

TEST(SceneCommands, AKeyPressAndADropGoThroughTheMainLoop) {
    TempFolder home;
    ::mkdir((home / "Documents").c_str(), 0755);
    ScopedEnv home_env("HOME", home.path().c_str());
    ScopedEnv config_env("XDG_CONFIG_HOME", nullptr);
    SessionRunner run;
    ASSERT_TRUE(run.ok()) << run.start_error();
    bool ok = false;
    run_lines(run, "key SPACE\nframes 400\nkey Up x10\nkey Ctrl+S\n", ok);
    ASSERT_TRUE(ok);
    const std::vector<std::string> saved = TempFolder::files_in(home / "Documents");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].rfind("kelpra-", 0), 0u);
    const double speed = run.state().s1.speed;
    // S and s are commands of their own still: Ctrl+S changed nothing.
    EXPECT_EQ(run.state().s0.visible, 1);
    EXPECT_EQ(run.state().s1.visible, 1);

    write_text(home / "bad.kelpra", "KELPRA scene 1\nhelp_offset = 200\n");
    SessionRunner fresh;
    ASSERT_TRUE(fresh.ok());
    run_lines(fresh, "frames 5\n", ok);
    const std::string title = run_lines(fresh, "drop " + home / "bad.kelpra" + "\ntitle\n", ok);
    EXPECT_TRUE(
        title.ends_with(" — scène non ouverte : bad.kelpra: line 2: help_offset is out of range (0 to 97)\n"))
        << title;
    EXPECT_EQ(fresh.state().demo.enabled, 1);
    EXPECT_EQ(fresh.state().panel.help_offset, 0);
    const std::string opened = run_lines(fresh, "drop " + home / ("Documents/" + saved[0]) + "\ntitle\n", ok);
    EXPECT_TRUE(opened.ends_with(" — scène ouverte : " + saved[0] + "\n")) << opened;
    EXPECT_EQ(fresh.state().demo.enabled, 0);
    EXPECT_EQ(fresh.state().s1.speed, speed);
}
