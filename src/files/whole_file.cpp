#include "files/whole_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "files/regular_file.h"

namespace files {

namespace {

// Attempts at a free temporary name before giving up: far more than any
// number of writers beside us.
constexpr int MAX_TEMP_NAMES = 100;
// The longest file name (not path) Linux filesystems take.
constexpr std::size_t NAME_MAX_BYTES = 255;

std::string reason(int error_number) {
    return error_number != 0 ? std::strerror(error_number) : "write failed";
}

std::string folder_of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash + 1);
}

std::string base_of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Hidden, in the target's folder (so the rename is atomic), unique to this
// process; the base is cut (at a byte, harmless in a hidden name) to fit.
std::string temporary_name(const std::string& folder, const std::string& base, int attempt) {
    const std::string tail = "." + std::to_string(::getpid()) + "-" + std::to_string(attempt) + ".tmp";
    const std::size_t room = NAME_MAX_BYTES - 1 - tail.size();
    const std::string prefix = folder.back() == '/' ? folder : folder + "/";
    return prefix + "." + base.substr(0, room) + tail;
}

// Renames without ever replacing: EEXIST when the name is taken. Filesystems
// that cannot do that in one step (EINVAL) get a hard link and an unlink; those
// without hard links either (the browser's memory, EMLINK) get the name
// claimed by creating it exclusively, and the file renamed over that claim.
int rename_new(const std::string& from, const std::string& to) {
#ifdef RENAME_NOREPLACE  // not in every C library (the browser build's)
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
#endif
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return 0;
    }
    if (errno != EMLINK && errno != ENOSYS && errno != EOPNOTSUPP) return errno;
    const int claim = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0600);
    if (claim < 0) return errno;
    ::close(claim);
    if (::rename(from.c_str(), to.c_str()) == 0) return 0;
    const int e = errno;
    ::unlink(to.c_str());
    return e;
}

}  // namespace

CreatedFile create_new_file(const std::string& path, mode_t mode) {
    CreatedFile out;
    // O_EXCL (with O_CREAT it also refuses a symlink at the name): the file is ours only if we made it.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, mode);
    if (fd < 0) {
        out.error_number = errno;
        return out;
    }
    out.fd = UniqueFd(fd);
    struct stat st {};
    if (::fstat(fd, &st) == 0) {
        out.device = st.st_dev;
        out.inode = st.st_ino;
    }
    return out;
}

bool write_created_file(CreatedFile& file, const StreamWriter& write, int& error_number) {
    error_number = 0;
    if (!file.fd) {
        error_number = EBADF;
        return false;
    }
    std::FILE* stream = ::fdopen(file.fd.get(), "wb");
    if (stream == nullptr) {
        error_number = errno;
        return false;
    }
    file.fd.release();  // the stream owns it now
    bool ok = write(stream, error_number);
    if (ok && (std::fflush(stream) != 0 || std::ferror(stream))) {
        error_number = errno;
        ok = false;
    }
    // Some filesystems (NFS, quotas) report a full disk only here.
    if (ok && ::fsync(::fileno(stream)) != 0 && errno != EINVAL) {
        error_number = errno;
        ok = false;
    }
    if (std::fclose(stream) != 0 && ok) {
        error_number = errno;
        ok = false;
    }
    return ok;
}

bool remove_created_file(const std::string& path, const CreatedFile& file) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_dev != file.device ||
        st.st_ino != file.inode)
        return false;
    return ::unlink(path.c_str()) == 0;
}

std::string replace_refusal(const std::string& path, int& error_number) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return {};
    error_number = EEXIST;
    return path + ": " + kind_of_file(st.st_mode);
}

PendingFile::PendingFile(PendingFile&& other) noexcept
    : file_(std::move(other.file_)),
      path_(std::exchange(other.path_, {})),
      error_number_(other.error_number_),
      note_(std::move(other.note_)) {}

PendingFile& PendingFile::operator=(PendingFile&& other) noexcept {
    if (this != &other) {
        discard();
        file_ = std::move(other.file_);
        path_ = std::exchange(other.path_, {});
        error_number_ = other.error_number_;
        note_ = std::move(other.note_);
    }
    return *this;
}

PendingFile PendingFile::create(const std::string& folder, const std::string& base) {
    PendingFile out;
    if (folder.empty()) {
        out.error_number_ = ENOENT;
        return out;
    }
    for (int attempt = 0; attempt < MAX_TEMP_NAMES; ++attempt) {
        const std::string temp = temporary_name(folder, base, attempt);
        CreatedFile file = create_new_file(temp);
        if (file.fd) {
            // Noted only once it is ours: a name that was taken is someone else's file.
            out.note_ = TemporaryNote(temp);
            out.file_ = std::move(file);
            out.path_ = temp;
            return out;
        }
        out.error_number_ = file.error_number;
        if (file.error_number != EEXIST) break;
    }
    return out;
}

PendingFile PendingFile::beside(const std::string& target) {
    return create(folder_of(target), base_of(target));
}

bool PendingFile::write(const StreamWriter& writer, int& error_number) {
    if (write_created_file(file_, writer, error_number)) return true;
    discard();
    return false;
}

bool PendingFile::close_synced(int& error_number) {
    if (!file_.fd) return true;
    // The data must be on the disk before the name says the file is complete.
    const bool synced = ::fsync(file_.fd.get()) == 0 || errno == EINVAL;
    if (!synced) error_number = errno;
    const int fd = file_.fd.release();
    if (::close(fd) != 0 && synced) {
        error_number = errno;
        return false;
    }
    return synced;
}

bool PendingFile::commit_replacing(const std::string& target, std::string& error, int& error_number) {
    error_number = 0;
    error = replace_refusal(target, error_number);
    if (error.empty() && !ok()) error_number = EBADF;
    if (error.empty() && close_synced(error_number) && error_number == 0 &&
        ::rename(path_.c_str(), target.c_str()) == 0) {
        path_.clear();
        note_.forget();
        return true;
    }
    if (error_number == 0) error_number = errno;
    if (error.empty()) error = target + ": " + reason(error_number);
    discard();
    return false;
}

bool PendingFile::commit_new(const std::string& target, int& error_number) {
    error_number = 0;
    if (!ok()) {
        error_number = EBADF;
        return false;
    }
    if (!close_synced(error_number)) {
        discard();
        return false;
    }
    error_number = rename_new(path_, target);
    if (error_number == 0) {
        path_.clear();
        note_.forget();
        return true;
    }
    if (error_number != EEXIST) discard();
    return false;
}

void PendingFile::discard() {
    file_.fd.reset();
    if (!path_.empty()) remove_created_file(path_, file_);
    path_.clear();
    note_.forget();
}

bool write_whole_file(const std::string& path, const StreamWriter& write, std::string& error,
                      int& error_number) {
    error.clear();
    error_number = 0;
    // Refused before anything is written: a device at the name must not wait for a whole picture.
    error = replace_refusal(path, error_number);
    if (!error.empty()) return false;
    PendingFile file = PendingFile::beside(path);
    if (!file.ok()) {
        error_number = file.error_number();
        error = path + ": " + reason(error_number);
        return false;
    }
    if (!file.write(write, error_number)) {
        error = path + ": " + reason(error_number);
        return false;
    }
    return file.commit_replacing(path, error, error_number);
}

bool write_new_file(const std::string& path, const StreamWriter& write, std::string& error,
                    int& error_number) {
    error.clear();
    error_number = 0;
    PendingFile file = PendingFile::beside(path);
    if (file.ok() && file.write(write, error_number) && file.commit_new(path, error_number)) return true;
    if (!file.ok() && error_number == 0) error_number = file.error_number();
    error = path + ": " + reason(error_number);
    return false;
}

}  // namespace files
