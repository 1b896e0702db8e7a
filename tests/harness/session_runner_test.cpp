// The session-script runner: its command language, its dumps and whole
// scripted sessions checked by their final state.
#include "harness/session_runner.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "gfx/context.h"
#include "gfx/grx.h"
#include "harness/state_fields.h"
#include "language/language.h"
#include "state/key_codes.h"

namespace {

// What one call to the runner gave: its return value and everything it wrote to its output and
// error streams.
struct Outcome {
    bool ok;
    std::string out, err;
};

// Feeds the script through a string stream. The runner is the caller's, so its state carries over
// from one call to the next, while line numbers in messages start again at 1 with each call.
Outcome run_script(SessionRunner& run, const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out, err;
    const bool ok = run.run_script(in, out, err);
    return {ok, out.str(), err.str()};
}

TEST(SessionRunner, BadLinesStopWithTheirLineNumber) {
    struct Case {
        std::string script;
        const char* message;
    };
    const Case cases[] = {
        {"frames 1\njump 3\n", "line 2: unknown command 'jump'"},
        {"key NoSuchKey\n", "line 1: unknown key 'NoSuchKey'"},
        {"# comment\n\nkey a 3\n", "line 3: bad repeat count '3' (write xN)"},
        {"click 10\n", "line 1: click takes two whole numbers X Y"},
        {"frames -2\n", "line 1: frames takes a whole number"},
        {"dump no_such_field\n", "line 1: no field 'no_such_field'"},
        {"key a x2 junk\n", "line 1: key takes NAME [xN]; 'junk' is left over"},
        {"key a x100001\n", "line 1: repeat count 100001 is more than 100000"},
        {"key a x999999999\n", "line 1: repeat count 999999999 is more than 100000"},
        {"key a x9999999999\n", "line 1: bad repeat count 'x9999999999' (write xN)"},
        {"frames 1\ntext " + std::string(70000, 'a') + "\n", "line 2: longer than 65536 characters"},
        {std::string(100000, '\0'), "line 1: longer than 65536 characters"},
        // Waits have a documented maximum, in the main loop and in a prompt alike.
        {"wait 600001\n", "line 1: wait takes a whole number of milliseconds up to 600000; 600001 is more"},
        {"wait 2147483647\n",
         "line 1: wait takes a whole number of milliseconds up to 600000; 2147483647 is more"},
        {"frames 600001\n", "line 1: frames takes a whole number up to 600000; 600001 is more"},
        {"key SPACE\nframes 400\nkey ESC\nwait 9999999\n",
         "line 4: wait takes a whole number of milliseconds up to 600000; 9999999 is more"},
        // What the script says is echoed with its control characters escaped.
        {"key \x1b[31mred\n", "line 1: unknown key '\\x1B[31mred'"},
        {"jump\x07\x08\n", "line 1: unknown command 'jump\\x07\\x08'"},
        {"key a x\xff\xfe\n", "line 1: bad repeat count 'x\\xFF\\xFE' (write xN)"},
        {"dump a\\b\n", "line 1: no field 'a\\\\b'"},
    };
    for (const Case& c : cases) {
        // A new runner for each case, so that no case starts from the state a stopped script left
        // behind.
        SessionRunner run;
        ASSERT_TRUE(run.ok()) << run.start_error();
        const Outcome o = run_script(run, c.script);
        EXPECT_FALSE(o.ok) << c.script.substr(0, 40);
        // The whole error text is compared, so a second message or a missing newline fails as
        // well. Only 40 characters of the script are shown on failure, because some are tens of
        // thousands long.
        EXPECT_EQ(o.err, std::string(c.message) + "\n") << c.script.substr(0, 40);
    }
}

TEST(SessionRunner, KeyNames) {
    // Named keys and single characters go through the same lookup. The é is UTF-8 here and must
    // come back as 0x82, its code page 437 byte; a name that is not known gives -1.
    const std::pair<const char*, int> names[] = {
        {"SPACE", KEY_SPACE}, {"ESC", KEY_ESC}, {"Up", KEY_UP}, {"PgDn", KEY_PGDN}, {"F3", KEY_F3},
        {"a", 'a'},           {"&", '&'},       {";", ';'},     {"é", 0x82},        {"Nope", -1},
    };
    for (auto [name, code] : names) EXPECT_EQ(script_key_code(name), code) << name;
}

TEST(SessionRunner, DumpPrintsEveryFieldSoThatValuesReadBackExactly) {
    SessionRunner run;
    ASSERT_TRUE(run.ok()) << run.start_error();
    run.state().timing.time = 0.1 + 0.2;  // not representable in fewer than 17 digits
    run.state().profiles.profile_period[7] = 0.1 + 0.7;
    const Outcome o = run_script(run, "dump\n");
    ASSERT_TRUE(o.ok) << o.err;
    std::istringstream lines(o.out);
    // The scalars in table order, then every per-slot field as name[i]=value.
    std::vector<std::string> expected;
    for (int i = 0; i < STATE_FIELD_COUNT; ++i) expected.push_back(STATE_FIELDS[i].name);
    for (int f = 0; f < STATE_ARRAY_FIELD_COUNT; ++f)
        for (int i = 0; i < STATE_ARRAY_FIELDS[f].count; ++i)
            expected.push_back(std::string(STATE_ARRAY_FIELDS[f].name) + "[" + std::to_string(i) + "]");
    // Counts the dumped lines and is also the index of the name expected next, so order matters as
    // much as presence.
    size_t count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
        const size_t eq = line.find('=');
        ASSERT_NE(eq, std::string::npos) << line;
        // Must stop the test here, since a surplus line would otherwise index past the end of the
        // expected names.
        ASSERT_LT(count, expected.size()) << line;
        EXPECT_EQ(line.substr(0, eq), expected[count]);
        if (line.substr(0, eq) == "time") {
            // Exact equality is meant: the printed digits must give back the very same double, not
            // a close one.
            EXPECT_EQ(std::strtod(line.c_str() + eq + 1, nullptr), 0.1 + 0.2);
        }
        if (line.substr(0, eq) == "profile_period[7]") {
            EXPECT_EQ(std::strtod(line.c_str() + eq + 1, nullptr), 0.1 + 0.7);
        }
    }
    // The loop catches surplus or misplaced lines; this catches a dump that ends too early.
    EXPECT_EQ(count, expected.size());
    EXPECT_EQ(run_script(run, "dump graphics_mode\n").out, "graphics_mode=4\n");
    EXPECT_EQ(run_script(run, "dump partner_index[3]\n").out, "partner_index[3]=24\n");
    // A name without an index prints all 48 slots: 10 lines with a one-digit index of 22
    // characters each and 38 with two digits of 23, so 220 + 874 = 1094 characters. The sum holds
    // only while each value is a single digit.
    EXPECT_EQ(run_script(run, "dump built_slot_flags\n").out.size(),
              std::string("built_slot_flags[i]=0\n").size() * 10 +
                  std::string("built_slot_flags[ii]=0\n").size() * 38);
    // The same runner takes all of these in turn, so a refused line must not keep it from reading
    // the next script.
    for (const char* bad : {"dump partner_index[24]\n", "dump partner_index[-1]\n", "dump partner_index[\n",
                            "dump nothing\n", "samples 48\n", "samples x\n"})
        EXPECT_FALSE(run_script(run, bad).ok) << bad;
}

TEST(SessionRunner, ExitPromptAnsweredByTheNextLines) {
    struct Case {
        const char* answer;
        bool ends;
    };
    const Case cases[] = {
        {"key n", false}, {"key SPACE", false}, {"key q", false}, {"key y", true}, {"key Y", true}};
    for (const Case& c : cases) {
        SessionRunner run;
        ASSERT_TRUE(run.ok()) << run.start_error();
        const Outcome o =
            run_script(run, std::string("key SPACE\nframes 400\nkey ESC\n") + c.answer + "\nframes 2\n");
        EXPECT_TRUE(o.ok) << o.err;
        EXPECT_EQ(run.ended(), c.ends) << c.answer;
        EXPECT_EQ(run.exit_status(), 0) << c.answer;
        // After a no, the answer has been used up: once two more frames have run, input.key is -1
        // and does not still hold the n, SPACE or q.
        if (!c.ends) {
            EXPECT_EQ(run.state().input.key, -1) << c.answer;
        }
    }
}

// The translated prompt names its own letter for yes, which answers as y does.
TEST(SessionRunner, TheExitPromptTakesTheLanguagesYes) {
    struct Case {
        const char* language;
        const char* answer;
        bool ends;
    };
    // y is accepted in de and fr as well as en, while a letter belonging to another language is
    // not: s is no yes in de, nor j in es or fr.
    const Case cases[] = {{"de", "key j", true},  {"de", "key J", true},  {"de", "key y", true},
                          {"de", "key s", false}, {"es", "key s", true},  {"es", "key j", false},
                          {"en", "key y", true},  {"fr", "key j", false}, {"fr", "key y", true}};
    for (const Case& c : cases) {
        SessionRunner run;
        ASSERT_TRUE(run.ok()) << run.start_error();
        // The lang line comes first, so the language is already set when ESC opens the prompt.
        const Outcome o =
            run_script(run, std::string("lang ") + c.language + "\nkey SPACE\nframes 400\nkey ESC\n" +
                                c.answer + "\nframes 2\n");
        EXPECT_TRUE(o.ok) << o.err;
        EXPECT_EQ(run.ended(), c.ends) << c.language << " " << c.answer;
    }
    // The language is not part of the runner and outlives it, so it is put back to index 0 for the
    // tests that follow.
    set_language(0);
}

TEST(SessionRunner, LangRefusesACodeWithoutACatalog) {
    SessionRunner run;
    ASSERT_TRUE(run.ok()) << run.start_error();
    for (const char* line : {"lang", "lang xx"}) {
        const Outcome o = run_script(run, std::string(line) + "\n");
        EXPECT_FALSE(o.ok) << line;
        EXPECT_NE(o.err.find("en, de, es"), std::string::npos) << o.err;
    }
    // Neither refused line may have changed the language on its way to the error.
    EXPECT_EQ(language_index(), 0);
}

// Reads without newline translation, as the files are binary. A file that cannot be opened gives
// an empty string, so callers have to rule that out before comparing two files.
std::string file_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(SessionRunner, TheExitPromptCanBeShotAndDumpedWhileItWaits) {
    SessionRunner run;
    ASSERT_TRUE(run.ok()) << run.start_error();
    const std::string dir = ::testing::TempDir();
    const std::string before = dir + "kelpra_prompt_before.png", during = dir + "kelpra_prompt_during.png",
                      after = dir + "kelpra_prompt_after.png";
    // Frozen, so that only the prompt can change the picture.
    const Outcome o =
        run_script(run, "key SPACE\nframes 400\nkey p\nframes 2\nshot " + before + "\nkey ESC\nshot " +
                            during + "\ndump current_key\nwait 50\nkey n\nframes 2\nshot " + after + "\n");
    ASSERT_TRUE(o.ok) << o.err;
    // 27 is the code of ESC: the dump is answered while the prompt is open, with ESC still the
    // current key. Neither the shot, the dump nor the wait counts as an answer; the later "key n"
    // does.
    EXPECT_EQ(o.out, "current_key=27\n");
    EXPECT_FALSE(run.ended());
    const std::string a = file_bytes(before), b = file_bytes(during), c = file_bytes(after);
    // Without this, pictures that were never written would compare as equal.
    ASSERT_FALSE(a.empty());
    EXPECT_NE(b, a);  // the prompt is on the picture taken while it waits
    EXPECT_EQ(c, a);  // and gone once answered and the next frames are drawn
    for (const std::string& path : {before, during, after}) std::remove(path.c_str());
}

TEST(SessionRunner, PromptWithNothingLeftToAnswerEndsTheRun) {
    SessionRunner run;
    ASSERT_TRUE(run.ok()) << run.start_error();
    // Past the automatic show, whose scripted keys would replace ESC.
    const Outcome o = run_script(run, "key SPACE\nframes 400\nkey ESC\n");
    // The script running out while the prompt waits is no error: the run ends with success instead
    // of waiting for a key.
    EXPECT_TRUE(o.ok) << o.err;
    EXPECT_TRUE(run.ended());
}

TEST(SessionRunner, ShotWritesThePicture) {
    SessionRunner run;
    ASSERT_TRUE(run.ok()) << run.start_error();
    const std::string path = ::testing::TempDir() + "kelpra_runner_shot.png";
    // Clears away a file left by an earlier run, which could otherwise pass for the new picture.
    std::remove(path.c_str());
    const Outcome o = run_script(run, "frames 2\nshot " + path + "\n");
    ASSERT_TRUE(o.ok) << o.err;
    FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    unsigned char magic[8] = {};
    EXPECT_EQ(std::fread(magic, 1, 8, f), 8u);
    std::fclose(f);
    // A PNG file starts with an eight-byte signature whose first byte is not a letter, so P, N and
    // G stand at 1 to 3.
    EXPECT_EQ(magic[1], 'P');
    EXPECT_EQ(magic[2], 'N');
    EXPECT_EQ(magic[3], 'G');
    std::remove(path.c_str());
}

TEST(SessionRunner, RawWritesTheScreenIndicesAndThePalette) {
    SessionRunner run;
    ASSERT_TRUE(run.ok()) << run.start_error();
    const std::string path = ::testing::TempDir() + "kelpra_runner_raw.pgm";
    std::remove(path.c_str());
    // Past the start, with text and panel drawn in several colours.
    const Outcome o = run_script(run, "key SPACE\nframes 50\nraw " + path + "\n");
    ASSERT_TRUE(o.ok) << o.err;
    const std::string bytes = file_bytes(path);
    std::remove(path.c_str());
    const GrContext* screen = GrScreenContext();
    // Builds the header the file must have: the P5 mark, a comment line with 256 colours of six
    // hex digits each (255, 0, 16 gives ff0010), the size, and 255 as the highest value.
    std::string expected = "P5\n# palette ";
    char hex[8];
    for (int i = 0; i < 256; ++i) {
        std::snprintf(hex, sizeof hex, "%02x%02x%02x", gfx_palette()[i].r, gfx_palette()[i].g,
                      gfx_palette()[i].b);
        expected += hex;
    }
    expected += "\n" + std::to_string(screen->width) + " " + std::to_string(screen->height) + "\n255\n";
    // Has to stop the test on a mismatch: with a file shorter than the header, the substr below
    // would throw.
    ASSERT_EQ(bytes.substr(0, expected.size()), expected);
    // After the header comes one byte per pixel, the palette index itself. The screen is read
    // after the script has ended, with nothing drawn in between.
    EXPECT_EQ(bytes.substr(expected.size()), std::string(screen->pixels.begin(), screen->pixels.end()));

    const Outcome bad = run_script(run, "raw /no/such/folder/x.pgm\n");
    EXPECT_FALSE(bad.ok);
    EXPECT_NE(bad.err.find("line 1: kelpra: cannot write /no/such/folder/x.pgm: No such file or directory"),
              std::string::npos)
        << bad.err;
}

// Each run has its own block, so the first runner is destroyed before the second starts. The dump
// comes last and so compares every listed field after keys, a click and a wait.
TEST(SessionRunner, ReplayedSessionsGiveTheSameState) {
    const std::string script = "key SPACE\nframes 300\nkey Up x10\nclick 400 460\nwait 250\nkey k\ndump\n";
    Outcome first, second;
    {
        SessionRunner run;
        ASSERT_TRUE(run.ok()) << run.start_error();
        first = run_script(run, script);
    }
    {
        SessionRunner run;
        ASSERT_TRUE(run.ok()) << run.start_error();
        second = run_script(run, script);
    }
    ASSERT_TRUE(first.ok) << first.err;
    EXPECT_EQ(first.out, second.out);
}

}  // namespace

namespace {

// shot and raw write over an absent name or a regular file only: a device
// node, a FIFO (which a plain open would wait on for ever), a symlink or a
// folder at the name is refused and left as it was. The nodes are the test's
// own; the machine's devices are never touched.
TEST(SessionRunner, PicturesNeverReplaceWhatIsNotARegularFile) {
    // mkdtemp writes the final name over the X characters, so this must be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/kelpra-runner-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    // How to make one kind of node, and the words the refusal must use for it. make returns false
    // where the system does not allow it.
    struct Target {
        const char* name;
        bool (*make)(const std::string& path);
        const char* kind;
    };
    const Target targets[] = {
        {"fifo", [](const std::string& p) { return ::mkfifo(p.c_str(), 0644) == 0; }, "a named pipe"},
        {"link", [](const std::string& p) { return ::symlink("/dev/null", p.c_str()) == 0; },
         "a symbolic link"},
        {"folder", [](const std::string& p) { return ::mkdir(p.c_str(), 0755) == 0; }, "a folder"},
        {"null",
         [](const std::string& p) { return ::mknod(p.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0; },
         "a device"},
    };
    SessionRunner run;
    ASSERT_TRUE(run.ok()) << run.start_error();
    for (const Target& t : targets) {
        const std::string path = dir + "/" + t.name;
        if (!t.make(path)) continue;  // a device node needs root
        struct stat before {};
        // lstat looks at the link itself; stat would follow it and describe /dev/null instead.
        ASSERT_EQ(::lstat(path.c_str(), &before), 0);
        for (const char* command : {"shot", "raw"}) {
            SCOPED_TRACE(std::string(command) + " " + t.name);
            const Outcome o = run_script(run, std::string(command) + " " + path + "\n");
            EXPECT_FALSE(o.ok);
            EXPECT_EQ(o.err,
                      "line 1: kelpra: cannot write " + path + ": " + t.kind + ", not a regular file\n");
            struct stat after {};
            ASSERT_EQ(::lstat(path.c_str(), &after), 0);
            // A file renamed over the node would show as another inode, a change of type in the
            // mode, and another device in st_rdev.
            EXPECT_EQ(after.st_ino, before.st_ino);
            EXPECT_EQ(after.st_mode, before.st_mode);
            EXPECT_EQ(after.st_rdev, before.st_rdev);
        }
    }
    // A name of 250 bytes (its temporary name beside it is cut to fit).
    const std::string long_name = dir + "/" + std::string(246, 'n') + ".png";
    // 246 letters and ".png" make 250 bytes. Linux file systems commonly allow 255, so a temporary
    // name that added more than five bytes to the full name could not be created.
    EXPECT_TRUE(run_script(run, "shot " + long_name + "\n").ok);
    EXPECT_EQ(file_bytes(long_name).substr(1, 3), "PNG");
    // Removes the link itself and not what it points to, so /dev/null stays.
    std::filesystem::remove_all(dir);
}

}  // namespace
