// psf_read_file for the browser build: the fonts were embedded at build time,
// so a path is looked up in that table; there is no file system to read.
#include <cstring>
#include <string>

#include "gfx/embedded_fonts.h"
#include "gfx/psf_reader.h"

bool psf_read_file(const char* path, PsfFont& out, std::string& error, PsfFileFailure* failure) {
    out = PsfFont{};
    PsfFileFailure ignored;
    PsfFileFailure& why = failure ? *failure : ignored;
    why = PsfFileFailure::NONE;
    if (path == nullptr) {
        error = "no font file named";
        why = PsfFileFailure::MISSING;
        return false;
    }
    for (std::size_t i = 0; i < gfx_detail::EMBEDDED_FONT_COUNT; ++i) {
        const gfx_detail::EmbeddedFile& file = gfx_detail::EMBEDDED_FONTS[i];
        if (std::strcmp(file.path, path) != 0) continue;
        if (!psf_parse(file.data, file.size, out, error)) {
            error = std::string(path) + ": corrupt: " + error;
            why = PsfFileFailure::CORRUPT;
            return false;
        }
        return true;
    }
    error = std::string(path) + ": not built into this page";
    why = PsfFileFailure::MISSING;
    return false;
}
