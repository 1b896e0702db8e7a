// psf_read_file for the desktop: the console fonts as Debian ships them,
// gzip-compressed or plain, read through zlib.
#include <zlib.h>

#include <string>
#include <vector>

#include "gfx/psf_reader.h"

namespace {
constexpr size_t MAX_FILE_BYTES = size_t(16) << 20;
}  // namespace

bool psf_read_file(const char* path, PsfFont& out, std::string& error) {
    out = PsfFont{};
    gzFile f = path ? gzopen(path, "rb") : nullptr;
    if (!f) {
        error = std::string("cannot open ") + (path ? path : "(null)");
        return false;
    }
    std::vector<uint8_t> bytes;
    uint8_t chunk[16384];
    int n = 0;
    while ((n = gzread(f, chunk, sizeof chunk)) > 0 && bytes.size() <= MAX_FILE_BYTES)
        bytes.insert(bytes.end(), chunk, chunk + n);
    const bool read_error = n < 0;
    gzclose(f);
    if (read_error) {
        error = std::string("cannot read ") + path + " (corrupt compressed data)";
        return false;
    }
    if (bytes.size() > MAX_FILE_BYTES) {
        error = std::string(path) + " is too large for a font";
        return false;
    }
    if (!psf_parse(bytes.data(), bytes.size(), out, error)) {
        error = std::string(path) + ": " + error;
        return false;
    }
    return true;
}
