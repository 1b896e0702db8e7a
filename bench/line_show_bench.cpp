// Cost of one frame of the line shows (1/7 and 2/7): clear, overlays, strings and
// the copy to the screen, in graphics modes 4 (800 wide) and 3 (1000 wide), with
// S0+S1 and S0+S1+S2, for the start-up state and for a moving S1 (51 speed steps),
// with the start-up wave (slot 3, a triangle) and with slot 14 (two cosines, its
// companion one sine), where the profiles themselves are most of the frame.
//
// Beside each frame, the floor: the bare profile evaluations of that frame. They
// are not re-derived here: one frame is drawn with every profile slot wrapped by a
// recorder, and the floor replays exactly the recorded calls (same functions,
// same arguments, same order, four per group as the renderer makes them), each
// result kept by DoNotOptimize and nothing else done with it.
//
// Every figure is timed the same way: consecutive calls in a loop, the clock read
// around the whole loop. floor/<case> and frame/<case> report that through Google
// Benchmark's own loop; the counters of frame/<case> (frame_us, strings_us,
// floor_us and their ratios) come from one more such loop per figure, so that the
// ratios compare like with like. Run pinned to one core (taskset -c N).
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "frame_bench_support.h"
#include "render/frame.h"
#include "render/frame_renderer.h"
#include "render/string_renderer.h"
#include "render_fixture.h"
#include "wave/kinematics.h"

namespace {

using frame_bench::ProfileCall;

struct LineShowCase {
    const char* name;
    int show;
    int mode;
    bool third_system;
    bool moving;
    int slot;  // selectable profile drawn; its companion gives the x wave
};

constexpr int START_WAVE = 3;
constexpr int TWO_COSINE_WAVE = 14;

constexpr LineShowCase CASES[] = {
    {"show1/mode4/S0S1/start", 0, 4, false, false, START_WAVE},
    {"show1/mode4/S0S1/moving", 0, 4, false, true, START_WAVE},
    {"show1/mode4/S0S1S2/start", 0, 4, true, false, START_WAVE},
    {"show1/mode4/S0S1S2/moving", 0, 4, true, true, START_WAVE},
    {"show1/mode3/S0S1/start", 0, 3, false, false, START_WAVE},
    {"show1/mode3/S0S1/moving", 0, 3, false, true, START_WAVE},
    {"show1/mode3/S0S1S2/start", 0, 3, true, false, START_WAVE},
    {"show1/mode3/S0S1S2/moving", 0, 3, true, true, START_WAVE},
    {"show2/mode4/S0S1/start", 1, 4, false, false, START_WAVE},
    {"show2/mode4/S0S1/moving", 1, 4, false, true, START_WAVE},
    {"show2/mode4/S0S1S2/start", 1, 4, true, false, START_WAVE},
    {"show2/mode4/S0S1S2/moving", 1, 4, true, true, START_WAVE},
    {"show2/mode3/S0S1/start", 1, 3, false, false, START_WAVE},
    {"show2/mode3/S0S1/moving", 1, 3, false, true, START_WAVE},
    {"show2/mode3/S0S1S2/start", 1, 3, true, false, START_WAVE},
    {"show2/mode3/S0S1S2/moving", 1, 3, true, true, START_WAVE},
    {"show1/mode4/S0S1/moving/slot14", 0, 4, false, true, TWO_COSINE_WAVE},
    {"show1/mode4/S0S1S2/moving/slot14", 0, 4, true, true, TWO_COSINE_WAVE},
    {"show2/mode4/S0S1/moving/slot14", 1, 4, false, true, TWO_COSINE_WAVE},
    {"show2/mode4/S0S1S2/moving/slot14", 1, 4, true, true, TWO_COSINE_WAVE},
};

void set_up_case(SimulationState& s, const LineShowCase& c) {
    frame_bench::set_up_systems(s, c.mode, c.show, c.slot, c.moving, c.third_system);
}

// ---- Recording the profile calls of one frame

// Draws one frame with every slot recorded; the table is as it was afterwards.
std::vector<ProfileCall> record_frame_calls(SimulationState& s) {
    FrameValues frame;
    std::vector<ProfileCall> calls = frame_bench::record_calls(
        s, [](WaveProfile) { return true; }, [&] { render_frame(s, frame); });
    // The renderer evaluates a point as ya, yb, xa, xb: the replay keeps the groups.
    if (calls.empty() || calls.size() % 4 != 0) {
        std::fprintf(stderr, "line_show_bench: %zu profile calls in a frame, not groups of four\n",
                     calls.size());
        std::abort();
    }
    return calls;
}

// The floor: the recorded calls, four call sites as in the renderer, every result
// kept and nothing else computed.
void run_floor(const SimulationState& s, const std::vector<ProfileCall>& calls) {
    const ProfileCall* c = calls.data();
    const ProfileCall* end = c + calls.size();
    for (; c != end; c += 4) {
        benchmark::DoNotOptimize(c[0].profile(s, c[0].x));
        benchmark::DoNotOptimize(c[1].profile(s, c[1].x));
        benchmark::DoNotOptimize(c[2].profile(s, c[2].x));
        benchmark::DoNotOptimize(c[3].profile(s, c[3].x));
    }
}

// The frame without its clear and copy: what the overlays and strings cost.
void draw_strings_only(SimulationState& s, FrameValues& frame) {
    GrSetContext(s.screen.anim_buffer);
    prepare_frame(s, frame);
    draw_system_overlay(s, frame, SYSTEM_S0);
    if (s.s2.visible) draw_system_overlay(s, frame, SYSTEM_S2);
    draw_system_overlay(s, frame, SYSTEM_S1);
    if (s.s2.visible) draw_string(s, frame, SYSTEM_S2);
    draw_string(s, frame, SYSTEM_S1);
    draw_string(s, frame, SYSTEM_S0);
    GrSetContext(nullptr);
}

// Nanoseconds per call of f, from consecutive calls timed around the whole loop
// (as Google Benchmark times its own), the count doubled until the loop lasts.
template <typename F>
double ns_per_call(F&& f) {
    using clock = std::chrono::steady_clock;
    constexpr double MIN_LOOP_NS = 2e8;
    for (long n = 16;; n *= 2) {
        const auto start = clock::now();
        for (long i = 0; i < n; ++i) {
            f();
            benchmark::ClobberMemory();
        }
        const double ns = std::chrono::duration<double, std::nano>(clock::now() - start).count();
        if (ns >= MIN_LOOP_NS) return ns / static_cast<double>(n);
    }
}

void bm_frame(benchmark::State& st, const LineShowCase* c) {
    SimulationState s;
    set_up_case(s, *c);
    FrameValues frame;
    const std::vector<ProfileCall> calls = record_frame_calls(s);
    for (auto _ : st) {
        render_frame(s, frame);
        benchmark::ClobberMemory();
    }
    const double frame_ns = ns_per_call([&] { render_frame(s, frame); });
    const double strings_ns = ns_per_call([&] { draw_strings_only(s, frame); });
    const double floor_ns = ns_per_call([&] { run_floor(s, calls); });
    st.counters["evaluations"] = static_cast<double>(calls.size());
    st.counters["frame_us"] = frame_ns / 1000.0;
    st.counters["strings_us"] = strings_ns / 1000.0;
    st.counters["floor_us"] = floor_ns / 1000.0;
    st.counters["ratio"] = frame_ns / floor_ns;
    st.counters["strings_ratio"] = strings_ns / floor_ns;
    release_render_state(s);
}

void bm_floor(benchmark::State& st, const LineShowCase* c) {
    SimulationState s;
    set_up_case(s, *c);
    const std::vector<ProfileCall> calls = record_frame_calls(s);
    for (auto _ : st) {
        run_floor(s, calls);
        benchmark::ClobberMemory();
    }
    st.counters["evaluations"] = static_cast<double>(calls.size());
    release_render_state(s);
}

const bool registered = [] {
    for (const LineShowCase& c : CASES) {
        benchmark::RegisterBenchmark((std::string("frame/") + c.name).c_str(), bm_frame, &c)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((std::string("floor/") + c.name).c_str(), bm_floor, &c)
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
