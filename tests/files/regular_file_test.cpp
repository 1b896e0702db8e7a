// Reading only regular files, boundedly: every kind of thing that can sit at a
// name, each refused at once (a FIFO or /dev/zero must neither hang nor grow
// the process) with a message naming the file and the fault.
#include "files/regular_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "temp_folder.h"

namespace {

using files::FileProblem;

TEST(RegularFile, EveryKindOfNameReadOrRefusedWithItsReason) {
    TempFolder tmp;
    ASSERT_FALSE(tmp.path().empty());
    write_text(tmp / "plain", "XDG_PICTURES_DIR=\"$HOME/P\"\n");
    write_text(tmp / "at-limit", std::string(64, 'a'));
    write_text(tmp / "over-limit", std::string(65, 'a'));
    std::filesystem::create_directory(tmp / "folder");
    ASSERT_EQ(::mkfifo((tmp / "fifo").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", tmp / "zero");
    std::filesystem::create_symlink(tmp / "plain", tmp / "link-to-plain");
    std::filesystem::create_symlink(tmp / "nowhere", tmp / "dangling");
    struct Case {
        std::string name;
        FileProblem problem;
        const char* says;  // in the message after "<path>: "
    };
    const Case cases[] = {
        {"plain", FileProblem::NONE, ""},
        {"link-to-plain", FileProblem::NONE, ""},
        {"at-limit", FileProblem::NONE, ""},
        {"over-limit", FileProblem::TOO_LARGE, "larger than 64 bytes"},
        {"missing", FileProblem::MISSING, "missing"},
        {"dangling", FileProblem::MISSING, "missing"},
        {"plain/below", FileProblem::MISSING, "missing"},
        {"folder", FileProblem::NOT_REGULAR, "a folder, not a regular file"},
        {"fifo", FileProblem::NOT_REGULAR, "a named pipe, not a regular file"},
        {"zero", FileProblem::NOT_REGULAR, "a device, not a regular file"},
    };
    for (const Case& c : cases) {
        const std::string path = tmp / c.name;
        const files::FileText got = files::read_regular_file(path, 64);
        EXPECT_EQ(got.problem, c.problem) << c.name << ": " << got.message;
        if (c.problem == FileProblem::NONE) {
            EXPECT_EQ(got.text, read_text(path)) << c.name;
            EXPECT_EQ(got.message, "") << c.name;
        } else {
            EXPECT_EQ(got.message, path + ": " + c.says) << c.name;
            EXPECT_EQ(got.text, "") << c.name;
        }
    }
}

TEST(RegularFile, UnreadableFileSaysWhy) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads a file whatever its mode";
    TempFolder tmp;
    write_text(tmp / "secret", "x");
    ::chmod((tmp / "secret").c_str(), 0);
    const files::FileText got = files::read_regular_file(tmp / "secret", 64);
    EXPECT_EQ(got.problem, FileProblem::UNREADABLE);
    EXPECT_EQ(got.message, tmp / "secret" + ": Permission denied");
}

TEST(RegularFile, OpenedDescriptorReadsNormally) {
    // The open never waits, but what it hands on must block as a plain open would.
    TempFolder tmp;
    write_text(tmp / "plain", "abc");
    files::OpenedFile f = files::open_regular_file(tmp / "plain");
    ASSERT_TRUE(f.fd) << f.message;
    char buf[8];
    EXPECT_EQ(::read(f.fd.get(), buf, sizeof buf), 3);
    EXPECT_EQ(::fcntl(f.fd.get(), F_GETFL) & O_NONBLOCK, 0);
}

}  // namespace
