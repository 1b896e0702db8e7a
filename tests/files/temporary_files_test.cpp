// A signal that ends the program removes the hidden file being written and
// ends the program as the signal does; a signal ignored from the start stays
// ignored; a file size limit is a failed write, not a killed program. Each case
// runs in a child process, whose signal dispositions are its own.
#include "files/temporary_files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "files/whole_file.h"
#include "temp_folder.h"

namespace {

// Runs body in a child; its wait status.
template <typename Body>
int in_child(Body body) {
    const pid_t child = ::fork();
    if (child == 0) {
        body();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

TEST(TemporaryFiles, SignalRemovesThePendingFileThenEndsAsAsked) {
    struct Case {
        int signal_number;
        bool ignored_at_start;  // as nohup leaves SIGHUP, and the window SIGPIPE
    };
    const Case cases[] = {{SIGTERM, false}, {SIGINT, false}, {SIGHUP, false},
                          {SIGPIPE, false}, {SIGHUP, true},  {SIGPIPE, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(strsignal(c.signal_number)) + (c.ignored_at_start ? ", ignored" : ""));
        TempFolder tmp;
        const int status = in_child([&] {
            if (c.ignored_at_start) ::signal(c.signal_number, SIG_IGN);
            files::remove_temporaries_on_signals();
            files::PendingFile file = files::PendingFile::create(tmp.path(), "picture.png");
            if (!file.ok() || ::write(file.fd(), "data", 4) != 4) ::_exit(3);
            ::raise(c.signal_number);
            ::_exit(tmp.files().size() == 1 ? 0 : 4);  // ignored: lived on with its file
        });
        if (c.ignored_at_start) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
                << "lived on, its file in place: " << status;
        } else {
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal_number) << status;
            EXPECT_TRUE(tmp.files().empty()) << tmp.files().front();
        }
    }
}

TEST(TemporaryFiles, FileSizeLimitIsAFailedWriteThatLeavesNothing) {
    TempFolder tmp;
    const int status = in_child([&] {
        files::remove_temporaries_on_signals();
        const rlimit limit{8192, 8192};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::string error;
        int error_number = 0;
        const bool ok = files::write_whole_file(
            tmp / "big.png",
            [](std::FILE* f, int& e) {
                const std::string data(100000, 'x');
                const bool written = std::fwrite(data.data(), 1, data.size(), f) == data.size();
                e = written ? 0 : errno;
                return written;
            },
            error, error_number);
        ::_exit(!ok && error_number == EFBIG ? 0 : 5);
    });
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_TRUE(tmp.files().empty()) << tmp.files().front();
}

}  // namespace
