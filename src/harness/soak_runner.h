// A random-input soak of the real program: the start-up and main loop of the
// session runner, fed from a seeded stream of keys (the whole command order and
// keys outside it), left presses, holds, drags and releases aimed mostly at the
// panel's boxes, right clicks, motion, mode and show changes, exit prompts that
// are always declined, the automatic show now and then, and close requests
// answered with a fresh program. After every pass the state must pass
// check_state_invariants.
//
// Invariants: the same options give the same run, pass for pass, on every
// machine (the random stream is std::mt19937_64, whose output the language
// fixes, and ranges are taken from it by plain arithmetic; the platform's clock
// is virtual). An exit prompt is always answered by a key other than y or Y
// queued before the pass that opens it, so the program never ends by itself.
#pragma once

#include <cstdint>
#include <string>

#include "state/simulation_state.h"

struct SoakOptions {
    uint64_t seed = 1;
    int64_t events = 1000;
    // Graphics mode 0..4 the run keeps to (it is brought back after anything
    // that leaves it); -1 lets the run wander over every mode.
    int mode = -1;
    // A check of the caller's own, run after check_state_invariants; it returns
    // an empty string when the state is fine.
    std::string (*extra_check)(const SimulationState& state) = nullptr;
    // Called every progress_every events (0: never), for long runs.
    int64_t progress_every = 0;
    void (*on_progress)(int64_t events, int64_t passes) = nullptr;
};

struct SoakResult {
    bool ok = true;
    int64_t events = 0;      // events fed
    int64_t passes = 0;      // passes of the main loop, over every program started
    int restarts = 0;        // close requests answered with a fresh program
    int editor_runs = 0;     // wave editor runs opened
    int waves_built = 0;     // editor runs that ended with the star on the slot they built
    std::string failure;     // on failure: seed, pass, the failed check, the last events
    std::string final_dump;  // dump_state of the program at the end
};

// Runs the soak; stops at the first failed check.
SoakResult run_soak(const SoakOptions& options);
