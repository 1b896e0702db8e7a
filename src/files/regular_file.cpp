/*
 * Opens a path without waiting, checks what was opened, and hands back either the descriptor or
 * the whole text. Failures travel in the result's problem, error_number and message, which the
 * reading half copies from the opening half.
 */
#include "files/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace files {

namespace {

std::string describe(const std::string& path, const char* what) { return path + ": " + what; }

}  // namespace

const char* kind_of_file(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder, not a regular file";
    if (S_ISFIFO(mode)) return "a named pipe, not a regular file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device, not a regular file";
    if (S_ISSOCK(mode)) return "a socket, not a regular file";
    // Not reached from open_regular_file, whose open follows links, so that fstat describes the
    // target.
    if (S_ISLNK(mode)) return "a symbolic link, not a regular file";
    return "not a regular file";
}

OpenedFile open_regular_file(const std::string& path) {
    OpenedFile out;
    // O_NONBLOCK: opening a FIFO with no writer would otherwise wait for one.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        out.error_number = errno;
        // ENOTDIR counts as missing too: in a/b, a exists but is not a folder.
        out.problem = errno == ENOENT || errno == ENOTDIR ? FileProblem::MISSING : FileProblem::UNREADABLE;
        out.message = describe(path, out.problem == FileProblem::MISSING ? "missing" : std::strerror(errno));
        return out;
    }
    UniqueFd owned(fd);
    struct stat st {};
    // Asks about the descriptor, not the path, so the file checked is the one read even if the
    // name is replaced meanwhile.
    if (::fstat(fd, &st) != 0) {
        out.error_number = errno;
        out.problem = FileProblem::UNREADABLE;
        out.message = describe(path, std::strerror(errno));
        return out;
    }
    if (!S_ISREG(st.st_mode)) {
        out.problem = FileProblem::NOT_REGULAR;
        out.message = describe(path, kind_of_file(st.st_mode));
        return out;
    }
    // A regular file never blocks; plain reads from here on.
    const int flags = ::fcntl(fd, F_GETFL);
    // Skipped when F_GETFL failed, since -1 is no set of flags to write back.
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    // Set only on success; read_regular_file takes an empty fd as failure.
    out.fd = std::move(owned);
    return out;
}

FileText read_regular_file(const std::string& path, std::size_t max_bytes) {
    FileText out;
    OpenedFile file = open_regular_file(path);
    if (!file.fd) {
        out.problem = file.problem;
        out.error_number = file.error_number;
        out.message = std::move(file.message);
        return out;
    }
    // One byte more than allowed tells a file at the limit from a larger one,
    // whatever fstat said (a file can grow while it is read).
    std::string text;
    char chunk[4096];
    for (;;) {
        const ssize_t n = ::read(file.fd.get(), chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            out.problem = FileProblem::UNREADABLE;
            out.error_number = errno;
            out.message = describe(path, std::strerror(errno));
            return out;
        }
        if (n == 0) break;
        // Tested before appending, so text never outgrows the limit. With max_bytes = 5000, reads
        // of 4096 and 904 pass, while 4096 and 905 are refused.
        if (text.size() + std::size_t(n) > max_bytes) {
            out.problem = FileProblem::TOO_LARGE;
            out.message = path + ": larger than " + std::to_string(max_bytes) + " bytes";
            return out;
        }
        text.append(chunk, std::size_t(n));
    }
    // Handed over only after the end of the file, so a failed read returns no partial text.
    out.text = std::move(text);
    return out;
}

}  // namespace files
