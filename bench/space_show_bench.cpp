// Cost of one frame of the space shows (3/7 to 7/7): clear, overlays, the grid or
// height view and the copy to the screen, in graphics modes 4 (800 wide) and 3
// (1000 wide), with S0 alone and with S0+S1+S2, central and plane sources, for the
// start-up state and for moving systems (S1 51 speed steps up, S2 from S1 and 25
// steps down), with the start-up wave (slot 3, a triangle) and, for the heaviest
// shows, slot 14 (two cosines, its companion the x wave).
//
// Beside each frame, the floor: the bare profile evaluations of that frame. They
// are not re-derived here: one frame is drawn with every profile slot wrapped by a
// recorder, and the floor replays exactly the recorded calls (same functions,
// same arguments, same order), each result kept by DoNotOptimize and nothing else
// done with it. A central compression source (show 4/7) calls no profile but cos
// and sin: its floor is those calls, on the arguments k (ct' -+ r) of every dot it
// reaches, found by walking the renderer's own row and column passes.
//
// Every figure is timed the same way: consecutive calls in a loop, the clock read
// around the whole loop. floor/<case> and frame/<case> report that through Google
// Benchmark's own loop; the counters of frame/<case> (frame_us, grid_us, floor_us
// and their ratios) come from such loops of their own, on the thread's CPU clock,
// the three figures timed in turns and the best turn of each kept, so that the
// ratios compare like with like. grid_us is the show's renderer alone, drawn over
// a cleared and prepared buffer; fps is 1 / frame_us for the heaviest cases. Run
// pinned to one core (taskset -c N).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "cpu_clock_loop.h"
#include "frame_bench_support.h"
#include "render/compression_grid.h"
#include "render/frame.h"
#include "render/frame_renderer.h"
#include "render/grid_passes.h"
#include "render/grid_sources.h"
#include "render/height_views.h"
#include "render/space_grid.h"
#include "render_fixture.h"
#include "wave/kinematics.h"
#include "wave/profiles.h"

namespace {

using frame_bench::ProfileCall;

constexpr int START_WAVE = 3;
constexpr int TWO_COSINE_WAVE = 14;
constexpr int SHOW_COMPRESSION = 3;

struct SpaceShowCase {
    std::string name;
    int show;
    int mode;
    bool three_sources;
    bool plane;
    bool moving;
    int slot;  // selectable profile drawn; its companion gives the x wave
    bool report_fps;
};

// show3 .. show7 for show types 2 .. 6, as the captions number them.
std::string case_name(int show, int mode, bool three, bool plane, bool moving, int slot) {
    std::string name = "show" + std::to_string(show + 1) + "/mode" + std::to_string(mode);
    name += three ? "/three" : "/one";
    name += plane ? "/plane" : "/central";
    name += moving ? "/moving" : "/rest";
    if (slot != START_WAVE) name += "/slot" + std::to_string(slot);
    return name;
}

// Every show, mode, source count, wave kind and motion with the start-up wave;
// then slot 14 for the shows where the profiles are most of the frame, S1 and S2
// moving. fps is reported for the heaviest: the dense lattice, three central
// sources, mode 3.
std::vector<SpaceShowCase> make_cases() {
    std::vector<SpaceShowCase> cases;
    for (int show = 2; show <= 6; ++show) {
        for (int mode : {4, 3}) {
            for (bool three : {false, true}) {
                for (bool plane : {false, true}) {
                    for (bool moving : {false, true}) {
                        const bool fps = show >= 5 && mode == 3 && three && !plane && moving;
                        cases.push_back({case_name(show, mode, three, plane, moving, START_WAVE), show, mode,
                                         three, plane, moving, START_WAVE, fps});
                    }
                }
            }
        }
    }
    for (int show : {2, 4, 5, 6}) {
        for (int mode : {4, 3}) {
            for (bool plane : {false, true}) {
                const bool fps = show >= 5 && mode == 3 && !plane;
                cases.push_back({case_name(show, mode, true, plane, true, TWO_COSINE_WAVE), show, mode, true,
                                 plane, true, TWO_COSINE_WAVE, fps});
            }
        }
    }
    return cases;
}

const std::vector<SpaceShowCase> CASES = make_cases();

void set_up_case(SimulationState& s, const SpaceShowCase& c) {
    frame_bench::set_up_systems(s, c.mode, c.show, c.slot, c.moving, c.three_sources);
    s.plane.on = c.plane ? 1 : 0;
    if (!c.three_sources) s.s1.visible = false;
}

// ---- Recording the profile calls of one frame

// Draws one frame with the profile slots recorded; the table is as it was
// afterwards. `frame` keeps that frame's values.
//
// The space waves skip a pair of two zero profiles by comparing the functions
// with zero_profile, so a slot holding it stays itself there: the frame then
// calls it only for a pair mixing it with another profile, which no case has.
// The compression wave adds both pairs into one value and calls every profile
// it holds: there every slot is recorded.
std::vector<ProfileCall> record_frame_calls(SimulationState& s, FrameValues& frame) {
    const bool record_zero = s.selection.show_type == SHOW_COMPRESSION;
    if (!record_zero) {
        const auto mixed = [&s](int a, int b) {
            return (profile_function(s, a) == zero_profile) != (profile_function(s, b) == zero_profile);
        };
        if (mixed(s.selection.profile_x_forward, s.selection.profile_x_backward) ||
            mixed(s.selection.profile_y_forward, s.selection.profile_y_backward)) {
            std::fprintf(stderr, "space_show_bench: a profile pair mixes zero_profile with another\n");
            std::abort();
        }
    }
    std::vector<ProfileCall> calls = frame_bench::record_calls(
        s, [record_zero](WaveProfile f) { return record_zero || f != zero_profile; },
        [&] { render_frame(s, frame); });
    // Profiles come in pairs: a at ct' - d, b at ct' + d.
    if (calls.size() % 2 != 0) {
        std::fprintf(stderr, "space_show_bench: %zu profile calls in a frame, not pairs\n", calls.size());
        std::abort();
    }
    return calls;
}

// ---- The cos and sin arguments of the central compression sources

// Appends k a- and k a+ (those the components in use take) for every dot of one
// line that a central compression source reaches: the renderer's test, dot by dot
// in the renderer's order. (Within a dot the compiled renderer may take a+ first;
// the arguments are the same bits either way.)
void add_line_arguments(const CompressionCentralWave& w, const GridColumn* cols, int col_stride,
                        const GridRow* rows, int row_stride, const std::vector<int>& active,
                        std::vector<double>& args) {
    for (const int k : active) {
        const GridColumn& c = cols[k * col_stride];
        const double d = w.measure(c, rows[k * row_stride]);
        if (!w.within(d)) continue;
        const double r = w.effective(d);
        if (w.components != 1) args.push_back(w.k * (c.ct_own - r));
        if (w.components != 0) args.push_back(w.k * (c.ct_own + r));
    }
}

// The dots of `dots` each source can reach at all (the renderer's active lists).
template <class Line, class Fn>
void reached_dots(const GridFrame& g, const GridLine& dots, int n,
                  std::vector<Line> (&lines)[GRID_MAX_SOURCES], std::vector<int> (&active)[GRID_MAX_SOURCES],
                  Fn line_of) {
    for (int k = 0; k < g.count; ++k) {
        lines[k].resize(n);
        active[k].clear();
        for (int i = 0; i < n; ++i) {
            lines[k][i] = line_of(g.sources[k], dots.at(i));
            if (lines[k][i].reached) active[k].push_back(i);
        }
    }
}

// The row pass, then the column pass, of the line grid, as the renderer walks
// them (lines outer, sources in the order S0, S1, S2), for the central sources;
// the plane ones call profiles, which the recorder sees.
std::vector<double> compression_trig_arguments(const SimulationState& s, const FrameValues& frame) {
    std::vector<double> args;
    GridLayout layout;
    if (!line_grid_layout(s, layout)) return args;
    GridFrame g;
    make_grid_frame(s, frame, GridWave::COMPRESSION, g);
    const CompressionCentralWave& w = g.compression_central;
    std::vector<int> active[GRID_MAX_SOURCES];

    const int row_n = std::min(layout.row_dots.count, GRID_LINE_CAPACITY);
    if (row_n > 0 && layout.rows.count > 0) {
        std::vector<GridColumn> cols[GRID_MAX_SOURCES];
        reached_dots(g, layout.row_dots, row_n, cols, active, grid_column);
        for (int j = 0; j < layout.rows.count; ++j) {
            for (int k = 0; k < g.count; ++k) {
                const GridRow row = grid_row(g.sources[k], layout.rows.at(j));
                if (!g.sources[k].central || !row.reached || active[k].empty()) continue;
                add_line_arguments(w, cols[k].data(), 1, &row, 0, active[k], args);
            }
        }
    }
    const int column_n = std::min(layout.column_dots.count, GRID_LINE_CAPACITY);
    if (column_n > 0 && layout.columns.count > 0) {
        std::vector<GridRow> rows[GRID_MAX_SOURCES];
        reached_dots(g, layout.column_dots, column_n, rows, active, grid_row);
        for (int j = 0; j < layout.columns.count; ++j) {
            for (int k = 0; k < g.count; ++k) {
                const GridColumn col = grid_column(g.sources[k], layout.columns.at(j));
                if (!g.sources[k].central || !col.reached || active[k].empty()) continue;
                add_line_arguments(w, &col, 0, rows[k].data(), 1, active[k], args);
            }
        }
    }
    return args;
}

// ---- The floor, the frame and the renderer alone

struct FrameFloor {
    std::vector<ProfileCall> calls;
    std::vector<double> trig_args;  // each taken by cos and by sin
};

FrameFloor record_floor(SimulationState& s) {
    FrameFloor f;
    FrameValues frame;
    f.calls = record_frame_calls(s, frame);
    if (s.selection.show_type == SHOW_COMPRESSION) f.trig_args = compression_trig_arguments(s, frame);
    if (f.calls.empty() && f.trig_args.empty()) {
        std::fprintf(stderr, "space_show_bench: a frame without profile or cos and sin calls\n");
        std::abort();
    }
    return f;
}

// The recorded calls, every result kept and nothing else computed. cos and sin
// of one argument become one sincos call here as in the renderer.
void run_floor(const SimulationState& s, const FrameFloor& f) {
    for (const ProfileCall& c : f.calls) benchmark::DoNotOptimize(c.profile(s, c.x));
    for (const double a : f.trig_args) {
        benchmark::DoNotOptimize(std::cos(a));
        benchmark::DoNotOptimize(std::sin(a));
    }
}

using ShowRenderer = void (*)(const SimulationState&, const FrameValues&);

constexpr ShowRenderer SHOW_RENDERERS[SHOW_COUNT] = {
    nullptr,                // 0: no space show
    nullptr,                // 1: no space show
    draw_space_grid,        // 2
    draw_compression_grid,  // 3
    draw_height_views,      // 4
    draw_height_views,      // 5
    draw_height_views,      // 6
};

// The show's renderer alone, drawn again and again over one cleared and
// prepared buffer: no clear, overlay or copy.
struct GridOnly {
    SimulationState& s;
    FrameValues& frame;
    ShowRenderer renderer;

    void prepare() const {
        GrSetContext(s.screen.anim_buffer);
        GrClearContext(s.colours.background);
        prepare_frame(s, frame);
    }
    void operator()() const { renderer(s, frame); }
    void finish() const { GrSetContext(nullptr); }
};

void bm_frame(benchmark::State& st, const SpaceShowCase* c) {
    SimulationState s;
    set_up_case(s, *c);
    FrameValues frame;
    const FrameFloor f = record_floor(s);
    for (auto _ : st) {
        render_frame(s, frame);
        benchmark::ClobberMemory();
    }
    // The three figures in turns, the best loop of each kept: a turn that
    // something else disturbed drops out, and all three see the same machine.
    auto whole_frame = [&] { render_frame(s, frame); };
    const GridOnly grid{s, frame, SHOW_RENDERERS[s.selection.show_type]};
    auto floor = [&] { run_floor(s, f); };
    const long frame_n = calls_per_loop(whole_frame, 16);
    grid.prepare();
    const long grid_n = calls_per_loop(grid, 16);
    grid.finish();
    const long floor_n = calls_per_loop(floor, 16);
    constexpr int TURNS = 10;
    double frame_ns = INFINITY, grid_ns = INFINITY, floor_ns = INFINITY;
    for (int turn = 0; turn < TURNS; ++turn) {
        frame_ns = std::min(frame_ns, loop_ns(whole_frame, frame_n) / static_cast<double>(frame_n));
        grid.prepare();
        grid_ns = std::min(grid_ns, loop_ns(grid, grid_n) / static_cast<double>(grid_n));
        grid.finish();
        floor_ns = std::min(floor_ns, loop_ns(floor, floor_n) / static_cast<double>(floor_n));
    }
    st.counters["evaluations"] = static_cast<double>(f.calls.size());
    st.counters["trig_calls"] = 2.0 * static_cast<double>(f.trig_args.size());
    st.counters["frame_us"] = frame_ns / 1000.0;
    st.counters["grid_us"] = grid_ns / 1000.0;
    st.counters["floor_us"] = floor_ns / 1000.0;
    st.counters["ratio"] = frame_ns / floor_ns;
    st.counters["grid_ratio"] = grid_ns / floor_ns;
    if (c->report_fps) st.counters["fps"] = 1e9 / frame_ns;
    release_render_state(s);
}

void bm_floor(benchmark::State& st, const SpaceShowCase* c) {
    SimulationState s;
    set_up_case(s, *c);
    const FrameFloor f = record_floor(s);
    for (auto _ : st) {
        run_floor(s, f);
        benchmark::ClobberMemory();
    }
    st.counters["evaluations"] = static_cast<double>(f.calls.size());
    st.counters["trig_calls"] = 2.0 * static_cast<double>(f.trig_args.size());
    release_render_state(s);
}

const bool registered = [] {
    for (const SpaceShowCase& c : CASES) {
        benchmark::RegisterBenchmark(("frame/" + c.name).c_str(), bm_frame, &c)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("floor/" + c.name).c_str(), bm_floor, &c)
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
