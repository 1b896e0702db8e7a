// The lesson reader under random and mutated lessons: it must refuse or accept
// every one without a fault (the sanitized build runs this too), and an
// accepted lesson must then be played, stepped forward and back, by the real
// program without one.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/init_state.h"
#include "core/lesson_player.h"
#include "harness/session_runner.h"
#include "scenes/lesson.h"
#include "state/key_codes.h"
#include "text_mutation.h"

#ifndef LESSON_FUZZ_FILES
// Both counts can be set from the compiler's command line. This one is the number of texts given
// to the reader.
#define LESSON_FUZZ_FILES 20000
#endif
#ifndef LESSON_FUZZ_PLAYED
// Accepted lessons beyond this number are read but not played.
#define LESSON_FUZZ_PLAYED 100
#endif

namespace {

// Pieces a mutation puts in: the lesson's syntax, its scenes' and edge values.
const char* const PIECES[] = {"\n",
                              "=",
                              "#",
                              " ",
                              "*",
                              "step\n",
                              "scene\n",
                              "end\n",
                              "scene = twins.kelpra\n",
                              "scene = ../twins.kelpra\n",
                              "scene = /twins.kelpra\n",
                              "keys = ",
                              "Up*1000 ",
                              "F1 ",
                              "F4 ",
                              "L ",
                              "p ",
                              "wait = key\n",
                              "wait = 0\n",
                              "wait = 1e308\n",
                              "caption = ",
                              "\xC3",
                              "\xEF\xBB\xBF",
                              "KELPRA lesson 1\n",
                              "graphics_mode = 0\n",
                              "third_system_on = 1\n",
                              "s2_visible = 1\n",
                              "show_type = 6\n",
                              "speed_s1 = 4.99999\n"};

// A lesson with both kinds of scene, a file and an inline block, and with keys, captions and both
// kinds of wait. The first caption has exactly 20 characters, the most a line may hold, so one
// character more gets it refused.
const char* const SEED =
    "KELPRA lesson 1\n"
    "# a comment\n"
    "step\n"
    "scene = twins.kelpra\n"
    "caption = 1/7 A wave on a line\n"
    "caption = S0's nodes stand,\n"
    "wait = 0\n"
    "step\n"
    "scene\n"
    "show_type = 3\n"
    "third_system_on = 1\n"
    "end\n"
    "keys = L Up*5 F1 p\n"
    "wait = 0\n"
    "step\n"
    "keys = F4 L\n"
    "caption = 6/7\n"
    "wait = key\n";

// Stands in for the lesson's folder with a single scene held in memory, so no disk is touched. The
// scene is read on top of the start values passed in.
bool load_twins(const std::string& name, const SimulationState& start, Scene& scene, std::string& error) {
    SceneError problem;
    if (name == "twins.kelpra" &&
        read_scene("KELPRA scene 1\nspeed_s1 = 3\nclocks = -1 0 1\n", start, scene, problem))
        return true;
    // The reader reports this text as its reason, and the test requires a reason for every
    // refusal.
    error = name + ": no such file";
    return false;
}

}  // namespace

TEST(LessonReaderFuzz, RandomAndMutatedLessonsAreRefusedOrPlayedWithoutAFault) {
    SessionRunner run;
    ASSERT_TRUE(run.ok()) << run.start_error();
    // The fixed seed makes a run repeatable. Playing draws from the same generator, so a changed
    // LESSON_FUZZ_PLAYED also changes the later texts.
    std::mt19937 random(3131);
    int accepted = 0, played = 0;
    for (int i = 0; i < LESSON_FUZZ_FILES; ++i) {
        std::string text;
        // One text in ten is raw bytes, 0 to 599 of them, zero bytes included. The rest are
        // mutations of SEED, which get further into the reader.
        if (i % 10 == 0) {
            text.resize(random() % 600);
            for (char& c : text) c = static_cast<char>(random());
        } else {
            text = mutate_text(SEED, PIECES, random);
        }
        Lesson lesson;
        SceneError error;
        if (!read_lesson(text, scene_start_values(), load_twins, lesson, error)) {
            ASSERT_FALSE(error.reason.empty());
            continue;
        }
        ++accepted;
        if (played >= LESSON_FUZZ_PLAYED) continue;
        ++played;
        // One session plays all the lessons, so a lesson may start while the one before it is
        // unfinished, and must still be taken.
        ASSERT_TRUE(start_lesson(run.state(), std::move(lesson)));
        // A few passes, then the steps forward and back in a random order.
        for (int k = 0; k < 6; ++k) {
            // Six rounds of 1 to 3 passes. About half the rounds also step, and a third of those
            // steps go back, which can ask for a step before the first or past the last.
            run.passes(1 + static_cast<int>(random() % 3));
            if (random() % 2) step_lesson(run.state(), random() % 3 == 0 ? -1 : 1);
        }
        ASSERT_FALSE(run.ended());
    }
    std::printf("lesson fuzz: %d files, %d accepted, %d played\n", LESSON_FUZZ_FILES, accepted, played);
    // More than 1 in 100 must be accepted, 200 of the default 20000. Otherwise the mutations would
    // break nearly everything and the playing would go untested.
    EXPECT_GT(accepted, LESSON_FUZZ_FILES / 100);
}
