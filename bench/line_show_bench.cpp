// Cost of one frame of the line shows (1/7 and 2/7): clear, overlays, strings and
// the copy to the screen, in graphics modes 4 (800 wide) and 3 (1000 wide), with
// S0+S1 and S0+S1+S2, for the start-up state and for a moving S1 (51 speed steps).
//
// Beside each frame, the floor: the bare profile evaluations the same frame needs
// (four per drawn column of every string, and four for each red point), at the
// same arguments in the same order, with nothing else. The frame benchmark reports
// ratio = frame / floor, and strings_ratio = (frame without clear and copy) / floor.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <string>
#include <vector>

#include "render/frame.h"
#include "render/frame_renderer.h"
#include "render/string_renderer.h"
#include "render_fixture.h"
#include "wave/kinematics.h"

namespace {

struct LineShowCase {
    const char* name;
    int show;
    int mode;
    bool third_system;
    bool moving;
};

constexpr LineShowCase CASES[] = {
    {"show1/mode4/S0S1/start", 0, 4, false, false},  {"show1/mode4/S0S1/moving", 0, 4, false, true},
    {"show1/mode4/S0S1S2/start", 0, 4, true, false}, {"show1/mode4/S0S1S2/moving", 0, 4, true, true},
    {"show1/mode3/S0S1/start", 0, 3, false, false},  {"show1/mode3/S0S1/moving", 0, 3, false, true},
    {"show1/mode3/S0S1S2/start", 0, 3, true, false}, {"show1/mode3/S0S1S2/moving", 0, 3, true, true},
    {"show2/mode4/S0S1/start", 1, 4, false, false},  {"show2/mode4/S0S1/moving", 1, 4, false, true},
    {"show2/mode4/S0S1S2/start", 1, 4, true, false}, {"show2/mode4/S0S1S2/moving", 1, 4, true, true},
    {"show2/mode3/S0S1/start", 1, 3, false, false},  {"show2/mode3/S0S1/moving", 1, 3, false, true},
    {"show2/mode3/S0S1S2/start", 1, 3, true, false}, {"show2/mode3/S0S1S2/moving", 1, 3, true, true},
};

void set_up_case(SimulationState& s, const LineShowCase& c) {
    setup_render_state(s, c.mode, c.show);
    if (c.moving) {
        for (int i = 0; i < 51; ++i) compose_speed(s, SYSTEM_S1, +1);
        s.time = 1.37;
        s.relative_origin = 1.0;
    }
    if (c.third_system) {
        s.third_system_on = 1;
        s.s2_visible = 1;
        s.axis_y_s0 = s.axis_y_upper;
        s.axis_y_s1 = s.axis_y_mid;
        s.axis_y_s2 = s.axis_y_lower;
        copy_s1_to_s2(s);
        if (c.moving) {
            for (int i = 0; i < 25; ++i) compose_speed(s, SYSTEM_S2, -1);
        }
    }
}

// The forward and backward arguments of every evaluation the strings of one
// frame make, as the string renderer forms them.
struct FloorArguments {
    std::vector<double> u, w;
    WaveProfile ya, yb, xa, xb;
};

void add_string_arguments(FloorArguments& f, const SimulationState& s, double ct, double a,
                          double a_back, double phi, double phi_back, double origin, double b,
                          int first, int last, double red_x) {
    const bool central = s.show_type == 1;
    auto add = [&](double x) {
        if (central) {
            const double r = (x - origin) / b;
            if (r == 0.0) x = origin + s.centre_epsilon;
        }
        f.u.push_back(a * (ct - x) + phi);
        f.w.push_back(a_back * (ct + x) + phi_back);
    };
    for (int i = first; i <= last; ++i) add(static_cast<double>(i) / s.pixels_per_unit);
    add(red_x);
}

FloorArguments floor_arguments(SimulationState& s) {
    FloorArguments f;
    FrameValues frame;
    prepare_frame(s, frame);
    const double ct = frame.ct;
    const double length_px = s.pixels_per_unit * frame.string_half_length;
    int n = static_cast<int>(length_px + 0.5);
    if (n > length_px) --n;
    const double xr = s.relative_origin;
    if (s.s2_visible) {
        add_string_arguments(f, s, ct, s.doppler_fwd_s2, s.doppler_back_s2, s.phase_fwd_s2,
                             s.phase_back_s2, s.origin_s2, s.contraction_s2, frame.s2_first_px,
                             frame.s2_last_px, s.contraction_s2 * xr + s.origin_s2);
    }
    add_string_arguments(f, s, ct, s.doppler_fwd_s1, s.doppler_back_s1, s.phase_fwd_s1,
                         s.phase_back_s1, s.origin_s1, s.contraction_s1, frame.s1_first_px,
                         frame.s1_last_px, s.contraction_s1 * xr + s.origin_s1);
    add_string_arguments(f, s, ct, 1.0, 1.0, 0.0, 0.0, 0.0, 1.0, s.show_type == 1 ? -n : 0, n, xr);
    f.ya = s.profile_table[s.profile_y_forward];
    f.yb = s.profile_table[s.profile_y_backward];
    f.xa = s.profile_table[s.profile_x_forward];
    f.xb = s.profile_table[s.profile_x_backward];
    return f;
}

void run_floor(const SimulationState& s, const FloorArguments& f) {
    double sum = 0.0;
    const size_t n = f.u.size();
    for (size_t k = 0; k < n; ++k) {
        sum += f.ya(s, f.u[k]) - f.yb(s, f.w[k]);
        sum += f.xa(s, f.u[k]) - f.xb(s, f.w[k]);
    }
    benchmark::DoNotOptimize(sum);
}

// The frame without its clear and copy: what the renderers themselves cost.
void draw_strings_only(SimulationState& s, FrameValues& frame) {
    GrSetContext(s.anim_buffer);
    prepare_frame(s, frame);
    draw_system_overlay(s, frame, SYSTEM_S0);
    if (s.s2_visible) draw_system_overlay(s, frame, SYSTEM_S2);
    draw_system_overlay(s, frame, SYSTEM_S1);
    if (s.s2_visible) draw_string(s, frame, SYSTEM_S2);
    draw_string(s, frame, SYSTEM_S1);
    draw_string(s, frame, SYSTEM_S0);
}

// Median nanoseconds per call over batches of calls, for the ratios.
template <typename F>
double median_ns(F&& f) {
    using clock = std::chrono::steady_clock;
    constexpr int BATCHES = 41, CALLS = 50;
    std::array<double, BATCHES> t{};
    for (double& x : t) {
        const auto start = clock::now();
        for (int i = 0; i < CALLS; ++i) f();
        x = std::chrono::duration<double, std::nano>(clock::now() - start).count() / CALLS;
    }
    std::sort(t.begin(), t.end());
    return t[BATCHES / 2];
}

void bm_frame(benchmark::State& st, const LineShowCase* c) {
    SimulationState s;
    set_up_case(s, *c);
    FrameValues frame;
    const FloorArguments args = floor_arguments(s);
    for (auto _ : st) {
        render_frame(s, frame);
        benchmark::ClobberMemory();
    }
    const double frame_ns = median_ns([&] { render_frame(s, frame); });
    const double strings_ns = median_ns([&] { draw_strings_only(s, frame); });
    const double floor_ns = median_ns([&] { run_floor(s, args); });
    st.counters["columns"] = static_cast<double>(args.u.size());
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
    const FloorArguments args = floor_arguments(s);
    for (auto _ : st) run_floor(s, args);
    st.counters["evaluations"] = 4.0 * static_cast<double>(args.u.size());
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
