// Hidden temporary files that a signal ending the program must not leave behind.
//
// A file that is still being written (a recording's hidden file, a picture not
// yet complete) is noted here while it exists; a signal that ends the program
// (SIGTERM, SIGINT, SIGHUP, SIGPIPE) removes every noted file and then ends
// the program as that signal does by default. A signal that was ignored when
// the program started stays ignored (nohup, or SIGPIPE ignored by the window).
// SIGXFSZ is ignored: a file size limit (ulimit -f) becomes a write failing
// with EFBIG, handled as a full disk, instead of a killed program.
#pragma once

#include <string>

namespace files {

// Once, early in main (before a library installs handlers of its own).
void remove_temporaries_on_signals();

// A note of one temporary file; forgotten when it goes (or on forget()).
class TemporaryNote {
  public:
    TemporaryNote() = default;
    explicit TemporaryNote(const std::string& path);
    ~TemporaryNote() { forget(); }
    TemporaryNote(TemporaryNote&& other) noexcept;
    TemporaryNote& operator=(TemporaryNote&& other) noexcept;
    TemporaryNote(const TemporaryNote&) = delete;
    TemporaryNote& operator=(const TemporaryNote&) = delete;
    // The file is complete under its name, or removed: a signal leaves it alone.
    void forget();

  private:
    int slot_ = -1;  // -1: not noted (none, or no room: the file is then only removed on failure)
};

}  // namespace files
