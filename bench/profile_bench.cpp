// The cost of one profile evaluation, slot by slot, through evaluate_profile as the
// renderers call it: the floor under every frame that draws waves.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "state/simulation_state.h"
#include "wave/profiles.h"

namespace {

constexpr int ARGUMENT_COUNT = 1024;
constexpr int BUILT_SLOT = 5;

// Arguments spread over many periods of every slot, positive and negative.
const std::vector<double>& arguments() {
    static const std::vector<double> xs = [] {
        std::vector<double> v(ARGUMENT_COUNT);
        for (int i = 0; i < ARGUMENT_COUNT; ++i)
            v[i] = -60.0 + 120.0 * std::fmod(i * 0.6180339887498949, 1.0);
        return v;
    }();
    return xs;
}

// A registered state whose selectable slot BUILT_SLOT also has a built wave of
// period 10, with samples for both tabulated profiles.
SimulationState& bench_state() {
    static const std::unique_ptr<SimulationState> state = [] {
        auto s = std::make_unique<SimulationState>();
        register_profiles(*s);
        const double period = 10.0;
        const int n = static_cast<int>(s->area.pixels_per_unit * period) + 1;
        for (int i = 0; i < n; ++i) {
            const double phase = 2.0 * std::numbers::pi * i / (n - 1);
            s->profiles.built_samples[BUILT_SLOT].push_back(3.0 * std::sin(phase));
            s->profiles.built_samples[BUILT_SLOT + SELECTABLE_PROFILES].push_back(std::cos(phase));
        }
        s->profiles.built_slot_flags[BUILT_SLOT] = 1;
        s->profiles.built_profile_period[BUILT_SLOT] = period;
        s->profiles.built_profile_slot = BUILT_SLOT;
        return s;
    }();
    return *state;
}

void run_profile(benchmark::State& bench, const SimulationState& state, int slot) {
    const std::vector<double>& xs = arguments();
    double sum = 0.0;
    for (auto _ : bench) {
        for (const double x : xs) sum += evaluate_profile(state, slot, x);
        benchmark::DoNotOptimize(sum);
    }
    bench.SetItemsProcessed(bench.iterations() * ARGUMENT_COUNT);
    bench.counters["per_call"] =
        benchmark::Counter(static_cast<double>(bench.iterations()) * ARGUMENT_COUNT,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_profile_slot(benchmark::State& bench) {
    run_profile(bench, bench_state(), static_cast<int>(bench.range(0)));
}
BENCHMARK(BM_profile_slot)->DenseRange(0, PROFILE_SLOTS - 1);

// The transverse tabulated profile sits in no slot at start: measure it in the
// selectable slot it replaces.
void BM_profile_tabulated_in_selectable_slot(benchmark::State& bench) {
    static const std::unique_ptr<SimulationState> state = [] {
        auto s = std::make_unique<SimulationState>(bench_state());
        s->profiles.profile_table[BUILT_SLOT] = tabulated_profile;
        s->profiles.profile_period[BUILT_SLOT] = s->profiles.built_profile_period[BUILT_SLOT];
        return s;
    }();
    run_profile(bench, *state, BUILT_SLOT);
}
BENCHMARK(BM_profile_tabulated_in_selectable_slot);

}  // namespace

BENCHMARK_MAIN();
