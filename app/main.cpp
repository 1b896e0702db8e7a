// kelpra: the program. No files: it opens its window in the 800 x 600 mode and
// runs the animation until the user leaves, in the desktop's language (or
// --lang). Options: kelpra --help.
#include <cstdio>
#include <cstdlib>

#include "core/command_line.h"
#include "core/run_program.h"
#include "core/std_output.h"
#include "language/language.h"
#include "platform/sdl_platform.h"

int main(int argc, char** argv) {
    // A closed standard output (kelpra | head -n1) must not end the program.
    ignore_broken_pipe();
    set_language(
        language_from_environment([](const char* name) -> const char* { return std::getenv(name); }));
    const CommandLine command_line = parse_command_line(argc, argv);
    set_language(command_line.language);
    if (!command_line.run) {
        // --help or --version that could not be written is not an answer.
        if (!command_line.out.empty() && !print_all(stdout, command_line.out, stderr, "kelpra")) return 1;
        std::fputs(command_line.err.c_str(), stderr);
        return command_line.exit_status;
    }
    auto platform = platform::make_sdl_platform(command_line.full_screen);
    static SimulationState state;  // large; one for the whole run
    return run_program(*platform, command_line.full_speed, state);
}
