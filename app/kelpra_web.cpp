// kelpra in a browser page: the program of main.cpp on the web platform. The
// page (web/index.html) gives the canvas and says what happens: loading, the
// end of the program, a failure.
#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "core/command_line.h"
#include "core/init_state.h"
#include "core/main_loop.h"
#include "core/page_query.h"
#include "core/run_program.h"
#include "files/whole_file.h"
#include "harness/state_fields.h"
#include "language/language.h"
#include "platform/web_platform.h"
#include "scenes/scene.h"

namespace {

SimulationState* running_state = nullptr;

// The program's loop as the page runs it: one step a call, the wait between
// steps the page's timer; at the end the page is told.
struct PageRun {
    SimulationState* state = nullptr;
    FrameValues frame{};
};

int64_t page_step(void* user) {
    PageRun& run = *static_cast<PageRun*>(user);
    const LoopStep step = run_step(*run.state, run.frame);
    if (!step.end) return step.wake_us;
    end_program(*run.state);
    platform::web_program_ended(0);
    return -1;
}

}  // namespace

// The state as kelpra-script's dump prints it ("" before main runs): read by
// the page's tests, between passes, while the program waits for the page.
extern "C" const char* kelpra_web_dump() {
    static std::string text;
    text = running_state != nullptr ? dump_state(*running_state) : std::string();
    return text.c_str();
}

// The scene now, for the page's link (changes only, the short form) or whole.
extern "C" const char* kelpra_web_scene_text(int changes_only) {
    static std::string text;
    if (running_state == nullptr) return "";
    text = changes_only ? write_scene_changes(*running_state, scene_start_values())
                        : write_scene(*running_state, scene_start_values());
    return text.c_str();
}

// A scene file the page was given (its open button, a drop, a link): put in the
// program's own file system and opened by the main loop as a dropped file, with
// the same checks and messages. 0 when the file could not be made.
extern "C" int kelpra_web_open_scene(const char* name, const char* text) {
    std::string base = name != nullptr ? name : "scene.kelpra";
    const size_t slash = base.rfind('/');
    if (slash != std::string::npos) base.erase(0, slash + 1);
    if (base.empty() || base[0] == '.') base = "scene.kelpra";
    static int count = 0;
    const std::string folder = "/tmp/page-" + std::to_string(++count);
    if (::mkdir(folder.c_str(), 0700) != 0) return 0;
    const std::string path = folder + "/" + base;
    const std::string contents = text != nullptr ? text : "";
    std::string error;
    int error_number = 0;
    const bool ok = files::write_whole_file(
        path,
        [&contents](std::FILE* out, int& e) {
            e = 0;
            return std::fwrite(contents.data(), 1, contents.size(), out) == contents.size();
        },
        error, error_number);
    if (!ok) return 0;
    platform::web_queue_dropped_file(path);
    return 1;
}

// The page passes its address's query unread (index.html?full-speed); its
// words are the program's options (page_query.h), the page's language among
// them (lang=CODE). A word the program does not take is said on the page,
// which then shows why the program did not start.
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
    set_language(command_line.language);
    static auto platform = platform::make_web_platform();  // lives as long as the page
    static SimulationState state;                          // large; one for the whole run
    running_state = &state;
    const int status = start_program(*platform, command_line.full_speed, state);
    if (status != 0) {
        platform::web_program_ended(status);
        return status;
    }
    // main returns; the runtime stays (EXIT_RUNTIME=0) and the page runs the loop.
    static PageRun run{&state};
    platform::run_web_loop(*platform, page_step, &run);
    return 0;
}
