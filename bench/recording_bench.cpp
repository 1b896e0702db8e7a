// What a GIF recording costs. The main thread's share of a pass (run_pass as
// kelpra-script drives it, show 2/7 with 21 clocks on three systems) with and
// without a recording running: while recording, every other pass copies the
// picture into a slot (the 20 ms rule at 60 passes a second). And the worker's
// cost per picture: GifEncoder on a sequence of pictures the same session
// presented, changed rectangle and both encodings included, written to /dev/null.
// Counters on the thread's CPU clock, the best of several turns (the worker's
// time is not in pass_us: it runs on another core).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "capture/gif_encoder.h"
#include "capture/recording.h"
#include "cpu_clock_loop.h"
#include "harness/session_runner.h"

namespace {

constexpr int INTRO_PASSES = 400;
constexpr int TURNS = 10;
constexpr int PASSES_PER_TURN = 200;

std::string temp_folder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kelpra-bench-XXXXXX").string();
    return mkdtemp(pattern.data()) ? pattern : std::string();
}

// The program after SPACE and the introduction; false (the benchmark skipped)
// when it could not start.
bool past_the_introduction(SessionRunner& runner, benchmark::State& st) {
    if (!runner.ok()) {
        st.SkipWithError(runner.start_error().c_str());
        return false;
    }
    std::ostringstream ignored;
    std::string error;
    runner.run_command("key SPACE", ignored, error);
    runner.passes(INTRO_PASSES);
    return true;
}

void bm_pass(benchmark::State& st) {
    const bool recording = st.range(0) != 0;
    SessionRunner runner;
    if (!past_the_introduction(runner, st)) return;
    std::string error;
    const std::string folder = temp_folder();
    if (recording && !start_scripted_recording(folder + "/b.gif", error)) {
        st.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : st) {
        runner.passes(1);
        benchmark::ClobberMemory();
    }
    const double best_ns = best_turn_ns([&] { runner.passes(PASSES_PER_TURN); }, TURNS, PASSES_PER_TURN);
    st.counters["pass_us"] = best_ns / 1000.0;
    finish_recording(error);
    std::error_code ignored_error;
    std::filesystem::remove_all(folder, ignored_error);
}

void bm_encode(benchmark::State& st) {
    SessionRunner runner;
    if (!past_the_introduction(runner, st)) return;
    // Every other pass, as the recorder takes them.
    std::vector<std::vector<uint8_t>> pictures;
    for (int i = 0; i < 120; ++i) {
        runner.passes(2);
        pictures.push_back(runner.headless().picture());
    }
    const int w = runner.headless().picture_width(), h = runner.headless().picture_height();
    const platform::Rgb* palette = runner.headless().palette().data();
    const int fd = ::open("/dev/null", O_WRONLY);
    double best_ns = INFINITY;
    uint64_t bytes = 0;
    for (auto _ : st) {
        GifEncoder enc;
        enc.begin(fd, w, h, palette);
        const double start = thread_cpu_ns();
        int64_t t = 0;
        for (const auto& p : pictures) enc.add_frame(p.data(), palette, t += 33333);
        enc.finish(t + 33333);
        best_ns = std::min(best_ns, (thread_cpu_ns() - start) / static_cast<double>(pictures.size()));
        bytes = enc.bytes_written();
    }
    ::close(fd);
    st.counters["frame_us"] = best_ns / 1000.0;
    st.counters["bytes_per_frame"] = static_cast<double>(bytes) / static_cast<double>(pictures.size());
}

BENCHMARK(bm_pass)
    ->Name("pass/show2/21clocks/S0S1S2/recording")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(bm_encode)
    ->Name("encode/show2/21clocks/S0S1S2/every_other_pass")
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
