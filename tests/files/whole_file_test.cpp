// Writing whole files or none: a failed write (a full disk) leaves the old
// contents and no temporary file; only an absent name or a regular file is
// replaced; a created file is only ever removed while it is still ours.
#include "files/whole_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "temp_folder.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> names_in(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

files::StreamWriter writes(const std::string& text) {
    return [text](std::FILE* f, int& e) {
        const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
        e = ok ? 0 : errno;
        return ok;
    };
}

// Half the data, then the failure a full disk gives.
files::StreamWriter fails_half_way(const std::string& text) {
    return [text](std::FILE* f, int& e) {
        std::fwrite(text.data(), 1, text.size() / 2, f);
        std::fflush(f);
        e = ENOSPC;
        return false;
    };
}

TEST(WholeFile, WholeOrNothing) {
    struct Case {
        const char* what;
        bool existed;
        bool fails;
        const char* expected;  // the file afterwards; nullptr: none
    };
    const Case cases[] = {
        {"new file", false, false, "new contents"},
        {"replaces an old one", true, false, "new contents"},
        {"failure leaves none", false, true, nullptr},
        {"failure keeps the old one", true, true, "old contents"},
    };
    for (const Case& c : cases) {
        TempFolder tmp;
        const std::string path = tmp / "picture.png";
        if (c.existed) write_text(path, "old contents");
        std::string error;
        int error_number = -1;
        const bool ok = files::write_whole_file(
            path, c.fails ? fails_half_way("new contents") : writes("new contents"), error, error_number);
        EXPECT_EQ(ok, !c.fails) << c.what;
        if (c.fails) {
            EXPECT_EQ(error, path + ": No space left on device") << c.what;
            EXPECT_EQ(error_number, ENOSPC) << c.what;
        }
        const std::vector<std::string> expected_names =
            c.expected ? std::vector<std::string>{"picture.png"} : std::vector<std::string>{};
        EXPECT_EQ(names_in(tmp.path()), expected_names) << c.what << ": no temporary file stays";
        if (c.expected) {
            EXPECT_EQ(read_text(path), c.expected) << c.what;
            EXPECT_EQ(fs::status(path).permissions() & fs::perms::owner_write, fs::perms::owner_write);
        }
    }
}

TEST(WholeFile, FullDeviceIsReportedWithItsReason) {
    // /dev/full as a folder cannot be had; its stream shows the writer's errno reaching the caller.
    std::FILE* full = std::fopen("/dev/full", "wb");
    if (full == nullptr) GTEST_SKIP() << "no /dev/full";
    files::CreatedFile file;
    file.fd = files::UniqueFd(::dup(::fileno(full)));
    std::fclose(full);
    int error_number = 0;
    EXPECT_FALSE(files::write_created_file(file, writes(std::string(100000, 'x')), error_number));
    EXPECT_EQ(error_number, ENOSPC);
}

// What sits at the name decides: nothing or a regular file is replaced; a
// device, a FIFO, a socket, a folder or a symlink (to anything) is refused by
// name and kind, and stays exactly as it was. The nodes are the test's own.
TEST(WholeFile, ReplacesOnlyAnAbsentNameOrARegularFile) {
    struct Case {
        const char* what;
        std::function<bool(const std::string&)> make;  // false: cannot be made here
        const char* refusal;                           // nullptr: replaced
    };
    const Case cases[] = {
        {"nothing", [](const std::string&) { return true; }, nullptr},
        {"a regular file",
         [](const std::string& p) {
             write_text(p, "old");
             return true;
         },
         nullptr},
        {"a symlink to a regular file",
         [](const std::string& p) {
             write_text(p + ".victim", "precious");
             return ::symlink((p + ".victim").c_str(), p.c_str()) == 0;
         },
         "a symbolic link, not a regular file"},
        {"a dangling symlink", [](const std::string& p) { return ::symlink("/nowhere", p.c_str()) == 0; },
         "a symbolic link, not a regular file"},
        {"a symlink to /dev/null",
         [](const std::string& p) { return ::symlink("/dev/null", p.c_str()) == 0; },
         "a symbolic link, not a regular file"},
        {"a named pipe", [](const std::string& p) { return ::mkfifo(p.c_str(), 0644) == 0; },
         "a named pipe, not a regular file"},
        {"a folder", [](const std::string& p) { return ::mkdir(p.c_str(), 0755) == 0; },
         "a folder, not a regular file"},
        // A node of /dev/null's numbers in the test's folder (root only): the real one is never touched.
        {"a device node",
         [](const std::string& p) { return ::mknod(p.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0; },
         "a device, not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder tmp;
        const std::string path = tmp / "out.png";
        if (!c.make(path)) {
            std::printf("skipped: %s cannot be made here\n", c.what);
            continue;
        }
        for (const auto write : {files::write_whole_file, files::write_new_file}) {
            struct stat before {};
            const bool existed = ::lstat(path.c_str(), &before) == 0;
            std::string error;
            int error_number = 0;
            const bool ok = write(path, writes("picture"), error, error_number);
            const bool is_new_form = write == files::write_new_file;
            if (c.refusal == nullptr && !(is_new_form && existed)) {
                EXPECT_TRUE(ok) << error;
                EXPECT_EQ(read_text(path), "picture");
                fs::remove(path);
                if (existed) write_text(path, "old");
                continue;
            }
            EXPECT_FALSE(ok);
            EXPECT_EQ(error_number, EEXIST);
            if (!is_new_form) {
                EXPECT_EQ(error, path + ": " + c.refusal);
            }
            struct stat after {};
            ASSERT_EQ(::lstat(path.c_str(), &after), 0);
            EXPECT_EQ(after.st_ino, before.st_ino) << "the node is the one that was there";
            EXPECT_EQ(after.st_mode, before.st_mode);
            if (fs::exists(path + ".victim")) {
                EXPECT_EQ(read_text(path + ".victim"), "precious");
            }
        }
        for (const std::string& name : tmp.files()) EXPECT_FALSE(name.ends_with(".tmp")) << name;
    }
}

// A name of 255 bytes, the most a filesystem takes, still gets its file: the
// temporary name beside it is cut to fit.
TEST(WholeFile, LongestNameIsWritten) {
    TempFolder tmp;
    for (const std::size_t length : {200, 244, 250, 255}) {
        const std::string path = tmp / std::string(length, 'n');
        std::string error;
        int error_number = 0;
        EXPECT_TRUE(files::write_whole_file(path, writes("picture"), error, error_number)) << length << error;
        EXPECT_EQ(read_text(path), "picture");
    }
}

TEST(WholeFile, CreationIsExclusiveAndRemovalOnlyTakesOurFile) {
    TempFolder tmp;
    write_text(tmp / "taken", "someone's");
    fs::create_symlink(tmp / "target", tmp / "dangling");
    EXPECT_EQ(files::create_new_file(tmp / "taken").error_number, EEXIST);
    EXPECT_EQ(files::create_new_file(tmp / "dangling").error_number, EEXIST) << "a symlink is never followed";
    EXPECT_FALSE(fs::exists(tmp / "target"));

    // Our file, then someone moves it away and puts their own at the name: theirs stays.
    files::CreatedFile ours = files::create_new_file(tmp / "new");
    ASSERT_TRUE(ours.fd);
    fs::rename(tmp / "new", tmp / "moved");
    write_text(tmp / "new", "theirs");
    EXPECT_FALSE(files::remove_created_file(tmp / "new", ours));
    EXPECT_EQ(read_text(tmp / "new"), "theirs");
    fs::remove(tmp / "new");
    fs::create_symlink(tmp / "moved", tmp / "new");
    EXPECT_FALSE(files::remove_created_file(tmp / "new", ours)) << "a symlink to our file is not our file";
    fs::remove(tmp / "new");
    fs::rename(tmp / "moved", tmp / "new");
    EXPECT_TRUE(files::remove_created_file(tmp / "new", ours));
    EXPECT_FALSE(fs::exists(tmp / "new"));
}

}  // namespace
