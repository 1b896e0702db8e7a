// Timing on the thread's CPU clock: time the core gave to other processes (a
// build beside the run) or the hypervisor took is not counted, which the wall
// clock cannot tell apart. The benchmarks take the best of several turns.
#pragma once

#include <benchmark/benchmark.h>
#include <time.h>

inline double thread_cpu_ns() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
}

// n consecutive calls of f, timed as one loop.
template <typename F>
double loop_ns(F& f, long n) {
    const double start = thread_cpu_ns();
    for (long i = 0; i < n; ++i) {
        f();
        benchmark::ClobberMemory();
    }
    return thread_cpu_ns() - start;
}

// Calls of f per loop, doubled from first_n until one loop lasts 20 ms.
template <typename F>
long calls_per_loop(F& f, long first_n) {
    constexpr double MIN_LOOP_NS = 2e7;
    long n = first_n;
    while (loop_ns(f, n) < MIN_LOOP_NS) n *= 2;
    return n;
}

// The best of `turns` turns of one call of turn, each divided by the calls it
// makes: the least time per call the machine gave, in ns.
template <typename F>
double best_turn_ns(F&& turn, int turns, double calls_per_turn) {
    double best = 1e300;
    for (int i = 0; i < turns; ++i) {
        const double start = thread_cpu_ns();
        turn();
        const double ns = (thread_cpu_ns() - start) / calls_per_turn;
        if (ns < best) best = ns;
    }
    return best;
}
