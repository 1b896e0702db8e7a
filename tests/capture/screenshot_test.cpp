// Screenshots: the folder table, the names, a folder that cannot be written,
// the title's notice, and PrintScreen through the real main loop on the
// headless platform.
#include "capture/screenshot.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "../files/temp_folder.h"
#include "core/std_output.h"
#include "gfx/grx.h"
#include "harness/session_runner.h"
#include "harness/state_fields.h"
#include "platform/platform.h"
#include "scoped_env.h"

namespace fs = std::filesystem;

namespace {

// Makes the parent folders first, because an ofstream creates a file but not the folders above it.
// An existing file is replaced. The stream is a temporary, so it is flushed and closed by the end
// of the statement and code called next reads the full text.
void write_file(const std::string& path, const std::string& text) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path) << text;
}

// Takes the year and month as people write them. std::tm counts years from 1900 and months from 0,
// so 2026, 1 is stored as 126, 0. Fields not set here stay zero.
std::tm local_time(int year, int mon, int day, int hour, int min, int sec) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = mon - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = min;
    t.tm_sec = sec;
    return t;
}

// Returns bare file names without the folder, in whatever order the directory yields them, so
// callers rely on the count or on a single entry. A missing folder throws, since the iterator is
// built without an error_code.
std::vector<std::string> pngs_in(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".png") names.push_back(entry.path().filename().string());
    return names;
}

// Rewinds first because the code under test leaves the position at the end of what it wrote. The
// stream must therefore be seekable and open for reading too, as one from tmpfile is. The
// character is held in an int so that a 0xFF byte is not taken for EOF.
std::string read_all(std::FILE* f) {
    std::rewind(f);
    std::string text;
    for (int c = std::fgetc(f); c != EOF; c = std::fgetc(f)) text += static_cast<char>(c);
    return text;
}

TEST(Screenshot, FileNames) {
    struct Case {
        std::tm local;
        int copy;
        const char* name;
    };
    // Copy 1 carries no suffix; from 2 on the number is appended unpadded, giving "-2" and "-13".
    // Single-digit date and time parts are padded to two digits, so 3:04:05 becomes 030405.
    const Case cases[] = {
        {local_time(2026, 1, 2, 3, 4, 5), 1, "kelpra-20260102-030405.png"},
        {local_time(1999, 12, 31, 23, 59, 59), 1, "kelpra-19991231-235959.png"},
        {local_time(2026, 1, 2, 3, 4, 5), 2, "kelpra-20260102-030405-2.png"},
        {local_time(2026, 1, 2, 3, 4, 5), 13, "kelpra-20260102-030405-13.png"},
    };
    for (const Case& c : cases) EXPECT_EQ(screenshot_file_name(c.local, c.copy), c.name) << c.name;
}

TEST(Screenshot, ReservingNeverReusesAName) {
    TempFolder tmp;
    ASSERT_FALSE(tmp.path().empty());
    const std::tm t = local_time(2026, 6, 7, 8, 9, 10);
    // Occupies the plain name for this second, so the first reservation has to move on to copy 2.
    write_file(tmp.path() + "/kelpra-20260607-080910.png", "someone else's");
    const char* expected[] = {"kelpra-20260607-080910-2.png", "kelpra-20260607-080910-3.png"};
    // Each ReservedFile is gone before the next call, and nothing was written through it. The
    // second call can only arrive at "-3" if the empty file of the first still holds "-2".
    for (const char* name : expected) {
        const ReservedFile f = reserve_screenshot_file(tmp.path(), t);
        EXPECT_EQ(f.path, tmp.path() + "/" + name) << f.error;
    }
    // The file that was there first must be neither truncated nor overwritten by the reservations
    // that met its name.
    std::ifstream first(tmp.path() + "/kelpra-20260607-080910.png");
    std::string kept;
    std::getline(first, kept);
    EXPECT_EQ(kept, "someone else's");
}

TEST(Screenshot, UserDirsLines) {
    struct Case {
        const char* what;
        const char* text;
        const char* home;
        const char* dir;
    };
    // An empty dir means the text yields no usable folder. With home "/h", "$HOME/Bilder" becomes
    // "/h/Bilder", while "$HOMEX/a" gives nothing because the name does not end after $HOME. A
    // rejected value is not repaired: a relative, unquoted or unclosed one counts as absent.
    const Case cases[] = {
        {"$HOME expanded", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/h", "/h/Bilder"},
        {"absolute", "XDG_PICTURES_DIR=\"/srv/pics\"", "/h", "/srv/pics"},
        {"among others and comments",
         "# XDG_PICTURES_DIR=\"/no\"\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/P\"\n"
         "XDG_MUSIC_DIR=\"$HOME/M\"\n",
         "/h", "/h/P"},
        {"last line wins", "XDG_PICTURES_DIR=\"/a\"\nXDG_PICTURES_DIR=\"/b\"\n", "/h", "/b"},
        {"quoted quote", "XDG_PICTURES_DIR=\"/a \\\"b\\\"\"", "/h", "/a \"b\""},
        {"relative ignored", "XDG_PICTURES_DIR=\"Pictures\"", "/h", ""},
        {"unquoted ignored", "XDG_PICTURES_DIR=/a", "/h", ""},
        {"unclosed ignored", "XDG_PICTURES_DIR=\"/a", "/h", ""},
        {"other variable only", "$HOME\nXDG_PICTURES_DIRS=\"/a\"\n", "/h", ""},
        {"$HOMEX is not $HOME", "XDG_PICTURES_DIR=\"$HOMEX/a\"", "/h", ""},
        {"$HOME without a home", "XDG_PICTURES_DIR=\"$HOME/P\"", "", ""},
        {"no key", "", "/h", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(pictures_dir_from_user_dirs(c.text, c.home), c.dir) << c.what;
}

TEST(Screenshot, FolderChoice) {
    TempFolder tmp;
    ASSERT_FALSE(tmp.path().empty());
    const std::string home = tmp.path() + "/home";
    const std::string config = tmp.path() + "/config";
    struct Case {
        const char* what;
        std::string user_dirs_folder;  // where user-dirs.dirs is written; "" for none
        const char* user_dirs;
        // Whether a Pictures folder is made under home for this row; the fallback to it depends on
        // its existence.
        bool pictures_exists;
        std::string xdg_config_home;
        std::string expected;
    };
    // The order under test is the user-dirs value, then an existing ~/Pictures, then home itself.
    // In the first row ~/Pictures exists and still loses to $HOME/Shots, which is never created
    // here: a configured folder is chosen without having to exist. The relative "config" is
    // skipped, so that row's file is found under ~/.config.
    const Case cases[] = {
        {"XDG_CONFIG_HOME file, $HOME", config, "XDG_PICTURES_DIR=\"$HOME/Shots\"\n", true, config,
         home + "/Shots"},
        {"~/.config file, absolute", home + "/.config", "XDG_PICTURES_DIR=\"/srv/shots\"\n", true, "",
         "/srv/shots"},
        {"relative XDG_CONFIG_HOME ignored", home + "/.config", "XDG_PICTURES_DIR=\"/srv/s\"\n", false,
         "config", "/srv/s"},
        {"no file, ~/Pictures", "", "", true, config, home + "/Pictures"},
        {"no key, ~/Pictures", config, "XDG_MUSIC_DIR=\"$HOME/M\"\n", true, config, home + "/Pictures"},
        {"no file, no ~/Pictures: the home folder", "", "", false, config, home},
        {"relative value, no ~/Pictures: the home folder", config, "XDG_PICTURES_DIR=\"Pictures\"\n", false,
         config, home},
        {"unquoted value, no ~/Pictures: the home folder", config, "XDG_PICTURES_DIR=$HOME/P\n", false,
         config, home},
    };
    for (const Case& c : cases) {
        std::error_code ignored;
        // Each row starts without the files of the one before. Otherwise the "no file" rows would
        // find the user-dirs.dirs that an earlier row wrote into config. The error_code overload
        // reports through its argument instead of throwing.
        fs::remove_all(home, ignored);
        fs::remove_all(config, ignored);
        fs::create_directories(home);
        if (!c.user_dirs_folder.empty()) write_file(c.user_dirs_folder + "/user-dirs.dirs", c.user_dirs);
        if (c.pictures_exists) fs::create_directories(home + "/Pictures");
        // The braces hold the home folder first and the XDG_CONFIG_HOME value second; an empty
        // second entry stands for the variable not being set.
        EXPECT_EQ(choose_screenshot_folder({home, c.xdg_config_home}), c.expected) << c.what;
    }
    // Never the current folder: a home that is not absolute is no home.
    EXPECT_EQ(choose_screenshot_folder({"", ""}), "") << "no home at all";
    EXPECT_EQ(choose_screenshot_folder({"home", ""}), "") << "a relative home";
    // config still holds the file of the last row, so a user-dirs file is really there to be
    // found. Its presence must not make up for the lack of a home.
    EXPECT_EQ(choose_screenshot_folder({"", config}), "") << "a user-dirs file but no home";
}

// What can sit at the user-dirs name: each is passed over at once, with a line
// naming the file and the fault, and the picture goes to ~/Pictures. Before,
// /dev/zero grew the process without bound and a FIFO hung the save.
TEST(Screenshot, HostileUserDirsFiles) {
    TempFolder tmp;
    ASSERT_FALSE(tmp.path().empty());
    const std::string home = tmp.path() + "/home";
    const std::string config = tmp.path() + "/config";
    const std::string user_dirs = config + "/user-dirs.dirs";
    // A well-formed line that names a different folder. In the oversized case it stands at the
    // very start, so reading just the first part of the file would choose "elsewhere" and fail the
    // row instead of passing unnoticed.
    const std::string good = "XDG_PICTURES_DIR=\"" + tmp.path() + "/elsewhere\"\n";
    struct Case {
        const char* what;
        // Puts the object at the user_dirs name; it runs after config has been made afresh. A
        // failed ASSERT inside such a lambda leaves the lambda alone, and the loop body goes on to
        // its own checks.
        std::function<void()> make;
        const char* warning;  // after "kelpra: user-dirs file ignored: <path>: "; nullptr: none
    };
    // The dangling link is the one row without a warning: its target does not exist, so it counts
    // as having no user-dirs file, which is an ordinary state. The oversized file exceeds the
    // limit by the length of the good line.
    const Case cases[] = {
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(user_dirs.c_str(), 0600), 0); },
         "a named pipe, not a regular file"},
        {"a symlink to /dev/zero", [&] { fs::create_symlink("/dev/zero", user_dirs); },
         "a device, not a regular file"},
        {"a folder", [&] { fs::create_directory(user_dirs); }, "a folder, not a regular file"},
        {"far too large", [&] { write_file(user_dirs, good + std::string(USER_DIRS_MAX_BYTES, '#')); },
         "larger than 65536 bytes"},
        {"a dangling symlink (as missing)", [&] { fs::create_symlink(tmp.path() + "/none", user_dirs); },
         nullptr},
    };
    for (const Case& c : cases) {
        std::error_code ignored;
        // Removes a symlink itself and not what it points to, so the link to /dev/zero can be
        // cleared like the other objects. config is then recreated, because mkfifo and the symlink
        // calls make the last path component but no parent folder.
        fs::remove_all(config, ignored);
        fs::create_directories(config);
        fs::create_directories(home + "/Pictures");
        c.make();
        std::string warning;
        EXPECT_EQ(choose_screenshot_folder({home, config}, &warning), home + "/Pictures") << c.what;
        // A null warning in the table means the string must stay empty; otherwise the whole line
        // is compared, including the full path of the file.
        EXPECT_EQ(warning, c.warning ? "kelpra: user-dirs file ignored: " + user_dirs + ": " + c.warning : "")
            << c.what;
    }
}

TEST(Screenshot, NowhereToSaveWritesNothingAndSaysSoInOneLine) {
    TempFolder tmp;
    ASSERT_FALSE(tmp.path().empty());
    const fs::path before = fs::current_path();
    // The current folder belongs to the whole process. Moving it into the empty temporary folder
    // makes a stray relative write visible to the is_empty check below.
    fs::current_path(tmp.path());  // where the file went before
    GrContext* ctx = GrCreateContext(4, 3);
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    const ScreenshotResult result = save_screenshot(ctx, {"", ""}, local_time(2026, 1, 1, 0, 0, 0), out, err);
    // Put back before the checks, and before tmp goes out of scope, so that neither this process
    // nor later tests stay in the temporary folder.
    fs::current_path(before);
    EXPECT_FALSE(result.saved);
    EXPECT_TRUE(fs::is_empty(tmp.path())) << "nothing in the current folder";
    EXPECT_EQ(read_all(err), "kelpra: screenshot not saved: no pictures folder and no home folder\n");
    EXPECT_EQ(read_all(out), "");
    // The same result feeds two texts: the English line on err and the French notice for the
    // window title.
    EXPECT_EQ(screenshot_notice(result, ""), "image non enregistrée : aucun dossier pour les images");
    std::fclose(out);
    std::fclose(err);
    GrDestroyContext(ctx);
}

// The race of the issue: between the exclusive creation and the write, the new
// file is moved away and a symlink to another file put at its name. The picture
// must go into the file that was created, and the other file stay as it was.
TEST(Screenshot, PictureGoesIntoTheFileCreatedNotThroughASymlinkPutAtItsName) {
    TempFolder tmp;
    ASSERT_FALSE(tmp.path().empty());
    write_file(tmp.path() + "/victim", "precious");
    GrContext* ctx = GrCreateContext(4, 3);
    ReservedFile reserved = reserve_screenshot_file(tmp.path(), local_time(2026, 1, 1, 0, 0, 0));
    ASSERT_FALSE(reserved.path.empty()) << reserved.error;
    // A rename does not disturb an open descriptor: the one in reserved still refers to the file
    // now called "created", while reserved.path leads through the symlink to "victim". Opening the
    // path again for writing would hit the wrong file.
    fs::rename(reserved.path, tmp.path() + "/created");
    fs::create_symlink(tmp.path() + "/victim", reserved.path);
    std::string error;
    int error_number = 0;
    ASSERT_TRUE(write_reserved_screenshot(ctx, reserved, error, error_number)) << error;
    std::ifstream victim(tmp.path() + "/victim");
    std::string kept;
    std::getline(victim, kept);
    EXPECT_EQ(kept, "precious");
    std::ifstream created(tmp.path() + "/created", std::ios::binary);
    char magic[8] = {};
    created.read(magic, 8);
    // These eight bytes are the PNG signature. Finding them in "created" shows that the picture
    // followed the descriptor and not the name.
    EXPECT_EQ(std::string(magic, 8), "\x89PNG\r\n\x1a\n");
    GrDestroyContext(ctx);
}

// A full disk under the reserved file (its descriptor turned into /dev/full):
// nothing stays at the name and the reason reaches the message and the notice.
TEST(Screenshot, FullDiskLeavesNoFileAndSaysWhy) {
    TempFolder tmp;
    ASSERT_FALSE(tmp.path().empty());
    // On Linux each write to /dev/full fails with ENOSPC, which gives the full-disk error without
    // filling a disk. Systems without the device skip the test.
    const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    if (full < 0) GTEST_SKIP() << "no /dev/full";
    GrContext* ctx = GrCreateContext(320, 200);
    ReservedFile reserved = reserve_screenshot_file(tmp.path(), local_time(2026, 1, 1, 0, 0, 0));
    ASSERT_FALSE(reserved.path.empty()) << reserved.error;
    // dup2 closes the reserved file's descriptor and puts /dev/full at the same number. reserved
    // goes on owning that number, so the local descriptor can be closed, while reserved.path still
    // names the empty regular file in tmp that the failed write has to remove.
    ASSERT_GE(::dup2(full, reserved.file.fd.get()), 0);
    ::close(full);
    std::string error;
    int error_number = 0;
    EXPECT_FALSE(write_reserved_screenshot(ctx, reserved, error, error_number));
    EXPECT_EQ(error_number, ENOSPC);
    EXPECT_EQ(error, "cannot write " + reserved.path + ": No space left on device");
    // The error number is carried apart from the English text so that the title can have its own
    // short wording.
    EXPECT_EQ(short_save_failure(error_number), "disque plein");
    EXPECT_TRUE(fs::is_empty(tmp.path())) << "the empty file made for the picture is gone";
    GrDestroyContext(ctx);
}

// kelpra | head -n1, then two screenshots: the second path meets a closed pipe.
// The process must live on (SIGPIPE ignored as main does) and say so on err.
TEST(Screenshot, ClosedStandardOutputIsAMessageNotTheEnd) {
    // The block runs in a child process, so the changed SIGPIPE handling does not reach the other
    // tests. Exit code 3 means no pipe could be made and 4 that an expectation failed. Both saves
    // must report success although their path could not be printed, and as they share one time
    // they must leave two separate PNG files.
    EXPECT_EXIT(
        {
            ignore_broken_pipe();
            TempFolder tmp;
            fs::create_directories(tmp.path() + "/Pictures");
            int ends[2];
            if (::pipe(ends) != 0) std::_Exit(3);
            ::close(ends[0]);
            std::FILE* out = ::fdopen(ends[1], "w");
            std::FILE* err = std::tmpfile();
            GrContext* ctx = GrCreateContext(4, 3);
            const std::tm t = local_time(2026, 1, 1, 0, 0, 0);
            const bool saved = save_screenshot(ctx, {tmp.path(), tmp.path()}, t, out, err).saved &&
                               save_screenshot(ctx, {tmp.path(), tmp.path()}, t, out, err).saved;
            const std::string said = read_all(err);
            const bool told = said.find("could not be printed: Broken pipe") != std::string::npos;
            std::_Exit(saved && told && pngs_in(tmp.path() + "/Pictures").size() == 2 ? 0 : 4);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(Screenshot, FolderThatCannotBeWrittenFailsWithOneLine) {
    TempFolder tmp;
    ASSERT_FALSE(tmp.path().empty());
    // A file where the folder should be: refused even to root, unlike permission bits.
    write_file(tmp.path() + "/not-a-folder", "x");
    // tmp serves as both home and config folder, so the file lies directly in it. Its value is an
    // absolute path, hence it is chosen as the folder, and the failure comes when the picture is
    // to be saved there.
    write_file(tmp.path() + "/user-dirs.dirs", "XDG_PICTURES_DIR=\"" + tmp.path() + "/not-a-folder\"\n");
    GrContext* ctx = GrCreateContext(4, 3);
    ASSERT_NE(ctx, nullptr);
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    ASSERT_TRUE(out && err);
    const ScreenshotResult result =
        save_screenshot(ctx, {tmp.path(), tmp.path()}, local_time(2026, 1, 1, 0, 0, 0), out, err);
    EXPECT_FALSE(result.saved);
    // A failed save still reports the folder it tried, since the notice names it.
    EXPECT_EQ(result.folder, tmp.path() + "/not-a-folder");
    EXPECT_EQ(result.reason, "ce n'est pas un dossier");
    EXPECT_EQ(read_all(out), "");
    const std::string message = read_all(err);
    // Exactly one newline: the failure is told in a single line, without a second message from a
    // lower layer.
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    EXPECT_NE(message.find("not-a-folder"), std::string::npos) << message;
    std::fclose(out);
    std::fclose(err);
    GrDestroyContext(ctx);
}

TEST(Screenshot, WritesThePictureAndPrintsItsPath) {
    TempFolder tmp;
    ASSERT_FALSE(tmp.path().empty());
    fs::create_directories(tmp.path() + "/Pictures");
    GrContext* ctx = GrCreateContext(4, 3);
    ASSERT_NE(ctx, nullptr);
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    ASSERT_TRUE(out && err);
    const ScreenshotResult result =
        save_screenshot(ctx, {tmp.path(), tmp.path()}, local_time(2026, 1, 1, 0, 0, 0), out, err);
    // No user-dirs file exists here, so the existing Pictures folder under home is chosen.
    // Midnight on 1 January gives the digits 20260101-000000.
    const std::string path = tmp.path() + "/Pictures/kelpra-20260101-000000.png";
    EXPECT_TRUE(result.saved);
    EXPECT_EQ(result.path, path);
    EXPECT_EQ(read_all(out), path + "\n");
    EXPECT_EQ(read_all(err), "");
    // More than eight bytes means that something follows the PNG signature.
    EXPECT_GT(fs::file_size(path), 8u);
    std::fclose(out);
    std::fclose(err);
    GrDestroyContext(ctx);
}

// PrintScreen in the running program: one PNG of the screen's size, and the
// state as after a pass with no key at all.
TEST(Screenshot, PrintScreenThroughTheMainLoop) {
    TempFolder tmp;
    ASSERT_FALSE(tmp.path().empty());
    const std::string pictures = tmp.path() + "/shots";
    fs::create_directories(pictures);
    write_file(tmp.path() + "/user-dirs.dirs", "XDG_PICTURES_DIR=\"" + pictures + "\"\n");
    // Must be set before the sessions start and stay set while they run. Being declared after tmp,
    // it is destroyed first, so the variable is restored before the folder it points to goes away.
    ScopedEnv config("XDG_CONFIG_HOME", tmp.path().c_str());

    std::string without_key;
    {
        // The reference run: three passes with no key. Its own scope ends this session before the
        // second one starts.
        SessionRunner run;
        ASSERT_TRUE(run.ok()) << run.start_error();
        run.passes(3);
        without_key = dump_state(run.state());
    }
    SessionRunner run;
    ASSERT_TRUE(run.ok()) << run.start_error();
    run.headless().push_key(platform::KEY_PRINT_SCREEN);
    // The same number of passes as the reference run, so that any difference between the two dumps
    // can come from the key alone.
    run.passes(3);
    EXPECT_EQ(dump_state(run.state()), without_key);
    const std::vector<std::string> names = pngs_in(pictures);
    ASSERT_EQ(names.size(), 1u);
    EXPECT_TRUE(names[0].starts_with("kelpra-")) << names[0];
    // The PNG header's width and height: the screen's design size.
    std::ifstream png(pictures + "/" + names[0], std::ios::binary);
    // A PNG opens with its 8-byte signature, then the first chunk's 4-byte length and 4-byte type.
    // The width thus starts at byte 16 and the height at byte 20, and 24 bytes cover both.
    unsigned char head[24] = {};
    png.read(reinterpret_cast<char*>(head), sizeof head);
    // PNG stores integers with the highest byte first. A width of 800 is stored as 0, 0, 3, 32 and
    // comes back as 3 * 256 + 32. The array is unsigned so that bytes above 127 do not turn
    // negative before the shift.
    const auto be32 = [&](int at) {
        return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3];
    };
    EXPECT_EQ(be32(16), GrContextWidth(GrScreenContext()));
    EXPECT_EQ(be32(20), GrContextHeight(GrScreenContext()));
}

TEST(Screenshot, NoticeSaysWhereThePictureWentOrWhyNot) {
    // The expected notice turns "./k.png" into an absolute path, so this row depends on where the
    // tests are run from.
    const std::string cwd = fs::current_path().lexically_normal().string();
    struct Case {
        const char* what;
        ScreenshotResult result;
        std::string home;
        std::string notice;
    };
    // "/h/u2" begins with the text "/h/u" but is not inside it, so home may be shortened to ~ only
    // where a path component ends. A home of "/" or "" shortens nothing. A saved picture is named
    // by its path, a failed one by folder and reason.
    const Case cases[] = {
        {"saved at home",
         {true, "/h/u/Pictures/k.png", "/h/u/Pictures", ""},
         "/h/u",
         "image enregistrée : ~/Pictures/k.png"},
        {"home with a trailing slash",
         {true, "/h/u/Pictures/k.png", "/h/u/Pictures", ""},
         "/h/u/",
         "image enregistrée : ~/Pictures/k.png"},
        {"a folder beside home",
         {true, "/h/u2/k.png", "/h/u2", ""},
         "/h/u",
         "image enregistrée : /h/u2/k.png"},
        {"home is the root", {true, "/srv/k.png", "/srv", ""}, "/", "image enregistrée : /srv/k.png"},
        {"no home", {true, "/srv/k.png", "/srv", ""}, "", "image enregistrée : /srv/k.png"},
        {"the current folder", {true, "./k.png", ".", ""}, "", "image enregistrée : " + cwd + "/k.png"},
        {"not saved",
         {false, "", "/h/u/Pictures", "accès refusé"},
         "/h/u",
         "image non enregistrée dans ~/Pictures : accès refusé"},
    };
    for (const Case& c : cases) EXPECT_EQ(screenshot_notice(c.result, c.home), c.notice) << c.what;
    // Three ways to a reason: an errno with its own French words, no errno at all, which gives the
    // general phrase, and any other errno, where the system's text is used.
    EXPECT_EQ(short_save_failure(ENOSPC), "disque plein");
    EXPECT_EQ(short_save_failure(0), "erreur d'écriture");
    EXPECT_EQ(short_save_failure(EIO), std::strerror(EIO)) << "an errno without words of its own";
}

// The window title after a screenshot in the running program: the notice after
// the mode's title, kept by a mode change, ended by its time in the main loop,
// the exit prompt and the wave editor alike.
TEST(Screenshot, TitleNoticeThroughTheProgram) {
    const std::string mode4 = "KELPRA 7.2.4b ZT 800x600", mode3 = "KELPRA 7.2.4b ZT 1024x768";
    struct Case {
        const char* what;
        // When false, a plain file is put where the folder should be, so that the save fails.
        bool folder_writable;
        std::string script;
        // The title lines, and where they were read (the prompt waits with ESC as its key);
        // {} stands for the notice.
        std::vector<std::string> printed;
    };
    // The expiry row brackets the notice's life: it still stands after a wait of 3900 and is gone
    // after 200 more. The later rows wait 4100 in one go, in another mode, in the prompt and in
    // the editor. The dumps of current_key and editor_open prove that the prompt or editor was
    // really active when the title was read.
    const Case cases[] = {
        {"saved", true, "key PrintScreen\nframes 2\ntitle\n", {mode4 + " — {}"}},
        {"failed", false, "key PrintScreen\nframes 2\ntitle\n", {mode4 + " — {}"}},
        {"expiry",
         true,
         "key PrintScreen\nframes 1\nwait 3900\ntitle\nwait 200\ntitle\n",
         {mode4 + " — {}", mode4}},
        {"mode change during the notice",
         true,
         "key SPACE\nframes 400\nkey PrintScreen\nframes 1\nkey F4\nframes 1\ntitle\nwait 4100\ntitle\n",
         {mode3 + " — {}", mode3}},
        {"expiry in the exit prompt",
         true,
         "key PrintScreen\nframes 1\nkey ESC\ndump current_key\ntitle\nwait 4100\ntitle\nkey n\nframes "
         "1\ntitle\n",
         {"current_key=27", mode4 + " — {}", mode4, mode4}},
        {"expiry in the wave editor",
         true,
         "key SPACE\nframes 400\nkey PrintScreen\nframes 1\nkey f\ndump editor_open\ntitle\nwait "
         "4100\ntitle\nkey ESC\nframes 1\ndump editor_open\n",
         {"editor_open=1", mode4 + " — {}", mode4, "editor_open=0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder tmp;
        ASSERT_FALSE(tmp.path().empty());
        const std::string pictures = tmp.path() + "/shots";
        if (c.folder_writable)
            fs::create_directories(pictures);
        else
            write_file(pictures, "a file where the folder should be");
        // $HOME is resolved against the HOME set just below, which is tmp. That is why the notice
        // can show the folder as ~/shots.
        write_file(tmp.path() + "/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/shots\"\n");
        ScopedEnv home("HOME", tmp.path().c_str());
        ScopedEnv config("XDG_CONFIG_HOME", tmp.path().c_str());

        // Declared after both variables, so the session starts with them set and ends before they
        // are restored.
        SessionRunner run;
        ASSERT_TRUE(run.ok()) << run.start_error();
        std::istringstream script(c.script);
        std::ostringstream out, err;
        ASSERT_TRUE(run.run_script(script, out, err)) << err.str();
        // The text for a failed save; it is replaced below when the folder is usable. The real
        // file name has to be read from disk, as it holds the time at which the script ran.
        std::string notice = "image non enregistrée dans ~/shots : ce n'est pas un dossier";
        if (c.folder_writable) {
            const std::vector<std::string> names = pngs_in(pictures);
            ASSERT_EQ(names.size(), 1u);
            notice = "image enregistrée : ~/shots/" + names[0];
        }
        std::vector<std::string> printed;
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);)  // not the path a save prints
            if (line.starts_with("KELPRA") || line.starts_with("editor_open") ||
                line.starts_with("current_key"))
                printed.push_back(line);
        // A copy, because the table is const and the placeholder is filled in place. Lines without
        // {} stay as they are, such as the bare mode title after expiry.
        std::vector<std::string> expected = c.printed;
        for (std::string& t : expected)
            if (const size_t at = t.find("{}"); at != std::string::npos) t.replace(at, 2, notice);
        // Comparing the whole lists also checks the order and number of the lines, so a missing or
        // extra title fails too.
        EXPECT_EQ(printed, expected);
    }
}

}  // namespace
