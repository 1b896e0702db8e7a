// kelpra: the program. No files: it opens its window in the 800 x 600 mode and
// runs the animation until the user leaves. Options: kelpra --help.
#include <cstdio>

#include "core/command_line.h"
#include "core/init_state.h"
#include "core/main_loop.h"
#include "core/std_output.h"
#include "gfx/grx.h"
#include "platform/sdl_platform.h"
#include "screen/graphics_mode.h"
#include "state/mode_table.h"

int main(int argc, char** argv) {
    // A closed standard output (kelpra | head -n1) must not end the program.
    ignore_broken_pipe();
    const CommandLine command_line = parse_command_line(argc, argv);
    if (!command_line.run) {
        // --help or --version that could not be written is not an answer.
        if (!command_line.out.empty() && !print_all(stdout, command_line.out, stderr, "kelpra")) return 1;
        std::fputs(command_line.err.c_str(), stderr);
        return command_line.exit_status;
    }
    auto platform = platform::make_sdl_platform(command_line.full_screen);
    if (!platform->set_window(800, 600, INITIAL_WINDOW_TITLE)) {
        std::fprintf(stderr, "%s\n", platform->error().c_str());
        return 1;
    }
    gfx_set_platform(platform.get());
    if (!gfx_load_fonts()) {
        std::fprintf(stderr, "%s\n", gfx_last_error());
        return 1;
    }
    static SimulationState state;  // large; one for the whole run
    init_simulation_state(state);
    state.full_speed = command_line.full_speed ? 1 : 0;
    if (!start_up(state)) {
        std::fprintf(stderr, "kelpra: %s\n", gfx_last_error());
        return 1;
    }
    const int status = run_main_loop(state);
    release_screen(state);
    return status;
}
