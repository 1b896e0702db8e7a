// kelpra-soak --seed S --events N [--mode M] [--dump]: feeds the headless program
// N random events from seed S and checks its state after every pass (see
// harness/soak_runner.h). Mode M (0..4) keeps the run in one graphics mode.
// Exit status: 0 when every check held, 1 at the first failed check (the report,
// with the last events, goes to standard error), 2 for bad options.
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "harness/soak_runner.h"

namespace {

constexpr int64_t PROGRESS_EVERY = 100000;

void usage() { std::fprintf(stderr, "usage: kelpra-soak --seed S --events N [--mode 0..4] [--dump]\n"); }

template <typename T>
bool parse_number(std::string_view text, T& value) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

void print_progress(int64_t events, int64_t passes) {
    std::fprintf(stderr, "kelpra-soak: %lld events, %lld passes\n", static_cast<long long>(events),
                 static_cast<long long>(passes));
}

}  // namespace

int main(int argc, char** argv) {
    SoakOptions options;
    options.progress_every = PROGRESS_EVERY;
    options.on_progress = print_progress;
    bool have_seed = false, have_events = false, dump = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--dump") {
            dump = true;
            continue;
        }
        if (arg != "--seed" && arg != "--events" && arg != "--mode") {
            std::fprintf(stderr, "kelpra-soak: unknown option %s\n", argv[i]);
            usage();
            return 2;
        }
        if (i + 1 >= argc) {
            std::fprintf(stderr, "kelpra-soak: %s needs a value\n", argv[i]);
            usage();
            return 2;
        }
        const std::string_view value = argv[++i];
        bool good = false;
        if (arg == "--seed") {
            good = have_seed = parse_number(value, options.seed);
        } else if (arg == "--events") {
            good = have_events = parse_number(value, options.events) && options.events >= 0;
        } else {
            good = parse_number(value, options.mode) && options.mode >= 0 && options.mode <= 4;
        }
        if (!good) {
            std::fprintf(stderr, "kelpra-soak: bad value '%s' for %s\n", argv[i], argv[i - 1]);
            usage();
            return 2;
        }
    }
    if (!have_seed || !have_events) {
        usage();
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const SoakResult r = run_soak(options);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (dump) std::fputs(r.final_dump.c_str(), stdout);
    std::printf("kelpra-soak: seed %llu, mode %d: %lld events, %lld passes, %d restarts, %.1f s: %s\n",
                static_cast<unsigned long long>(options.seed), options.mode, static_cast<long long>(r.events),
                static_cast<long long>(r.passes), r.restarts, seconds, r.ok ? "every check held" : "FAILED");
    if (!r.ok) {
        std::fputs(r.failure.c_str(), stderr);
        return 1;
    }
    return 0;
}
