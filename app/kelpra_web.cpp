// kelpra in a browser page: the program of main.cpp on the web platform. The
// page (web/index.html) gives the canvas and says what happens: loading, the
// end of the program, a failure.
#include <cstdio>
#include <string>

#include "core/page_query.h"
#include "core/run_program.h"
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

// The page passes its address's query unread (index.html?full-speed); its
// words are the program's options (page_query.h). A word the program does not
// take is said on the page, which then shows why the program did not start.
int main(int argc, char** argv) {
    const CommandLine command_line = parse_page_query(argc > 1 ? argv[1] : "");
    if (!command_line.run) {
        std::fputs(command_line.out.c_str(), stdout);
        std::fputs(command_line.err.c_str(), stderr);
        std::fflush(stdout);
        std::fflush(stderr);
        platform::web_program_ended(command_line.exit_status);
        return command_line.exit_status;
    }
    static auto platform = platform::make_web_platform();  // lives as long as the page
    static SimulationState state;                          // large; one for the whole run
    running_state = &state;
    const int status = run_program(*platform, command_line.full_speed, state);
    platform::web_program_ended(status);
    return status;
}
