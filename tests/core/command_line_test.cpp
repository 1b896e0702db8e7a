// The command line: each argument list and what the program does with it.
#include "core/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/key_table_docs.h"
#include "language/language.h"
#include "screen/help_text.h"
#include "state/mode_table.h"

namespace {

// What a command line should lead to. The four RUN values are the combinations of the two
// independent flags, full screen and full speed.
enum class Outcome { RUN, RUN_FULL_SCREEN, RUN_FULL_SPEED, RUN_BOTH, HELP, HELP_TEXT, VERSION, BAD };

// One row of the table. Standard output has no field because what it should hold follows from the
// outcome.
struct Case {
    std::vector<std::string> args;  // after the program name
    Outcome outcome;
    int exit_status;
    const char* err;  // the whole standard-error line, or "" when none
};

// Arguments are taken from left to right and the first that settles the matter wins: --help before
// --nonsense gives help, while x before --help is refused. Names must match exactly, so -hh and
// --full-screen are errors. In messages, control bytes and invalid UTF-8 become \xNN, valid
// printable UTF-8 stays as it is, and a backslash is doubled so that a typed \x41 can't be
// mistaken for an escape. The bytes C2 9B are valid UTF-8 but encode a control character, so they
// are escaped as well.
const Case CASES[] = {
    {{}, Outcome::RUN, 0, ""},
    {{"--fullscreen"}, Outcome::RUN_FULL_SCREEN, 0, ""},
    {{"--fullscreen", "--fullscreen"}, Outcome::RUN_FULL_SCREEN, 0, ""},
    {{"--full-speed"}, Outcome::RUN_FULL_SPEED, 0, ""},
    {{"--full-speed", "--fullscreen"}, Outcome::RUN_BOTH, 0, ""},
    {{"--full-speed", "--bogus"},
     Outcome::BAD,
     2,
     "kelpra: unknown argument '--bogus' (try kelpra --help)\n"},
    {{"--help"}, Outcome::HELP, 0, ""},
    {{"--version"}, Outcome::VERSION, 0, ""},
    {{"--help-text"}, Outcome::HELP_TEXT, 0, ""},
    {{"--fullscreen", "--help-text", "--nonsense"}, Outcome::HELP_TEXT, 0, ""},
    {{"--help-text", "--help"}, Outcome::HELP_TEXT, 0, ""},
    {{"--fullscreen", "--help"}, Outcome::HELP, 0, ""},
    {{"--version", "--help"}, Outcome::VERSION, 0, ""},
    {{"--help", "--nonsense"}, Outcome::HELP, 0, ""},
    {{"--nonsense"}, Outcome::BAD, 2, "kelpra: unknown argument '--nonsense' (try kelpra --help)\n"},
    {{"-h"}, Outcome::HELP, 0, ""},
    {{"--fullscreen", "-h", "--nonsense"}, Outcome::HELP, 0, ""},
    {{"-help"}, Outcome::BAD, 2, "kelpra: unknown argument '-help' (try kelpra --help)\n"},
    {{"-hh"}, Outcome::BAD, 2, "kelpra: unknown argument '-hh' (try kelpra --help)\n"},
    {{""}, Outcome::BAD, 2, "kelpra: unknown argument '' (try kelpra --help)\n"},
    {{"--full-screen"}, Outcome::BAD, 2, "kelpra: unknown argument '--full-screen' (try kelpra --help)\n"},
    {{"--fullscreen", "x", "--help"}, Outcome::BAD, 2, "kelpra: unknown argument 'x' (try kelpra --help)\n"},
    // What a refused argument may carry reaches the terminal escaped, never raw.
    {{"\x1b[2J\x07\n"},
     Outcome::BAD,
     2,
     "kelpra: unknown argument '\\x1B[2J\\x07\\x0A' (try kelpra --help)\n"},
    {{"caf\xe9\xff"}, Outcome::BAD, 2, "kelpra: unknown argument 'caf\\xE9\\xFF' (try kelpra --help)\n"},
    {{"caf\xc3\xa9 \xe2\x80\x94"},
     Outcome::BAD,
     2,
     "kelpra: unknown argument 'caf\xc3\xa9 \xe2\x80\x94' (try kelpra --help)\n"},
    {{"\xc2\x9b"
      "1m\x7f"},
     Outcome::BAD,
     2,
     "kelpra: unknown argument '\\xC2\\x9B1m\\x7F' (try kelpra --help)\n"},
    {{"a\\x41"}, Outcome::BAD, 2, "kelpra: unknown argument 'a\\\\x41' (try kelpra --help)\n"},
};

// Builds an argument array like the one main() receives. The pointers borrow from args and are
// valid only while those strings live.
CommandLine parse(const std::vector<std::string>& args) {
    std::vector<const char*> argv{"kelpra"};
    for (const std::string& a : args) argv.push_back(a.c_str());
    argv.push_back(nullptr);  // as main() gets it
    // The closing null pointer is in the array but is not an argument, so it is left out of the
    // count.
    return parse_command_line(static_cast<int>(argv.size()) - 1, argv.data());
}

std::string describe(const Case& c) {
    std::string text = "kelpra";
    // The quotes keep an empty argument visible in a failure message: it appears as '' and not as
    // nothing.
    for (const std::string& a : c.args) text += " '" + a + "'";
    return text;
}

TEST(CommandLine, EachArgumentListGivesItsActionAndExitStatus) {
    for (const Case& c : CASES) {
        SCOPED_TRACE(describe(c));
        const CommandLine cl = parse(c.args);
        EXPECT_EQ(cl.exit_status, c.exit_status);
        EXPECT_EQ(cl.err, c.err);
        // Only the outcomes that run look at the two flags, and they must leave standard output
        // empty. The others must not start the program.
        switch (c.outcome) {
            case Outcome::RUN:
            case Outcome::RUN_FULL_SCREEN:
            case Outcome::RUN_FULL_SPEED:
            case Outcome::RUN_BOTH:
                EXPECT_TRUE(cl.run);
                // Each flag is compared in both directions, so a flag that is set without having
                // been asked for fails as well as one that is lost.
                EXPECT_EQ(cl.full_screen,
                          c.outcome == Outcome::RUN_FULL_SCREEN || c.outcome == Outcome::RUN_BOTH);
                EXPECT_EQ(cl.full_speed,
                          c.outcome == Outcome::RUN_FULL_SPEED || c.outcome == Outcome::RUN_BOTH);
                EXPECT_EQ(cl.out, "");
                break;
            case Outcome::HELP:
                EXPECT_FALSE(cl.run);
                // Searching backwards from position 0 can match only at the very start, so this is
                // a test for a prefix that does not scan the whole text.
                EXPECT_EQ(cl.out.rfind("Usage: kelpra", 0), 0u) << cl.out;
                break;
            case Outcome::HELP_TEXT:
                EXPECT_FALSE(cl.run);
                EXPECT_EQ(cl.out.rfind(HELP_LINES[0], 0), 0u) << cl.out;
                break;
            case Outcome::VERSION:
                EXPECT_FALSE(cl.run);
                EXPECT_EQ(cl.out, "kelpra 7.2.4b\n");
                break;
            case Outcome::BAD:
                EXPECT_FALSE(cl.run);
                // A refusal belongs on standard error alone, so that a redirected output stays
                // empty.
                EXPECT_EQ(cl.out, "");
                break;
        }
    }
}

TEST(CommandLine, HelpNamesEveryOptionAndWhereTheKeysAreExplained) {
    const std::string help = parse({"--help"}).out;
    // The comma in "-h," is needed: a bare -h would be found inside --help even if the short
    // option were not listed.
    for (const char* word :
         {"--fullscreen", "--full-speed", "-h,", "--help", "--help-text", "--version", "help text", "PgUp",
          "F1, F2, F3, F4, F5", "ESC", "PrintScreen, F8", "F9", "man kelpra"})
        EXPECT_NE(help.find(word), std::string::npos) << word;
    // The keys are the key table's essential ones, as the README lists them.
    EXPECT_NE(help.find(key_table_plain()), std::string::npos);
    EXPECT_EQ(help.back(), '\n');
}

// A region and encoding after the code are ignored, so es_ES.UTF-8 means es, and the last of
// several --lang options wins. The chosen language also applies to help and error texts.
TEST(CommandLine, LangChoosesALanguageAndRefusesUnknownCodes) {
    struct LangCase {
        std::vector<std::string> args;
        int exit_status;
        const char* language;   // the code chosen, when the program runs
        const char* out_start;  // the start of standard output ("" for none)
        const char* err;
    };
    // French is the language of the program's own texts and has the empty code, so "en" followed
    // by "fr" expects "". An empty --lang= is accepted, but --lang without the equals sign is an
    // unknown argument.
    const LangCase cases[] = {
        {{"--lang=de"}, 0, "de", "", ""},
        {{"--lang=es_ES.UTF-8", "--fullscreen"}, 0, "es", "", ""},
        {{"--lang=en", "--lang=fr"}, 0, "", "", ""},
        {{"--lang=de", "--help"}, 0, "de", "Aufruf: kelpra", ""},
        {{"--lang=es", "--bogus"},
         2,
         "es",
         "",
         "kelpra: argumento desconocido '--bogus' (pruebe kelpra --help)\n"},
        {{"--lang=xx"},
         2,
         "",
         "",
         "kelpra: no language 'xx': there are en, de, es (and fr, the program's own texts)\n"},
        {{"--lang="}, 0, "", "", ""},
        {{"--lang"}, 2, "", "", "kelpra: unknown argument '--lang' (try kelpra --help)\n"},
    };
    for (const LangCase& c : cases) {
        SCOPED_TRACE(c.args[0]);
        const CommandLine cl = parse(c.args);
        EXPECT_EQ(cl.exit_status, c.exit_status);
        EXPECT_EQ(cl.err, c.err);
        EXPECT_EQ(cl.out.rfind(c.out_start, 0), 0u) << cl.out;
        // The language code is compared only in rows that run. For --help and --bogus the choice
        // shows in the wording of the output or the error instead.
        if (cl.run) {
            EXPECT_STREQ(language_code(cl.language), c.language);
        }
    }
}

// The text a reader gets beside the window is the one on screen: every line, in
// order, as UTF-8 (the accents and the PC font's arrows as themselves), one per line.
TEST(CommandLine, HelpTextIsEveryHelpLineInOrder) {
    const std::string text = parse({"--help-text"}).out;
    std::size_t at = 0;
    for (int k = 0; k < HELP_LINE_COUNT; ++k) {
        const std::string line = std::string(HELP_LINES[k]) + "\n";
        // Stops at the first line that differs, because every later offset would be wrong too. The
        // position moves on only after a match, so it can't pass the end of the text, where
        // compare would throw.
        ASSERT_EQ(text.compare(at, line.size(), line), 0) << "line " << k;
        at += line.size();
    }
    // Having matched every line, the position must be at the end; otherwise extra text follows the
    // last help line.
    EXPECT_EQ(at, text.size());
    EXPECT_NE(text.find("relativité"), std::string::npos);
    // In the language asked for, as the screen shows it then.
    const std::string german = parse({"--lang=de", "--help-text"}).out;
    const std::string first = std::string(translate_in(find_language("de"), HELP_LINES[0])) + "\n";
    // Makes sure that the first line really has a translation. If it had none, the next check
    // would also pass for output left in French.
    EXPECT_NE(first, std::string(HELP_LINES[0]) + "\n");
    EXPECT_EQ(german.compare(0, first.size(), first), 0) << german.substr(0, 80);
    EXPECT_NE(text.find("\xe2\x96\xb2,\xe2\x96\xbc :"), std::string::npos);  // ▲,▼
}

TEST(CommandLine, VersionIsTheOneTheWindowTitlesCarry) {
    // The version is looked for with a space on either side, so a longer or shorter number that
    // merely contains the same characters does not count.
    for (const ModeTableRow& row : MODE_TABLE)
        EXPECT_NE(std::string(row.title).find(std::string(" ") + KELPRA_VERSION + " "), std::string::npos)
            << row.title;
}

}  // namespace

// An argument ending in .kelpra is taken as the scene to open, may stand beside options, and keeps
// its folder in open_path.
TEST(CommandLine, OneSceneFileIsOpenedAtStart) {
    const CommandLine one = parse({"--fullscreen", "lessons/twins.kelpra"});
    EXPECT_TRUE(one.run);
    EXPECT_TRUE(one.full_screen);
    EXPECT_EQ(one.open_path, "lessons/twins.kelpra");
    // A second scene is refused instead of replacing the first, and the message names the second
    // one, b.kelpra.
    const CommandLine two = parse({"a.kelpra", "b.kelpra"});
    EXPECT_FALSE(two.run);
    EXPECT_EQ(two.exit_status, 2);
    EXPECT_EQ(two.err, "kelpra: one scene at a time: 'b.kelpra' is a second\n");
    // Only the extension makes a scene: the name alone is no file.
    EXPECT_FALSE(parse({".kelpra"}).run);
    // The extension must come at the very end: here .kelpra is followed by .txt, so the argument
    // is no scene and the program does not run.
    EXPECT_FALSE(parse({"twins.kelpra.txt"}).run);
}
