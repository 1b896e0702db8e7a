// Cost of one whole pass of the main loop on the headless platform, in the state a
// user reaches by SPACE and the introduction: show 2/7 with 21 clocks on three
// systems (S0, S1, S2), clock times and unit numbers shown, graphics mode 4.
// A pass is what run_pass does there: the frame (clear, overlays, strings, copy to
// the screen), the distance read-outs, pacing (one time step, no sleep at the
// delay the introduction leaves), one poll and the present the headless platform
// makes (a copy of the picture).
//
// The session is driven as kelpra-script drives it (SessionRunner); the state is
// checked before and after timing, so a figure never comes from another show.
// The counter pass_us is the best of several turns on the thread's CPU clock.
// Run pinned to one core (taskset -c N).
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "cpu_clock_loop.h"
#include "harness/session_runner.h"

namespace {

constexpr int INTRO_PASSES = 400;
constexpr int SHOW_2_OF_7 = 1;
constexpr int CLOCKS = 21;

// Empty when the runner is in show 2/7 with 21 clocks on three systems.
std::string wrong_state(SessionRunner& r) {
    if (!r.ok()) return "start-up failed: " + r.start_error();
    if (r.ended()) return "the program ended";
    const SimulationState& s = r.state();
    if (s.selection.show_type != SHOW_2_OF_7)
        return "show " + std::to_string(s.selection.show_type + 1) + "/7, not 2/7";
    if (s.clocks.count != CLOCKS) return std::to_string(s.clocks.count) + " clocks, not 21";
    if (!s.s2.visible) return "two systems, not three";
    if (s.demo.intro_active || s.demo.enabled) return "the introduction or the automatic show still runs";
    if (!s.clocks.times_visible || !s.clocks.units_visible) return "clock times or unit numbers hidden";
    return {};
}

void bm_pass(benchmark::State& st) {
    SessionRunner runner;
    std::string error;
    std::ostringstream ignored;
    if (runner.ok()) {
        runner.run_command("key SPACE", ignored, error);
        runner.passes(INTRO_PASSES);
    }
    if (const std::string why = wrong_state(runner); !why.empty()) {
        st.SkipWithError(why.c_str());
        return;
    }
    for (auto _ : st) {
        runner.passes(1);
        benchmark::ClobberMemory();
    }
    // pass_us: loops of passes on the thread's CPU clock, the best of several
    // turns kept, so that time the shared machine took elsewhere drops out.
    constexpr int TURNS = 10;
    constexpr int PASSES_PER_TURN = 200;
    const double best_ns = best_turn_ns([&] { runner.passes(PASSES_PER_TURN); }, TURNS, PASSES_PER_TURN);
    st.counters["pass_us"] = best_ns / 1000.0;
    if (const std::string why = wrong_state(runner); !why.empty())
        st.SkipWithError(("after timing: " + why).c_str());
}

BENCHMARK(bm_pass)->Name("pass/show2/21clocks/S0S1S2")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
