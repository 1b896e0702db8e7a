// psf_read_file for the desktop: the console fonts as Debian ships them,
// gzip-compressed or plain, read through zlib. Only a regular file is opened
// (a FIFO or a folder is refused at once, never waited on), and at most a
// font's worth of bytes is read.
#include <zlib.h>

#include <string>
#include <vector>

#include "files/regular_file.h"
#include "gfx/psf_reader.h"

namespace {
constexpr size_t MAX_FILE_BYTES = size_t(16) << 20;
}  // namespace

bool psf_read_file(const char* path, PsfFont& out, std::string& error, PsfFileFailure* failure) {
    out = PsfFont{};
    PsfFileFailure ignored;
    PsfFileFailure& why = failure ? *failure : ignored;
    why = PsfFileFailure::NONE;
    if (!path) {
        error = "no font file named";
        why = PsfFileFailure::MISSING;
        return false;
    }
    files::OpenedFile opened = files::open_regular_file(path);
    if (!opened.fd) {
        error = opened.message;
        why = opened.problem == files::FileProblem::MISSING       ? PsfFileFailure::MISSING
              : opened.problem == files::FileProblem::NOT_REGULAR ? PsfFileFailure::NOT_REGULAR
                                                                  : PsfFileFailure::UNREADABLE;
        return false;
    }
    // zlib takes the descriptor over (and closes it); a plain .psf is read as it is.
    gzFile f = gzdopen(opened.fd.get(), "rb");
    if (!f) {
        error = std::string(path) + ": cannot be read (out of memory)";
        why = PsfFileFailure::UNREADABLE;
        return false;
    }
    opened.fd.release();
    std::vector<uint8_t> bytes;
    uint8_t chunk[16384];
    int n = 0;
    while ((n = gzread(f, chunk, sizeof chunk)) > 0 && bytes.size() <= MAX_FILE_BYTES)
        bytes.insert(bytes.end(), chunk, chunk + n);
    const bool read_error = n < 0;
    gzclose(f);
    if (read_error) {
        error = std::string(path) + ": corrupt compressed data";
        why = PsfFileFailure::CORRUPT;
        return false;
    }
    if (bytes.size() > MAX_FILE_BYTES) {
        error = std::string(path) + ": too large for a font";
        why = PsfFileFailure::CORRUPT;
        return false;
    }
    if (!psf_parse(bytes.data(), bytes.size(), out, error)) {
        error = std::string(path) + ": corrupt: " + error;
        why = PsfFileFailure::CORRUPT;
        return false;
    }
    return true;
}
