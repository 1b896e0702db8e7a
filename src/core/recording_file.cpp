#include "core/recording_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/screenshot.h"

namespace {

// As for screenshots: far more than one second's worth of recordings.
constexpr int MAX_COPIES = 1000;
constexpr const char* TEMP_PATTERN = ".kelpra-recording-XXXXXX.part";
constexpr int TEMP_SUFFIX_CHARS = 5;  // ".part"

std::string in_folder(const std::string& folder, const std::string& name) {
    return folder.empty() || folder.back() == '/' ? folder + name : folder + "/" + name;
}

// Renames without ever replacing: EEXIST when the name is taken. Filesystems
// that cannot do that in one step (EINVAL) get a hard link and an unlink.
int rename_new(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    if (::link(from.c_str(), to.c_str()) != 0) return errno;
    ::unlink(from.c_str());
    return 0;
}

CommittedRecording failed(RecordingFile& file, const std::string& path, int e) {
    discard_recording_file(file);
    return {{}, path + ": " + std::strerror(e), e};
}

}  // namespace

std::string recording_file_name(const std::tm& local, int copy) {
    std::string name = screenshot_file_name(local, copy);
    return name.substr(0, name.size() - 4) + ".gif";  // the screenshot's name, a GIF's ending
}

std::string recording_folder(const RecordingTarget& target) {
    if (target.explicit_path.empty()) return target.folder;
    const size_t slash = target.explicit_path.rfind('/');
    return slash == std::string::npos ? "." : target.explicit_path.substr(0, slash + 1);
}

RecordingFile open_recording_file(const RecordingTarget& target) {
    RecordingFile file;
    const std::string pattern = in_folder(recording_folder(target), TEMP_PATTERN);
    std::vector<char> path(pattern.begin(), pattern.end());
    path.push_back('\0');
    // mkstemps creates the file exclusively (O_EXCL) with a fresh name.
    const int fd = ::mkostemps(path.data(), TEMP_SUFFIX_CHARS, O_CLOEXEC);
    if (fd < 0) {
        file.error_number = errno;
        file.error = in_folder(recording_folder(target), "") + ": " + std::strerror(errno);
        return file;
    }
    ::fchmod(fd, 0644);  // as a screenshot: readable by others, as pictures are
    file.fd = fd;
    file.temp_path = path.data();
    return file;
}

CommittedRecording commit_recording_file(RecordingFile& file, const RecordingTarget& target) {
    // The data must be on the disk before the name says the file is complete.
    if (::fsync(file.fd) != 0 && errno != EINVAL) return failed(file, file.temp_path, errno);
    const int fd = file.fd;
    file.fd = -1;
    if (::close(fd) != 0) return failed(file, file.temp_path, errno);
    if (!target.explicit_path.empty()) {
        if (::rename(file.temp_path.c_str(), target.explicit_path.c_str()) != 0)
            return failed(file, target.explicit_path, errno);
        file.temp_path.clear();
        return {target.explicit_path, {}, 0};
    }
    for (int copy = 1; copy <= MAX_COPIES; ++copy) {
        const std::string path = in_folder(target.folder, recording_file_name(target.local, copy));
        const int e = rename_new(file.temp_path, path);
        if (e == 0) {
            file.temp_path.clear();
            return {path, {}, 0};
        }
        if (e != EEXIST) return failed(file, path, e);
    }
    return failed(file, in_folder(target.folder, recording_file_name(target.local, 1)), EEXIST);
}

void discard_recording_file(RecordingFile& file) {
    if (file.fd >= 0) ::close(file.fd);
    file.fd = -1;
    if (!file.temp_path.empty()) ::unlink(file.temp_path.c_str());
    file.temp_path.clear();
}
