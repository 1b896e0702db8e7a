// kelpra in a browser page: the program of main.cpp on the web platform. The
// page (web/index.html) gives the canvas and says what happens: loading, the
// end of the program, a failure.
#include <string>

#include "core/command_line.h"
#include "core/run_program.h"
#include "language/language.h"
#include "platform/web_platform.h"
#include "tools/state_fields.h"

namespace {

SimulationState* running_state = nullptr;

}  // namespace

// The state as kelpra-script's dump prints it ("" before main runs): read by
// the page's tests, between passes, while the program waits for the page.
extern "C" const char* kelpra_web_dump() {
    static std::string text;
    text = running_state != nullptr ? dump_state(*running_state) : std::string();
    return text.c_str();
}

// The page passes --full-speed when its address asks for it (index.html?full-speed),
// and the page's language as --lang=CODE.
int main(int argc, char** argv) {
    const CommandLine command_line = parse_command_line(argc, argv);
    set_language(command_line.language);
    static auto platform = platform::make_web_platform();  // lives as long as the page
    static SimulationState state;                          // large; one for the whole run
    running_state = &state;
    const int status = run_program(*platform, command_line.run && command_line.full_speed, state);
    platform::web_program_ended(status);
    return status;
}
