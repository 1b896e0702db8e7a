// Reader of PC Screen Font files, versions 1 and 2, plain or gzip-compressed.
//
// A PsfFont holds glyph_count glyphs of width x height, `pitch` bytes per row,
// most significant bit leftmost, and (when the file has one) its Unicode table
// as code point -> glyph pairs sorted by code point. A parse either succeeds
// with all of that consistent, or fails with a message and leaves `out` empty.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct PsfFont {
    int version = 0;  // 1 or 2
    int width = 0;
    int height = 0;
    int pitch = 0;
    int glyph_count = 0;
    std::vector<uint8_t> bitmaps;                   // glyph_count * height * pitch
    std::vector<std::pair<char32_t, int>> unicode;  // sorted by code point

    // Glyph index for a code point, -1 when the table lacks it (or there is none).
    int glyph_for(char32_t cp) const;
    const uint8_t* glyph(int index) const { return bitmaps.data() + size_t(index) * height * pitch; }
};

bool psf_parse(const uint8_t* data, size_t size, PsfFont& out, std::string& error);

// Why a font file could not be read: what a user would do about it differs.
enum class PsfFileFailure { NONE, MISSING, NOT_REGULAR, UNREADABLE, CORRUPT };

// Reads a font file: on the desktop through zlib, so .psf and .psf.gz both
// work; only a regular file is opened (a FIFO or a folder is refused at once,
// never waited on), and at most a font's worth of bytes is read. In the
// browser build (no zlib, no font folder) from the fonts embedded at build
// time, gunzipped, under the same paths (embedded_fonts.h). error names the
// file and what is wrong; failure (when given) says which of the cases it was.
bool psf_read_file(const char* path, PsfFont& out, std::string& error, PsfFileFailure* failure = nullptr);
