// Lessons in the running program: the shipped lesson plays to its end, ] and [
// step forward and back, SPACE stops a lesson where it is, and a bad lesson
// says why and changes nothing.
#include "core/lesson_player.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "../files/temp_folder.h"
#include "harness/session_runner.h"

namespace {

const std::string EXAMPLE = std::string(KELPRA_SOURCE_DIR) + "/doc/lessons/seven-shows.kelpra-lesson";

std::string run_lines(SessionRunner& run, const std::string& script, bool& ok) {
    std::istringstream in(script);
    std::ostringstream out, err;
    ok = run.run_script(in, out, err);
    return out.str() + err.str();
}

TEST(LessonPlayer, TheShippedLessonPlaysItsSevenShowsToTheEnd) {
    SessionRunner run;
    ASSERT_TRUE(run.ok()) << run.start_error();
    bool ok = false;
    const std::string out = run_lines(run, "lesson " + EXAMPLE + "\nwait 2000\n", ok);
    ASSERT_TRUE(ok) << out;
    SimulationState& s = run.state();
    EXPECT_EQ(lesson_step_now(s), 0);
    EXPECT_EQ(s.selection.show_type, 0);
    EXPECT_DOUBLE_EQ(s.s1.speed, 3.0);  // from its first step's scene
    ASSERT_EQ(s.demo.lesson_caption.size(), 4u);
    EXPECT_EQ(s.demo.lesson_caption[0], "1/7 A wave on a line");
    // Each show in turn, each with its own caption, then the end.
    for (int show = 1; show < 7; ++show) {
        run_lines(run, "wait " + std::to_string(show == 1 ? 10000 : 8000) + "\n", ok);
        EXPECT_EQ(lesson_step_now(s), show);
        EXPECT_EQ(s.selection.show_type, show);
        ASSERT_FALSE(s.demo.lesson_caption.empty());
        EXPECT_EQ(s.demo.lesson_caption[0].substr(0, 3), std::to_string(show + 1) + "/7");
    }
    run_lines(run, "wait 9000\n", ok);
    EXPECT_EQ(s.demo.lesson_playing, 0);
    EXPECT_EQ(s.demo.enabled, 0);
    EXPECT_EQ(s.demo.intro_active, 0);
    EXPECT_TRUE(s.demo.lesson_caption.empty());
    EXPECT_EQ(s.selection.show_type, 6);
    EXPECT_EQ(s.timing.step, 0.0);  // its last step froze the picture
}

TEST(LessonPlayer, BracketsStepForwardAndBackAndSpaceStopsWhereItIs) {
    SessionRunner run;
    ASSERT_TRUE(run.ok()) << run.start_error();
    bool ok = false;
    run_lines(run, "lesson " + EXAMPLE + "\nframes 2\nkey ]\nframes 2\n", ok);
    SimulationState& s = run.state();
    EXPECT_EQ(lesson_step_now(s), 1);
    EXPECT_EQ(s.selection.show_type, 1);
    run_lines(run, "key ] x2\nframes 2\n", ok);
    EXPECT_EQ(lesson_step_now(s), 3);
    EXPECT_EQ(s.selection.show_type, 3);
    // Back: the first step's scene again, then the two steps' L at once.
    run_lines(run, "key [\nframes 2\n", ok);
    EXPECT_EQ(lesson_step_now(s), 2);
    EXPECT_EQ(s.selection.show_type, 2);
    EXPECT_DOUBLE_EQ(s.s1.speed, 3.0);
    EXPECT_EQ(s.demo.lesson_caption[0], "3/7 A central wave");
    run_lines(run, "key [ x5\nframes 2\n", ok);
    EXPECT_EQ(lesson_step_now(s), 0);
    EXPECT_EQ(s.selection.show_type, 0);
    run_lines(run, "key ]\nframes 2\nkey SPACE\nframes 3\n", ok);
    EXPECT_EQ(s.demo.lesson_playing, 0);
    EXPECT_EQ(s.demo.enabled, 0);
    EXPECT_EQ(s.demo.intro_active, 0);  // a lesson is stopped, not followed by the introduction
    EXPECT_EQ(s.selection.show_type, 1);
    // With no lesson the brackets do nothing at all.
    const int position = s.demo.position;
    run_lines(run, "key ]\nkey [\nframes 2\n", ok);
    EXPECT_EQ(s.demo.position, position);
    EXPECT_EQ(s.selection.show_type, 1);
}

TEST(LessonPlayer, ABadLessonSaysWhyAndTheShowGoesOn) {
    TempFolder folder;
    write_text(folder / "bad.kelpra-lesson", "KELPRA lesson 1\nstep\nkeys = Up*2000\n");
    write_text(folder / "escape.kelpra-lesson", "KELPRA lesson 1\nstep\nscene = ../show.kelpra\n");
    SessionRunner run;
    ASSERT_TRUE(run.ok()) << run.start_error();
    bool ok = false;
    run_lines(run, "frames 20\n", ok);
    SimulationState& s = run.state();
    const double speed = s.s1.speed;
    const int show = s.selection.show_type;
    const std::string title = run_lines(run, "drop " + folder / "bad.kelpra-lesson" + "\ntitle\n", ok);
    EXPECT_NE(title.find("leçon non ouverte : bad.kelpra-lesson: line 3: 'Up*2000': a key is repeated"),
              std::string::npos)
        << title;
    EXPECT_EQ(s.demo.enabled, 1);
    EXPECT_EQ(s.demo.lesson_playing, 0);
    EXPECT_EQ(s.selection.show_type, show);
    EXPECT_DOUBLE_EQ(s.s1.speed, speed);
    std::string error;
    std::ostringstream out;
    EXPECT_FALSE(run.run_command("lesson " + folder / "escape.kelpra-lesson", out, error));
    EXPECT_EQ(error, folder / "escape.kelpra-lesson" +
                         ": line 3: '../show.kelpra': a scene file must be in the lesson's folder");
    EXPECT_EQ(s.demo.enabled, 1);
    // A good one dropped on the window plays, its scene read from beside it.
    write_text(folder / "twins.kelpra", "KELPRA scene 1\nspeed_s1 = 4\n");
    write_text(folder / "twins.kelpra-lesson", "KELPRA lesson 1\nstep\nscene = twins.kelpra\nkeys = p\n");
    const std::string opened =
        run_lines(run, "drop " + folder / "twins.kelpra-lesson" + "\nframes 2\ntitle\n", ok);
    EXPECT_NE(opened.find("leçon ouverte : twins.kelpra-lesson"), std::string::npos) << opened;
    EXPECT_EQ(lesson_step_now(s), 0);
    EXPECT_DOUBLE_EQ(s.s1.speed, 4.0);
    EXPECT_EQ(s.timing.step, 0.0);
}

}  // namespace
