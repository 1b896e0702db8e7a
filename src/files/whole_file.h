// Writing files so that a failure leaves nothing half-written behind.
//
// Everything is written through a descriptor the program created itself
// (O_CREAT | O_EXCL): a name is never opened a second time, so a symlink or
// another file put at the name meanwhile is never written through. A failed
// write removes what it made, and only that: the name is unlinked only while it
// still is the file that was created.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <functional>
#include <string>

#include "files/unique_fd.h"

namespace files {

// Writes the contents to an open stream; false on failure with error_number
// set (0 when no errno tells why).
using StreamWriter = std::function<bool(std::FILE* file, int& error_number)>;

struct CreatedFile {
    UniqueFd fd;  // open for writing; -1 when the file could not be made
    dev_t device = 0;
    ino_t inode = 0;
    int error_number = 0;  // why not (EEXIST: the name was taken)
};

// A new empty file at path with mode 0644 (less the umask); never an existing one.
CreatedFile create_new_file(const std::string& path, mode_t mode = 0644);

// Runs write on the created file's descriptor, then flushes it to the disk
// and closes it. False with error_number on any failure (the file stays).
bool write_created_file(CreatedFile& file, const StreamWriter& write, int& error_number);

// Unlinks path if it is still the file that was created (not a symlink or a
// file someone put there since). True when it was removed.
bool remove_created_file(const std::string& path, const CreatedFile& file);

// path gets the whole of what write produces, or stays as it was: the data
// goes to a new file beside it, which replaces path only once complete. A
// symlink at path is replaced, never followed. On failure error is
// "<path>: <reason>" and no temporary file is left.
bool write_whole_file(const std::string& path, const StreamWriter& write, std::string& error,
                      int& error_number);

}  // namespace files
