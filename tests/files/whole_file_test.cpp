// Writing whole files or none: a failed write (a full disk) leaves the old
// contents and no temporary file; a symlink at the name is replaced, never
// written through; a created file is only ever removed while it is still ours.
#include "files/whole_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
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

TEST(WholeFile, SymlinkAtTheNameIsReplacedNotFollowed) {
    TempFolder tmp;
    write_text(tmp / "victim", "precious");
    fs::create_symlink(tmp / "victim", tmp / "out.png");
    std::string error;
    int error_number = 0;
    ASSERT_TRUE(files::write_whole_file(tmp / "out.png", writes("picture"), error, error_number)) << error;
    EXPECT_EQ(read_text(tmp / "victim"), "precious");
    EXPECT_FALSE(fs::is_symlink(tmp / "out.png"));
    EXPECT_EQ(read_text(tmp / "out.png"), "picture");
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
