// kelpra-script [--lang=CODE] [FILE]: runs the program headless from a script (standard input
// without FILE). Exit status: the program's own (0), 2 for a bad script line, a
// script that cannot be read, output that cannot be written or a program that
// could not start.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "capture/terminal_text.h"
#include "files/temporary_files.h"
#include "harness/session_runner.h"
#include "language/language.h"

namespace {

// A folder opens and reads as an empty script on Linux: say so instead of
// running nothing and exiting 0. Pipes and FIFOs are fine (<(...), a heredoc).
std::string script_problem(int fd, const std::string& name) {
    struct stat st {};
    // A closed descriptor is a fault; a stream that cannot be asked (node's
    // standard input under the browser build's file system) is read as it is.
    if (::fstat(fd, &st) != 0) return errno == EBADF ? name + ": " + std::strerror(errno) : std::string();
    if (S_ISDIR(st.st_mode)) return name + ": a folder, not a script";
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    // Ctrl-C, kill or a closed pipe during `record ... wait` removes the hidden file first.
    files::remove_temporaries_on_signals();
    // --lang=CODE first: the program starts in that language (else in the
    // program's own texts, whatever the environment says, so that runs compare).
    constexpr std::string_view LANG_OPTION = "--lang=";
    if (argc > 1 && std::string_view(argv[1]).starts_with(LANG_OPTION)) {
        if (!set_language(std::string_view(argv[1]).substr(LANG_OPTION.size()))) {
            std::cerr << "kelpra-script: no language '" << terminal_safe(argv[1] + LANG_OPTION.size())
                      << "': there are " << language_codes_list() << '\n';
            return 2;
        }
        --argc;
        ++argv;
    }
    if (argc > 2) {
        std::cerr << "usage: kelpra-script [--lang=CODE] [FILE]\n";
        return 2;
    }
    std::ifstream file;
    if (argc == 2) {
        errno = 0;
        file.open(argv[1]);
        if (!file) {
            std::cerr << "kelpra-script: cannot read " << terminal_safe(argv[1]) << ": "
                      << (errno ? std::strerror(errno) : "cannot open") << '\n';
            return 2;
        }
        struct stat st {};
        if (::stat(argv[1], &st) == 0 && S_ISDIR(st.st_mode)) {
            std::cerr << "kelpra-script: " << terminal_safe(argv[1]) << ": a folder, not a script\n";
            return 2;
        }
    } else if (const std::string problem = script_problem(STDIN_FILENO, "standard input"); !problem.empty()) {
        std::cerr << "kelpra-script: " << problem << '\n';
        return 2;
    }
    SessionRunner runner;
    if (!runner.ok()) {
        std::cerr << "kelpra-script: " << runner.start_error() << '\n';
        return 2;
    }
    std::istream& in = argc == 2 ? static_cast<std::istream&>(file) : std::cin;
    const bool script_ok = runner.run_script(in, std::cout, std::cerr);
    if (!(std::cout << std::flush)) {
        std::cerr << "kelpra-script: cannot write to standard output: " << std::strerror(errno) << '\n';
        return 2;
    }
    if (!script_ok) return 2;
    return runner.exit_status();
}
