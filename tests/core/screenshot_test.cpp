// Screenshots: the folder table, the names, a folder that cannot be written,
// and PrintScreen through the real main loop on the headless platform.
#include "core/screenshot.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "gfx/grx.h"
#include "platform/platform.h"
#include "tools/session_runner.h"
#include "tools/state_fields.h"

namespace fs = std::filesystem;

namespace {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
  public:
    // mkdtemp replaces the six X's in the string itself, so the pattern holds the real folder name
    // only after it succeeds. On failure path_ stays empty, which is why each test asserts a
    // non-empty path before building any other path from it.
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "kelpra-shot-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    // The error_code overload reports a failed removal without throwing, which matters in a
    // destructor. An empty path means no folder was made, so there is nothing to remove.
    ~TempFolder() {
        std::error_code ignored;
        if (!path_.empty()) fs::remove_all(path_, ignored);
    }
    // The object owns its folder on disk: a copy would remove it while the other object still used
    // it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

// Missing parent folders are created first, so a test can name a file several levels down, such as
// home/.config/user-dirs.dirs, in one call. An existing file is replaced.
void write_file(const std::string& path, const std::string& text) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path) << text;
}

// Takes the calendar's own numbers and converts them to tm's: years count from 1900 and months
// from 0, so 2026, 1 becomes tm_year 126 and tm_mon 0. The fields not set here stay zero.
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

// Bare file names, in whatever order the directory yields them. The folder must exist, as this
// form of directory_iterator throws otherwise.
std::vector<std::string> pngs_in(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".png") names.push_back(entry.path().filename().string());
    return names;
}

// The code under test leaves the position at the end of what it wrote, so the stream is rewound
// before reading. The character is kept in an int, so that a 0xFF byte is not taken for EOF.
std::string read_all(std::FILE* f) {
    std::rewind(f);
    std::string text;
    for (int c = std::fgetc(f); c != EOF; c = std::fgetc(f)) text += static_cast<char>(c);
    return text;
}

// Sets or unsets an environment variable for one scope.
class ScopedEnv {
  public:
    // The old value is copied before setenv or unsetenv runs, since the pointer from getenv may
    // not survive the change. A null value unsets the variable, which differs from setting it to
    // an empty string.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // An empty old_ means the variable did not exist before, so it is unset again instead of being
    // left as an empty string.
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    // Only the pointer is kept, and the destructor uses it again, so the name must outlive the
    // object; a string literal does.
    const char* name_;
    std::optional<std::string> old_;
};

// Copy 1 has no suffix and later copies end in their number. Single digits are padded to two, so
// 3:04:05 on 2 January gives 20260102-030405.
TEST(Screenshot, FileNames) {
    struct Case {
        std::tm local;
        int copy;
        const char* name;
    };
    const Case cases[] = {
        {local_time(2026, 1, 2, 3, 4, 5), 1, "kelpra-20260102-030405.png"},
        {local_time(1999, 12, 31, 23, 59, 59), 1, "kelpra-19991231-235959.png"},
        {local_time(2026, 1, 2, 3, 4, 5), 2, "kelpra-20260102-030405-2.png"},
        {local_time(2026, 1, 2, 3, 4, 5), 13, "kelpra-20260102-030405-13.png"},
    };
    for (const Case& c : cases) EXPECT_EQ(screenshot_file_name(c.local, c.copy), c.name) << c.name;
}

// The same second is asked for twice while its plain name is already taken by a foreign file. The
// first call must give -2 and the second -3 although the test writes nothing to -2 itself, so a
// reservation has to keep its name occupied.
TEST(Screenshot, ReservingNeverReusesAName) {
    TempFolder tmp;
    ASSERT_FALSE(tmp.path().empty());
    const std::tm t = local_time(2026, 6, 7, 8, 9, 10);
    write_file(tmp.path() + "/kelpra-20260607-080910.png", "someone else's");
    const char* expected[] = {"kelpra-20260607-080910-2.png", "kelpra-20260607-080910-3.png"};
    for (const char* name : expected) {
        const ReservedFile f = reserve_screenshot_file(tmp.path(), t);
        EXPECT_EQ(f.path, tmp.path() + "/" + name) << f.error;
    }
    // Reading the first line back shows that trying the taken name did not truncate or overwrite
    // the file that held it.
    std::ifstream first(tmp.path() + "/kelpra-20260607-080910.png");
    std::string kept;
    std::getline(first, kept);
    EXPECT_EQ(kept, "someone else's");
}

// The parser gets the file's text and the home folder as plain strings, so no disk is involved. An
// empty result stands for no usable entry: a value counts only when it is quoted, closed, and
// absolute once $HOME is expanded.
TEST(Screenshot, UserDirsLines) {
    struct Case {
        const char* what;
        const char* text;
        const char* home;
        const char* dir;
    };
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

// The order of choice: the entry in user-dirs.dirs, then ~/Pictures if it exists, then the current
// folder. The file is looked for in XDG_CONFIG_HOME when that is absolute, otherwise in ~/.config.
// In the first two cases ~/Pictures exists too, so they also show that the entry wins over it.
TEST(Screenshot, FolderChoice) {
    TempFolder tmp;
    ASSERT_FALSE(tmp.path().empty());
    const std::string home = tmp.path() + "/home";
    const std::string config = tmp.path() + "/config";
    struct Case {
        const char* what;
        std::string user_dirs_folder;  // where user-dirs.dirs is written; "" for none
        const char* user_dirs;
        bool pictures_exists;
        std::string xdg_config_home;
        std::string expected;
    };
    const Case cases[] = {
        {"XDG_CONFIG_HOME file, $HOME", config, "XDG_PICTURES_DIR=\"$HOME/Shots\"\n", true, config,
         home + "/Shots"},
        {"~/.config file, absolute", home + "/.config", "XDG_PICTURES_DIR=\"/srv/shots\"\n", true, "",
         "/srv/shots"},
        {"relative XDG_CONFIG_HOME ignored", home + "/.config", "XDG_PICTURES_DIR=\"/srv/s\"\n", false,
         "config", "/srv/s"},
        {"no file, ~/Pictures", "", "", true, config, home + "/Pictures"},
        {"no key, ~/Pictures", config, "XDG_MUSIC_DIR=\"$HOME/M\"\n", true, config, home + "/Pictures"},
        {"no file, no ~/Pictures", "", "", false, config, "."},
    };
    for (const Case& c : cases) {
        std::error_code ignored;
        // Both trees are cleared for every case, or a Pictures folder or user-dirs.dirs left by
        // the previous one would decide the result.
        fs::remove_all(home, ignored);
        fs::remove_all(config, ignored);
        fs::create_directories(home);
        if (!c.user_dirs_folder.empty()) write_file(c.user_dirs_folder + "/user-dirs.dirs", c.user_dirs);
        if (c.pictures_exists) fs::create_directories(home + "/Pictures");
        EXPECT_EQ(choose_screenshot_folder({home, c.xdg_config_home}), c.expected) << c.what;
    }
    EXPECT_EQ(choose_screenshot_folder({"", ""}), ".") << "no home at all";
}

TEST(Screenshot, FolderThatCannotBeWrittenFailsWithOneLine) {
    TempFolder tmp;
    ASSERT_FALSE(tmp.path().empty());
    // A file where the folder should be: refused even to root, unlike permission bits.
    write_file(tmp.path() + "/not-a-folder", "x");
    // The same folder is passed below as home and as XDG_CONFIG_HOME, so this file is found
    // directly in it and leads the save to the plain file.
    write_file(tmp.path() + "/user-dirs.dirs", "XDG_PICTURES_DIR=\"" + tmp.path() + "/not-a-folder\"\n");
    GrContext* ctx = GrCreateContext(4, 3);
    ASSERT_NE(ctx, nullptr);
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    ASSERT_TRUE(out && err);
    EXPECT_FALSE(save_screenshot(ctx, {tmp.path(), tmp.path()}, local_time(2026, 1, 1, 0, 0, 0), out, err));
    EXPECT_EQ(read_all(out), "");
    const std::string message = read_all(err);
    // One newline in the whole message means one complete line, and stdout above stays empty so
    // that a caller reading paths from it gets none.
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    EXPECT_NE(message.find("not-a-folder"), std::string::npos) << message;
    std::fclose(out);
    std::fclose(err);
    GrDestroyContext(ctx);
}

// No user-dirs.dirs is written here, so the choice falls to the existing Pictures folder. On
// success the path alone goes to out, and err stays empty.
TEST(Screenshot, WritesThePictureAndPrintsItsPath) {
    TempFolder tmp;
    ASSERT_FALSE(tmp.path().empty());
    fs::create_directories(tmp.path() + "/Pictures");
    GrContext* ctx = GrCreateContext(4, 3);
    ASSERT_NE(ctx, nullptr);
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    ASSERT_TRUE(out && err);
    EXPECT_TRUE(save_screenshot(ctx, {tmp.path(), tmp.path()}, local_time(2026, 1, 1, 0, 0, 0), out, err));
    const std::string path = tmp.path() + "/Pictures/kelpra-20260101-000000.png";
    EXPECT_EQ(read_all(out), path + "\n");
    EXPECT_EQ(read_all(err), "");
    // A PNG signature takes eight bytes, so a larger file holds more than the signature.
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
    // Set before either session starts and restored at the end of the test, so the running program
    // finds this test's folder and not the user's own.
    ScopedEnv config("XDG_CONFIG_HOME", tmp.path().c_str());

    // The reference state comes from a session that gets no key. Its block ends that session
    // before the second one starts.
    std::string without_key;
    {
        SessionRunner run;
        ASSERT_TRUE(run.ok()) << run.start_error();
        run.passes(3);
        without_key = dump_state(run.state());
    }
    SessionRunner run;
    ASSERT_TRUE(run.ok()) << run.start_error();
    run.headless().push_key(platform::KEY_PRINT_SCREEN);
    // The same number of passes as the reference run: a different count could change the dumped
    // state by itself.
    run.passes(3);
    EXPECT_EQ(dump_state(run.state()), without_key);
    const std::vector<std::string> names = pngs_in(pictures);
    ASSERT_EQ(names.size(), 1u);
    EXPECT_TRUE(names[0].starts_with("kelpra-")) << names[0];
    // The PNG header's width and height: the screen's design size.
    std::ifstream png(pictures + "/" + names[0], std::ios::binary);
    // Enough for the start of a PNG: 8 bytes of signature, 4 of chunk length, 4 of chunk type,
    // then the width at offset 16 and the height at 20. The bytes are unsigned so that values from
    // 128 up do not turn negative when shifted.
    unsigned char head[24] = {};
    png.read(reinterpret_cast<char*>(head), sizeof head);
    // PNG stores its integers with the highest byte first: the bytes 0, 0, 3, 32 give 3 * 256 + 32
    // = 800.
    const auto be32 = [&](int at) {
        return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3];
    };
    EXPECT_EQ(be32(16), GrContextWidth(GrScreenContext()));
    EXPECT_EQ(be32(20), GrContextHeight(GrScreenContext()));
}

}  // namespace
