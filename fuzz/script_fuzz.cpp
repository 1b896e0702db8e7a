// Fuzzes kelpra-script's command language: any bytes as a script, run by the
// real program on the headless platform. Beyond the sanitizers, one check of
// its own: a message never carries a raw control character to the terminal.
//
// Everything runs in a fresh folder of its own (HOME and XDG_CONFIG_HOME too,
// for PrintScreen and F9), emptied after each input; inputs that name another
// folder ('/') or ask for long runs (a number over MAX_NUMBER: waits, repeats)
// are passed over, so that a run stays short and writes only there.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>

#include "harness/session_runner.h"

namespace {

constexpr long MAX_NUMBER = 3000;

bool runs_briefly_here(std::string_view text) {
    if (text.find('/') != std::string_view::npos) return false;
    long number = 0;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            number = number * 10 + (c - '0');
            if (number > MAX_NUMBER) return false;
        } else {
            number = 0;
        }
    }
    return true;
}

std::string folder;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char pattern[] = "/tmp/kelpra-script-fuzz-XXXXXX";
    if (::mkdtemp(pattern) == nullptr || ::chdir(pattern) != 0) std::abort();
    folder = pattern;
    ::setenv("HOME", pattern, 1);
    ::setenv("XDG_CONFIG_HOME", pattern, 1);
    // The program's messages (recordings, screenshots) would drown the fuzzer's.
    if (std::freopen("/dev/null", "w", stdout) == nullptr) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (!runs_briefly_here(text)) return -1;
    std::string errors;
    {
        SessionRunner run;
        if (!run.ok()) std::abort();
        std::istringstream script(text);
        std::ostringstream out, err;
        run.run_script(script, out, err);
        errors = err.str();
    }
    for (const char c : errors)
        if ((static_cast<unsigned char>(c) < 0x20 && c != '\n') || c == 0x7f) {
            std::fprintf(stderr, "a raw control character in: %s\n", errors.c_str());
            std::abort();
        }
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
        std::filesystem::remove_all(entry.path(), ignored);
    return 0;
}
