#include "capture/recording_file.h"

#include <cerrno>
#include <cstring>

#include "capture/screenshot.h"

namespace {

// As for screenshots: far more than one second's worth of recordings.
constexpr int MAX_COPIES = 1000;
// The temporary file's name before the recording has its own.
constexpr const char* TEMP_BASE = "kelpra-recording.gif";

std::string in_folder(const std::string& folder, const std::string& name) {
    return folder.back() == '/' ? folder + name : folder + "/" + name;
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
    RecordingFile out;
    const std::string folder = recording_folder(target);
    if (folder.empty()) {
        // Never the current folder: with no pictures folder there is no recording, as no screenshot.
        out.error_number = ENXIO;
        out.error = NO_PICTURES_FOLDER;
        return out;
    }
    if (!target.explicit_path.empty()) {
        // Refused at once, not after two minutes of recording.
        out.error = files::replace_refusal(target.explicit_path, out.error_number);
        if (!out.error.empty()) return out;
    }
    out.file = files::PendingFile::create(folder, TEMP_BASE);
    if (!out.file.ok()) {
        out.error_number = out.file.error_number();
        out.error = in_folder(folder, "") + ": " + std::strerror(out.error_number);
    }
    return out;
}

CommittedRecording commit_recording_file(RecordingFile& file, const RecordingTarget& target) {
    if (!target.explicit_path.empty()) {
        CommittedRecording done;
        if (!file.file.commit_replacing(target.explicit_path, done.error, done.error_number)) return done;
        done.path = target.explicit_path;
        return done;
    }
    for (int copy = 1; copy <= MAX_COPIES; ++copy) {
        const std::string path = in_folder(target.folder, recording_file_name(target.local, copy));
        int e = 0;
        if (file.file.commit_new(path, e)) return {path, {}, 0};
        if (e != EEXIST) return failed(file, path, e);
    }
    return failed(file, in_folder(target.folder, recording_file_name(target.local, 1)), EEXIST);
}

void discard_recording_file(RecordingFile& file) { file.file.discard(); }
