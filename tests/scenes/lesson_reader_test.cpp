// The lesson reader: what a good lesson holds, and for each kind of bad line
// the line it names and why; scene files a lesson names never leave its folder.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/init_state.h"
#include "scenes/lesson.h"
#include "state/key_codes.h"

namespace {

// Scene files by name, as a folder would hold them; every name asked for is kept.
struct FakeFolder {
    std::map<std::string, std::string> files;
    std::vector<std::string> asked;
    // The returned function keeps a pointer to this folder, so the folder must outlive it. It
    // looks files up at the time of the call.
    LessonSceneLoader loader() {
        return
            [this](const std::string& name, const SimulationState& start, Scene& scene, std::string& error) {
                // Recorded before the lookup, so a missing file counts as asked for too. An empty
                // list therefore proves that the reader refused the name without calling the
                // loader.
                asked.push_back(name);
                const auto it = files.find(name);
                if (it == files.end()) {
                    error = name + ": no such file";
                    return false;
                }
                SceneError problem;
                if (read_scene(it->second, start, scene, problem)) return true;
                error = name + ": " + scene_error_text(problem);
                return false;
            };
    }
};

TEST(LessonReader, ReadsStepsWithScenesKeysCaptionsAndWaits) {
    FakeFolder folder;
    folder.files["twins.kelpra"] = "KELPRA scene 1\nspeed_s1 = 3\n";
    // The text opens with a byte order mark, which the reader must skip before it compares the
    // header. Comments and blank lines hold no values but still count as lines.
    const std::string text =
        "\xEF\xBB\xBFKELPRA lesson 1\n"
        "# a comment\n"
        "step\n"
        "scene = twins.kelpra\n"
        "caption = S1 at 0.6 c.\n"
        "caption = Élan: é, ü count 1\n"  // 18 characters in 21 bytes
        "wait = 2.5\n"
        "\n"
        "step\n"
        "scene\n"
        "# the scene's own comment\n"
        "show_type = 5\n"
        "end\n"
        "keys = Up*51 p F4 * Right\n"
        "step\n"
        "keys = L\n"
        "wait = key\n";
    Lesson lesson;
    SceneError error;
    ASSERT_TRUE(read_lesson(text, scene_start_values(), folder.loader(), lesson, error))
        << scene_error_text(error);
    ASSERT_EQ(lesson.steps.size(), 3u);
    const LessonStep& first = lesson.steps[0];
    EXPECT_EQ(first.line, 3);
    ASSERT_TRUE(first.scene);
    EXPECT_DOUBLE_EQ(first.scene->values->s1.speed, 3.0);
    EXPECT_EQ(first.caption.size(), 2u);
    EXPECT_DOUBLE_EQ(first.wait_s, 2.5);
    EXPECT_TRUE(first.keys.empty());
    const LessonStep& second = lesson.steps[1];
    ASSERT_TRUE(second.scene);
    EXPECT_EQ(second.scene->values->selection.show_type, 5);
    // A repeated key is one entry with a count, so Up*51, p, F4, * and Right make five. A star
    // standing alone is the key itself, not a repeat sign.
    ASSERT_EQ(second.keys.size(), 5u);
    EXPECT_EQ(second.keys[0].key, KEY_UP);
    EXPECT_EQ(second.keys[0].count, 51);
    EXPECT_EQ(second.keys[2].key, KEY_F4);
    EXPECT_EQ(second.keys[3].key, '*');
    EXPECT_EQ(second.wait_s, LESSON_WAIT_FOR_KEY);  // no wait given: until the key
    EXPECT_FALSE(lesson.steps[2].scene);
    EXPECT_EQ(lesson.steps[2].wait_s, LESSON_WAIT_FOR_KEY);
    // The inline scene of the second step is read from the lesson's own text, so the loader is
    // called just once.
    EXPECT_EQ(folder.asked, std::vector<std::string>{"twins.kelpra"});
}

TEST(LessonReader, NamesTheLineAndWhyOfEachBadLine) {
    const struct {
        const char* text;
        int line;
        const char* reason;
    } CASES[] = {
        {"", 0, "the file is empty"},
        {"KELPRA scene 1\nstep\n", 1, "not a KELPRA lesson (the first line should be \"KELPRA lesson 1\")"},
        {"KELPRA lesson 2\nstep\n", 1, "a lesson of format 2, from a newer KELPRA (this one reads format 1)"},
        {"KELPRA lesson 1\n# nothing\n", 0, "the lesson has no step"},
        {"KELPRA lesson 1\nkeys = p\n", 2, "a step starts with a line 'step'"},
        {"KELPRA lesson 1\nstep\ncolour = red\n", 3, "unknown name 'colour'"},
        {"KELPRA lesson 1\nstep\nwait 3\n", 3, "expected name = value"},
        {"KELPRA lesson 1\nstep\nwait = soon\n", 3, "wait takes seconds or 'key', not 'soon'"},
        {"KELPRA lesson 1\nstep\nwait = nan\n", 3, "wait takes seconds or 'key', not 'nan'"},
        {"KELPRA lesson 1\nstep\nwait = 3601\n", 3, "wait is out of range (0 to 3600)"},
        {"KELPRA lesson 1\nstep\nwait = 1\nwait = 2\n", 4, "'wait' is given twice"},
        {"KELPRA lesson 1\nstep\ncaption = a\ncaption = b\ncaption = c\ncaption = d\ncaption = e\n", 7,
         "a step takes at most 4 caption lines"},
        {"KELPRA lesson 1\nstep\ncaption = 123456789012345678901\n", 3,
         "a caption line takes at most 20 characters"},
        {"KELPRA lesson 1\nstep\ncaption = \xC3(\n", 3, "the caption is not UTF-8 text"},
        {"KELPRA lesson 1\nstep\nkeys = p Ctrl\n", 3, "unknown key 'Ctrl'"},
        {"KELPRA lesson 1\nstep\nkeys = ESC\n", 3, "a lesson may not press 'ESC'"},
        {"KELPRA lesson 1\nstep\nkeys = f\n", 3, "a lesson may not press 'f'"},
        {"KELPRA lesson 1\nstep\nkeys = ]\n", 3, "a lesson may not press ']'"},
        {"KELPRA lesson 1\nstep\nkeys = Up*0\n", 3, "'Up*0': a key is repeated 1 to 1000 times (Up*51)"},
        {"KELPRA lesson 1\nstep\nkeys = Up*x\n", 3, "'Up*x': a key is repeated 1 to 1000 times (Up*51)"},
        {"KELPRA lesson 1\nstep\nscene\nshow_type = 5\n", 3, "the scene begun here has no line 'end'"},
        // A line of an inline scene is named by its line in the lesson.
        {"KELPRA lesson 1\nstep\ncaption = x\nscene\n# ok\nshow_type = 9\nend\n", 6,
         "show_type is out of range (0 to 6)"},
        {"KELPRA lesson 1\nstep\nscene\nend\nscene\n", 5, "'scene' is given twice"},
        {"KELPRA lesson 1\nstep\nscene = missing.kelpra\n", 3, "missing.kelpra: no such file"},
        {"KELPRA lesson 1\nstep\nscene = bad.kelpra\n", 3, "bad.kelpra: line 2: unknown name 'speed'"},
    };
    for (const auto& c : CASES) {
        FakeFolder folder;
        // The one file present has a fault on its second line. The name missing.kelpra is left
        // out, so its row gets the loader's own error.
        folder.files["bad.kelpra"] = "KELPRA scene 1\nspeed = 3\n";
        Lesson lesson;
        SceneError error;
        EXPECT_FALSE(read_lesson(c.text, scene_start_values(), folder.loader(), lesson, error)) << c.text;
        // These checks do not stop the loop, so one run shows all the failing rows, each marked by
        // its lesson text.
        EXPECT_EQ(error.line, c.line) << c.text;
        EXPECT_EQ(error.reason, c.reason) << c.text;
    }
}

TEST(LessonReader, SceneFilesStayInTheLessonsFolder) {
    // An absolute path, then a parent step at the start, in the middle, at the end, alone, and
    // written with backslashes, which separate folders on Windows.
    for (const char* name :
         {"/etc/passwd", "../x.kelpra", "a/../../x.kelpra", "a/..", "..", "a\\..\\x.kelpra"}) {
        FakeFolder folder;
        Lesson lesson;
        SceneError error;
        EXPECT_FALSE(read_lesson(std::string("KELPRA lesson 1\nstep\nscene = ") + name + "\n",
                                 scene_start_values(), folder.loader(), lesson, error))
            << name;
        EXPECT_EQ(error.reason, std::string("'") + name + "': a scene file must be in the lesson's folder");
        // The refusal must come before the loader is called, so a loader that opens real files is
        // not handed such a name.
        EXPECT_TRUE(folder.asked.empty()) << name;
    }
    // A folder beside it, and names that merely hold dots, are the lesson's own.
    FakeFolder folder;
    // The file name begins with two dots but is not a parent step. The reader has to compare whole
    // parts of the path, because a plain search for two dots would refuse this name. An empty
    // scene, with just its header, is valid as well.
    folder.files["shows/..twins.kelpra"] = "KELPRA scene 1\n";
    Lesson lesson;
    SceneError error;
    EXPECT_TRUE(read_lesson("KELPRA lesson 1\nstep\nscene = shows/..twins.kelpra\n", scene_start_values(),
                            folder.loader(), lesson, error))
        << scene_error_text(error);
}

}  // namespace
