// kelpra: the program. It opens its window in the 800 x 600 mode (with the
// scene of a FILE.kelpra argument) and runs the animation until the user
// leaves, in the desktop's language (or --lang). Options: kelpra --help.
#include <cstdio>
#include <cstdlib>

#include "core/command_line.h"
#include "core/run_program.h"
#include "core/std_output.h"
#include "files/temporary_files.h"
#include "language/language.h"
#include "platform/sdl_platform.h"
#include "state/mode_table.h"

int main(int argc, char** argv) {
    // A closed standard output (kelpra | head -n1) must not end the program.
    ignore_broken_pipe();
    // Before the window library's own handlers: a signal that ends the program
    // (its terminal closed, Ctrl-C, kill) removes a recording's hidden file first.
    files::remove_temporaries_on_signals();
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
    const ModeTableRow& normal = MODE_TABLE[NORMAL_GRAPHICS_MODE];
    auto platform = platform::make_sdl_platform(command_line.full_screen, {normal.width, normal.height});
    static SimulationState state;  // large; one for the whole run
    return run_program(*platform, command_line.full_speed, state, command_line.open_path);
}
