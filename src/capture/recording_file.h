// Where a recording is written, and how it comes to have its name.
//
// A recording is written to a hidden temporary file in the folder it belongs
// in (files::PendingFile: created exclusively, 0666 less the umask as every
// picture, removed on failure or when a signal ends the program), and given
// its name only when it is complete, so no half-written GIF is ever seen under
// the name. In the pictures folder (chosen as for screenshots, never the
// current folder) the name is kelpra-YYYYMMDD-HHMMSS.gif of the recording's
// start, never replacing a file: -2, -3 ... before ".gif" when the name is
// taken. A path named by a script replaces a regular file, as a tool's output
// file does, and nothing else (a device, a symlink ... is refused).
#pragma once

#include <ctime>
#include <string>

#include "files/whole_file.h"

struct RecordingTarget {
    std::string folder;         // the pictures folder; unused with a path
    std::tm local{};            // the start, for the name
    std::string explicit_path;  // a script's file; "" for the pictures folder
};

struct RecordingFile {
    files::PendingFile file;  // the temporary file, open for writing unless error is set
    std::string error;        // why it could not be made
    int error_number = 0;
    int fd() const { return file.fd(); }
};

// kelpra-YYYYMMDD-HHMMSS.gif; copy 2 and on get "-<copy>" before ".gif".
std::string recording_file_name(const std::tm& local, int copy);

// The folder a target's file goes into ("" for the pictures folder when there is none).
std::string recording_folder(const RecordingTarget& target);

// What a recording says when there is no folder for it: the screenshots' words.
inline constexpr const char* NO_PICTURES_FOLDER = "no pictures folder and no home folder";

// Creates the temporary file in the target's folder.
RecordingFile open_recording_file(const RecordingTarget& target);

struct CommittedRecording {
    std::string path;  // the finished file; "" on failure (the temporary file is removed)
    std::string error;
    int error_number = 0;
};
// Closes the file and gives it its name.
CommittedRecording commit_recording_file(RecordingFile& file, const RecordingTarget& target);

// Closes and removes the temporary file.
void discard_recording_file(RecordingFile& file);
