#include "core/command_line.h"

#include <cstdio>
#include <utility>

#include "platform/cp437.h"
#include "screen/help_text.h"

namespace {

enum class Option { HELP, HELP_TEXT, VERSION, FULL_SCREEN, FULL_SPEED };

struct OptionRow {
    const char* name;
    Option option;
};

constexpr OptionRow OPTIONS[] = {
    {"-h", Option::HELP},
    {"--help", Option::HELP},
    {"--help-text", Option::HELP_TEXT},
    {"--version", Option::VERSION},
    {"--fullscreen", Option::FULL_SCREEN},
    {"--full-speed", Option::FULL_SPEED},
};

// Kept short: the keys themselves are explained on screen (PgUp / PgDn move the
// help text) and in the README; this only says where to look.
constexpr const char* USAGE =
    "Usage: kelpra [--fullscreen] [--full-speed]\n"
    "       kelpra -h | --help | --help-text | --version\n"
    "\n"
    "A teaching animation: special relativity shown as waves on a string.\n"
    "\n"
    "  --fullscreen  start in full screen\n"
    "  --full-speed  draw as many frames as the machine allows (the animation\n"
    "                then runs faster on a faster machine); by default it runs\n"
    "                at 60 frames a second, slowed further by the delay (W, w)\n"
    "  -h, --help    print this text and exit\n"
    "  --help-text   print the program's whole help text (UTF-8) and exit\n"
    "  --version     print the version and exit\n"
    "\n"
    "Keys: the program's help text (French), under the control panel, explains\n"
    "them; PgUp / PgDn move it. Every box of the panel stands for one key.\n"
    "  SPACE stops the automatic show, A starts it again; F1..F5 choose the\n"
    "  graphics mode (320 x 200 ... 1024 x 768), a second press on the lit F key\n"
    "  steps to the next show; ESC then y leaves. PrintScreen or F8 saves the\n"
    "  picture as a PNG in the pictures folder (the window title says where);\n"
    "  F9 starts recording the animation as a GIF there, F9 again stops it.\n";

const OptionRow* find_option(const std::string& arg) {
    for (const OptionRow& row : OPTIONS)
        if (arg == row.name) return &row;
    return nullptr;
}

// An argument as it may be shown on a terminal: control characters, bytes
// that are no UTF-8 and the backslash itself as \xHH (\\), so a refused
// argument can neither move the cursor nor garble the line.
std::string shown_argument(const std::string& arg) {
    std::string out;
    std::size_t pos = 0;
    while (pos < arg.size()) {
        const std::size_t start = pos;
        char32_t cp = 0;
        const bool valid = platform::decode_utf8(arg, pos, cp);
        if (valid && cp == U'\\') {
            out += "\\\\";
        } else if (valid && cp >= 0x20 && cp != 0x7F && !(cp >= 0x80 && cp < 0xA0)) {
            out.append(arg, start, pos - start);
        } else {
            for (std::size_t i = start; i < pos; ++i) {
                char hex[5];
                std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(arg[i]));
                out += hex;
            }
        }
    }
    return out;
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
        if (row == nullptr)
            return answer(2, "",
                          "kelpra: unknown argument '" + shown_argument(arg) + "' (try kelpra --help)\n");
        switch (row->option) {
            case Option::HELP: return answer(0, USAGE, "");
            case Option::HELP_TEXT: return answer(0, help_text_document(), "");
            case Option::VERSION: return answer(0, std::string("kelpra ") + KELPRA_VERSION + "\n", "");
            case Option::FULL_SCREEN: result.full_screen = true; break;
            case Option::FULL_SPEED: result.full_speed = true; break;
        }
    }
    return result;
}
