#include "files/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace files {

namespace {

// Attempts at a free temporary name before giving up: far more than any
// number of writers beside us.
constexpr int MAX_TEMP_NAMES = 100;

std::string reason(int error_number) {
    return error_number != 0 ? std::strerror(error_number) : "write failed";
}

std::string temporary_name(const std::string& path, int attempt) {
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    // Hidden, in the same folder (so rename() is atomic), and unique to this process.
    return folder + "." + base + "." + std::to_string(::getpid()) + "-" + std::to_string(attempt) + ".tmp";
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

bool write_whole_file(const std::string& path, const StreamWriter& write, std::string& error,
                      int& error_number) {
    error.clear();
    error_number = 0;
    std::string temp;
    CreatedFile file;
    for (int attempt = 0; attempt < MAX_TEMP_NAMES; ++attempt) {
        temp = temporary_name(path, attempt);
        // 0666 less the umask, as a plain fopen would have made it.
        file = create_new_file(temp, 0666);
        if (file.fd || file.error_number != EEXIST) break;
    }
    if (!file.fd) {
        error_number = file.error_number;
        error = path + ": " + reason(error_number);
        return false;
    }
    if (!write_created_file(file, write, error_number)) {
        remove_created_file(temp, file);
        error = path + ": " + reason(error_number);
        return false;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        error_number = errno;
        remove_created_file(temp, file);
        error = path + ": " + reason(error_number);
        return false;
    }
    return true;
}

}  // namespace files
