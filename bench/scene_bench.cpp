// Cost of a scene: reading and checking the text of a typical one (the state a
// user reaches by SPACE and the introduction: show 2/7, 21 clocks on three
// systems, S1 and S2 moving), and applying it to the running program, its
// screen rebuilt. Opening happens between two passes: the next pass shows it,
// so read + apply is what the user waits for beyond that pass. Sizes of the
// file and of the link's text (changes only) are given as counters. A lesson's
// cost is reading the shipped example (seven steps, one scene) and starting it.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "core/init_state.h"
#include "core/lesson_player.h"
#include "files/regular_file.h"
#include "harness/session_runner.h"
#include "scenes/lesson.h"
#include "scenes/scene.h"

namespace {

constexpr int INTRO_PASSES = 400;

void bm_scene(benchmark::State& st, bool apply) {
    SessionRunner runner;
    std::string error;
    std::ostringstream ignored;
    if (!runner.ok()) {
        st.SkipWithError(runner.start_error().c_str());
        return;
    }
    runner.run_command("key SPACE", ignored, error);
    runner.passes(INTRO_PASSES);
    const std::string text = write_scene(runner.state(), scene_start_values());
    Scene scene;
    SceneError problem;
    for (auto _ : st) {
        if (!read_scene(text, scene_start_values(), scene, problem)) {
            st.SkipWithError(problem.reason.c_str());
            return;
        }
        if (apply && !apply_scene(runner.state(), scene)) {
            st.SkipWithError("apply failed");
            return;
        }
        benchmark::DoNotOptimize(scene.values.get());
    }
    st.counters["file_bytes"] = static_cast<double>(text.size());
    st.counters["changes_bytes"] =
        static_cast<double>(write_scene_changes(runner.state(), scene_start_values()).size());
}

void bm_scene_read(benchmark::State& st) { bm_scene(st, false); }
void bm_scene_read_and_apply(benchmark::State& st) { bm_scene(st, true); }

void bm_lesson_read_and_start(benchmark::State& st) {
    SessionRunner runner;
    if (!runner.ok()) {
        st.SkipWithError(runner.start_error().c_str());
        return;
    }
    const std::string path = std::string(KELPRA_SOURCE_DIR) + "/doc/lessons/seven-shows.kelpra-lesson";
    const files::FileText file = files::read_regular_file(path, LESSON_MAX_BYTES);
    const LessonSceneLoader no_files = [](const std::string&, const SimulationState&, Scene&, std::string&) {
        return false;
    };
    for (auto _ : st) {
        Lesson lesson;
        SceneError problem;
        if (!read_lesson(file.text, scene_start_values(), no_files, lesson, problem)) {
            st.SkipWithError(problem.reason.c_str());
            return;
        }
        if (!start_lesson(runner.state(), std::move(lesson))) {
            st.SkipWithError("start failed");
            return;
        }
    }
    st.counters["file_bytes"] = static_cast<double>(file.text.size());
}

}  // namespace

BENCHMARK(bm_scene_read)->Unit(benchmark::kMicrosecond);
BENCHMARK(bm_scene_read_and_apply)->Unit(benchmark::kMicrosecond);
BENCHMARK(bm_lesson_read_and_start)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
