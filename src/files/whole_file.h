// Writing files so that a failure leaves nothing half-written behind, and
// nothing is written over that is not the program's to replace.
//
// Everything is written through a descriptor the program created itself
// (O_CREAT | O_EXCL): a name is never opened a second time, so a symlink or
// another file put at the name meanwhile is never written through. A failed
// write removes what it made, and only that: the name is unlinked only while it
// still is the file that was created. Files are made 0666 less the umask.
//
// The two ways to give a finished file its name, for every writer (pictures,
// recordings, scene files):
// - replacing: the name may be absent or a regular file, which is replaced in
//   one step; a device, a FIFO, a socket, a folder or a symlink at the name is
//   refused with a message naming the file and what it is, and left intact;
// - new: the name must be free (EEXIST otherwise); nothing is ever replaced.
// Data goes first to a hidden temporary file beside the target (a
// PendingFile), noted for removal should a signal end the program
// (temporary_files.h), and only takes the name once it is complete and synced.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <functional>
#include <string>

#include "files/temporary_files.h"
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

// A new empty file at path with mode 0666 less the umask; never an existing one.
CreatedFile create_new_file(const std::string& path, mode_t mode = 0666);

// Runs write on the created file's descriptor, then flushes it to the disk
// and closes it. False with error_number on any failure (the file stays).
bool write_created_file(CreatedFile& file, const StreamWriter& write, int& error_number);

// Unlinks path if it is still the file that was created (not a symlink or a
// file someone put there since). True when it was removed.
bool remove_created_file(const std::string& path, const CreatedFile& file);

// "" when path may be replaced (nothing there, or a regular file); else
// "<path>: a device, not a regular file" (a folder, a named pipe, a socket, a
// symbolic link), with EEXIST in error_number. A symlink is never followed.
std::string replace_refusal(const std::string& path, int& error_number);

// The hidden temporary file a finished file is written into before it takes
// its name. Removed by its destructor unless committed.
class PendingFile {
  public:
    PendingFile() = default;
    ~PendingFile() { discard(); }
    PendingFile(PendingFile&& other) noexcept;
    PendingFile& operator=(PendingFile&& other) noexcept;
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    // A new file ".<base>.<pid>-<n>.tmp" in folder ("dir" or "dir/"; "" is
    // refused with ENOENT, never taken for the current folder), base cut so
    // the name fits the filesystem's 255 bytes.
    static PendingFile create(const std::string& folder, const std::string& base);
    // The same in the folder of target, for target.
    static PendingFile beside(const std::string& target);

    bool ok() const { return !path_.empty(); }
    int error_number() const { return error_number_; }  // why create failed
    // The descriptor, open for writing until write() or a commit closes it.
    int fd() const { return file_.fd.get(); }
    const std::string& path() const { return path_; }

    // Runs write on the file through a stream, flushes, syncs and closes it.
    bool write(const StreamWriter& write, int& error_number);
    // Syncs and closes the file (if open), then gives it the name target,
    // replacing only an absent name or a regular file. On failure error is
    // "<target>: <reason>" and the file is removed.
    bool commit_replacing(const std::string& target, std::string& error, int& error_number);
    // As commit_replacing, but target must be free: false with EEXIST (the
    // file stays pending, for another name) when it is taken.
    bool commit_new(const std::string& target, int& error_number);
    // Closes and removes the file, if any.
    void discard();

  private:
    bool close_synced(int& error_number);

    CreatedFile file_;
    std::string path_;
    int error_number_ = 0;
    TemporaryNote note_;
};

// path gets the whole of what write produces, or stays as it was: replacing
// (above). On failure error is "<path>: <reason>" and no temporary file is left.
bool write_whole_file(const std::string& path, const StreamWriter& write, std::string& error,
                      int& error_number);

// The same for a name that must be free: EEXIST when it is taken, and then
// whatever is there stays untouched.
bool write_new_file(const std::string& path, const StreamWriter& write, std::string& error,
                    int& error_number);

}  // namespace files
