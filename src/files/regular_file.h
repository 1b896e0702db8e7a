// Opening and reading files the program is given to read (its fonts, the
// user's user-dirs file) without being fooled by what sits at the name.
//
// Only a regular file is read: a FIFO, a device (/dev/zero), a socket or a
// folder is refused before a byte is read, and the open itself never waits
// (O_NONBLOCK, cleared again once the file is known to be regular). A read
// takes at most max_bytes and refuses a larger file, so no file can make the
// program grow without bound. Every failure says which file and what is wrong.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>

#include "files/unique_fd.h"

namespace files {

enum class FileProblem { NONE, MISSING, NOT_REGULAR, UNREADABLE, TOO_LARGE };

struct OpenedFile {
    UniqueFd fd;  // open for reading when problem is NONE
    FileProblem problem = FileProblem::NONE;
    int error_number = 0;  // the errno behind MISSING or UNREADABLE
    std::string message;   // "<path>: <what is wrong>" when problem is not NONE
};

// What a file that is not a regular one is, for messages: "a device, not a
// regular file", "a symbolic link, not a regular file" ...
const char* kind_of_file(mode_t mode);

// Opens path for reading if it is a regular file (a symlink to one counts).
OpenedFile open_regular_file(const std::string& path);

struct FileText {
    std::string text;  // the whole file when problem is NONE
    FileProblem problem = FileProblem::NONE;
    int error_number = 0;
    std::string message;
};

// The whole of a regular file of at most max_bytes.
FileText read_regular_file(const std::string& path, std::size_t max_bytes);

}  // namespace files
