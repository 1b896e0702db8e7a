#include "core/command_line.h"

#include <cstdio>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "commands/key_table_docs.h"
#include "core/terminal_text.h"

namespace {

enum class Option { HELP, VERSION, FULL_SCREEN, FULL_SPEED };

struct OptionRow {
    const char* name;
    Option option;
};

constexpr OptionRow OPTIONS[] = {
    {"-h", Option::HELP},
    {"--help", Option::HELP},
    {"--version", Option::VERSION},
    {"--fullscreen", Option::FULL_SCREEN},
    {"--full-speed", Option::FULL_SPEED},
};

// Kept short: the options, then the keys that matter from the key table (the
// same as the README's); every key is in the man page and on screen.
constexpr const char* USAGE =
    "Usage: kelpra [--fullscreen] [--full-speed] [FILE.kelpra | FILE.kelpra-lesson]\n"
    "       kelpra -h | --help | --version\n"
    "\n"
    "A teaching animation: special relativity shown as waves on a string.\n"
    "\n"
    "  --fullscreen  start in full screen\n"
    "  --full-speed  draw as many frames as the machine allows (the animation\n"
    "                then runs faster on a faster machine); by default it runs\n"
    "                at 60 frames a second, slowed further by the delay (W, w)\n"
    "  -h, --help    print this text and exit\n"
    "  --version     print the version and exit\n"
    "  FILE.kelpra   open this scene (a set-up saved with Ctrl+S) at start\n"
    "  FILE.kelpra-lesson  play this lesson (] next step, [ back, SPACE stops)\n"
    "\n"
    "Keys (all of them: man kelpra; the help text under the panel, in French,\n"
    "explains them, PgUp / PgDn move it). Every box of the panel stands for one key.\n";

const OptionRow* find_option(const std::string& arg) {
    for (const OptionRow& row : OPTIONS)
        if (arg == row.name) return &row;
    return nullptr;
}

// A scene, or a lesson (LESSON_EXTENSION): the program tells them apart on opening.
bool is_scene_file_name(const std::string& arg) {
    for (const std::string_view extension : {".kelpra", ".kelpra-lesson"})
        if (arg.size() > extension.size() && std::string_view(arg).ends_with(extension)) return true;
    return false;
}

CommandLine answer(int exit_status, std::string out, std::string err) {
    CommandLine result;
    result.run = false;
    result.exit_status = exit_status;
    result.out = std::move(out);
    result.err = std::move(err);
    return result;
}

}  // namespace

CommandLine parse_command_line(int argc, const char* const* argv) {
    CommandLine result;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const OptionRow* row = find_option(arg);
        if (row == nullptr && is_scene_file_name(arg)) {
            if (!result.open_path.empty())
                return answer(2, "",
                              "kelpra: one scene at a time: '" + terminal_safe(arg) + "' is a second\n");
            result.open_path = arg;
            continue;
        }
        if (row == nullptr)
            return answer(2, "",
                          "kelpra: unknown argument '" + terminal_safe(arg) + "' (try kelpra --help)\n");
        switch (row->option) {
            case Option::HELP: return answer(0, USAGE + key_table_plain(), "");
            case Option::VERSION: return answer(0, std::string("kelpra ") + KELPRA_VERSION + "\n", "");
            case Option::FULL_SCREEN: result.full_screen = true; break;
            case Option::FULL_SPEED: result.full_speed = true; break;
        }
    }
    return result;
}
