/*
 * Turns the argument vector into one CommandLine in a single pass from left to right. Each
 * argument is tried first as a language choice, then against the option table, then as a scene or
 * lesson name, and whatever is left is refused. Arguments that only set something are gathered in
 * the result and the loop goes on, while a printed answer or an error returns at once with a fresh
 * result. The language found so far is carried in that same result, so it decides the wording of
 * later messages.
 */
#include "core/command_line.h"

#include <cstdio>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "capture/terminal_text.h"
#include "commands/key_table_docs.h"
#include "language/language.h"
#include "screen/help_text.h"

namespace {

enum class Option { HELP, HELP_TEXT, VERSION, FULL_SCREEN, FULL_SPEED };

struct OptionRow {
    const char* name;
    Option option;
};

// Two spellings may share one Option, as -h and --help do. A new option needs a value in the enum,
// a row here and a case in the switch of parse_command_line.
constexpr OptionRow OPTIONS[] = {
    {"-h", Option::HELP},
    {"--help", Option::HELP},
    {"--help-text", Option::HELP_TEXT},
    {"--version", Option::VERSION},
    {"--fullscreen", Option::FULL_SCREEN},
    {"--full-speed", Option::FULL_SPEED},
};

// Kept short: the options, then the keys that matter from the key table (the
// same as the README's); every key is in the man page and on screen.
constexpr const char* USAGE =
    N_("Usage: kelpra [--fullscreen] [--full-speed] [--lang=CODE] [FILE.kelpra | FILE.kelpra-lesson]\n"
       "       kelpra -h | --help | --help-text | --version\n"
       "\n"
       "A teaching animation: special relativity shown as waves on a string.\n"
       "\n"
       "  --fullscreen  start in full screen\n"
       "  --full-speed  draw as many frames as the machine allows (the animation\n"
       "                then runs faster on a faster machine); by default it runs\n"
       "                at 60 frames a second, slowed further by the delay (W, w)\n"
       "  --lang=CODE   the language of the texts: en, de or es (by default the\n"
       "                desktop's: LANGUAGE, LC_ALL, LC_MESSAGES, LANG)\n"
       "  -h, --help    print this text and exit\n"
       "  --help-text   print the program's whole help text (UTF-8) and exit\n"
       "  --version     print the version and exit\n"
       "  FILE.kelpra   open this scene (a set-up saved with Ctrl+S) at start\n"
       "  FILE.kelpra-lesson  play this lesson (] next step, [ back, SPACE stops)\n"
       "\n"
       "Keys (all of them: man kelpra; the help text under the panel, in French,\n"
       "explains them, PgUp / PgDn move it). Every box of the panel stands for one key.\n");
constexpr const char* LANG_OPTION = "--lang=";

// Compares whole strings, so --help does not catch --help-text. The pointer leads into the
// constant table and stays valid; nullptr means no option has that name.
const OptionRow* find_option(const std::string& arg) {
    for (const OptionRow& row : OPTIONS)
        if (arg == row.name) return &row;
    return nullptr;
}

// A scene, or a lesson (LESSON_EXTENSION): the program tells them apart on opening.
bool is_scene_file_name(const std::string& arg) {
    // The name must be longer than its extension: "a.kelpra" has 8 characters against 7 and
    // passes, while a bare ".kelpra" has 7 against 7 and is refused.
    for (const std::string_view extension : {".kelpra", ".kelpra-lesson"})
        if (arg.size() > extension.size() && std::string_view(arg).ends_with(extension)) return true;
    return false;
}

// Starts from a default CommandLine, so a full-screen flag or a scene path gathered earlier is
// dropped from an answer that ends the program.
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
    // Set before the loop, so an error in the very first argument already has a language to be
    // worded in.
    result.language = language_index();
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // The "=" is part of the prefix: a plain "--lang" falls through and ends as an unknown
        // argument.
        if (arg.starts_with(LANG_OPTION)) {
            const std::string code = arg.substr(std::char_traits<char>::length(LANG_OPTION));
            const int language = find_language(code);
            if (language < 0)
                return answer(2, "",
                              fill_in(translate_in(result.language,
                                                   N_("kelpra: no language '%s': there are %s (and fr, the "
                                                      "program's own texts)\n")),
                                      {terminal_safe(code), language_codes_list()}));
            // A later --lang replaces an earlier one: after "--lang=de --lang=es" Spanish stands.
            result.language = language;
            continue;
        }
        const OptionRow* row = find_option(arg);
        if (row == nullptr && is_scene_file_name(arg)) {
            // The path itself serves as the mark that a scene was given, since an accepted name is
            // never empty. Naming the same file twice is refused too.
            if (!result.open_path.empty())
                return answer(2, "",
                              fill_in(translate_in(result.language,
                                                   N_("kelpra: one scene at a time: '%s' is a second\n")),
                                      {terminal_safe(arg)}));
            result.open_path = arg;
            continue;
        }
        if (row == nullptr)
            return answer(2, "",
                          fill_in(translate_in(result.language,
                                               N_("kelpra: unknown argument '%s' (try kelpra --help)\n")),
                                  {terminal_safe(arg)}));
        // The row is not null here, because the check above has returned for every argument
        // without one.
        switch (row->option) {
            case Option::HELP: return answer(0, translate_in(result.language, USAGE) + key_table_plain(), "");
            case Option::HELP_TEXT: return answer(0, help_text_document(result.language), "");
            case Option::VERSION: return answer(0, std::string("kelpra ") + KELPRA_VERSION + "\n", "");
            case Option::FULL_SCREEN: result.full_screen = true; break;
            case Option::FULL_SPEED: result.full_speed = true; break;
        }
    }
    return result;
}
