// Scene files on disk: only a regular file of bounded size is read, a save
// never replaces a file, and every refusal names the file.
#include "scenes/scene_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/init_state.h"
#include "files/temp_folder.h"

namespace {

// Reads the whole file into one string so that saved bytes can be compared directly. A path that
// cannot be opened gives an empty string, so comparing it with real text fails as well.
std::string contents(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

// Each row pairs a path with the beginning its error must have. Four rows check just the path and
// colon; the last also pins the line and reason that the scene reader supplies.
TEST(SceneFile, OnlyARegularFileOfBoundedSizeIsRead) {
    TempFolder folder;
    ASSERT_FALSE(folder.path().empty());
    const std::string big = folder / "big.kelpra";
    // The text is a valid header and one long comment, so size is its only fault: 15 header bytes
    // and a final newline put it 16 bytes over SCENE_MAX_BYTES.
    write_text(big, "KELPRA scene 1\n" + std::string(SCENE_MAX_BYTES, '#') + "\n");
    const std::string fifo = folder / "fifo.kelpra";
    // An ordinary blocking open of a pipe that has no writer waits forever, so a loader that
    // opened it that way would hang here instead of failing.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string bad = folder / "bad.kelpra";
    write_text(bad, "KELPRA scene 1\nshow_type = 9\n");
    const struct {
        std::string path;
        std::string starts;
    } cases[] = {
        {big, big + ": "},
        {fifo, fifo + ": "},
        {folder.path(), folder.path() + ": "},
        {folder / "missing.kelpra", folder / "missing.kelpra: "},
        {bad, bad + ": line 2: show_type is out of range (0 to 6)"},
    };
    for (const auto& c : cases) {
        Scene scene;
        std::string error;
        EXPECT_FALSE(load_scene_file(c.path, scene_start_values(), scene, error)) << c.path;
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test.
        EXPECT_EQ(error.rfind(c.starts, 0), 0u) << error;
    }
}

TEST(SceneFile, ASaveMakesANewFileAndNeverReplacesOne) {
    TempFolder folder;
    const std::string path = folder / "scene.kelpra";
    std::string error;
    ASSERT_TRUE(save_scene_file(path, scene_start_values(), scene_start_values(), error)) << error;
    EXPECT_EQ(contents(path), write_scene(scene_start_values(), scene_start_values()));
    Scene scene;
    EXPECT_TRUE(load_scene_file(path, scene_start_values(), scene, error)) << error;

    write_text(folder / "taken.kelpra", "a teacher's own file\n");
    EXPECT_FALSE(save_scene_file(folder / "taken.kelpra", scene_start_values(), scene_start_values(), error));
    // The slash joins the folder to the whole literal, file name and message together. The message
    // is the system's own text for EEXIST.
    EXPECT_EQ(error, folder / "taken.kelpra: File exists");
    EXPECT_EQ(contents(folder / "taken.kelpra"), "a teacher's own file\n");
    EXPECT_FALSE(
        save_scene_file(folder / "no/such/folder.kelpra", scene_start_values(), scene_start_values(), error));
    // These are scene.kelpra and taken.kelpra; a partial or temporary file left behind by a
    // refused save would raise the count.
    EXPECT_EQ(folder.files().size(), 2u);
}
