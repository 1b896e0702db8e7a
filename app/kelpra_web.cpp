// kelpra in a browser page: the program of main.cpp on the web platform. The
// page (web/index.html) gives the canvas and says what happens: loading, the
// end of the program, a failure.
#include <cstdio>
#include <string>

#include "core/command_line.h"
#include "core/init_state.h"
#include "core/main_loop.h"
#include "gfx/grx.h"
#include "platform/web_platform.h"
#include "screen/graphics_mode.h"
#include "state/mode_table.h"
#include "tools/state_fields.h"

namespace {

SimulationState* running_state = nullptr;

int run(bool full_speed) {
    static auto platform = platform::make_web_platform();  // lives as long as the page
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
    state.full_speed = full_speed ? 1 : 0;
    running_state = &state;
    if (!start_up(state)) {
        std::fprintf(stderr, "kelpra: %s\n", gfx_last_error());
        return 1;
    }
    const int status = run_main_loop(state);
    release_screen(state);
    return status;
}

}  // namespace

// The state as kelpra-script's dump prints it ("" before the start): read by
// the page's tests, between passes, while the program waits for the page.
extern "C" const char* kelpra_web_dump() {
    static std::string text;
    text = running_state != nullptr ? dump_state(*running_state) : std::string();
    return text.c_str();
}

// The page passes --full-speed when its address asks for it (index.html?full-speed).
int main(int argc, char** argv) {
    const CommandLine command_line = parse_command_line(argc, argv);
    const int status = run(command_line.run && command_line.full_speed);
    platform::web_program_ended(status);
    return status;
}
