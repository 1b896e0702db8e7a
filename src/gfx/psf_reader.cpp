// PSF1 and PSF2 reader. Every size read from the file is checked against the
// bytes actually present before anything is copied, so a truncated or
// corrupt file is an error message, never an out-of-bounds read.
#include "gfx/psf_reader.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <string_view>

#include "files/regular_file.h"
#include "platform/cp437.h"

namespace {

constexpr uint8_t PSF1_MAGIC[2] = {0x36, 0x04};
// Selects 512 glyphs; without it a PSF1 font has 256.
constexpr uint8_t PSF1_MODE512 = 0x01;
constexpr uint8_t PSF1_MODEHASTAB = 0x02;
constexpr uint8_t PSF1_MODEHASSEQ = 0x04;
constexpr uint16_t PSF1_SEPARATOR = 0xFFFF;
constexpr uint16_t PSF1_STARTSEQ = 0xFFFE;

constexpr uint8_t PSF2_MAGIC[4] = {0x72, 0xb5, 0x4a, 0x86};
constexpr uint32_t PSF2_HAS_UNICODE_TABLE = 0x01;
// Neither 0xFF nor 0xFE can occur in UTF-8, so the table loop can test for these markers before it
// decodes a character.
constexpr uint8_t PSF2_SEPARATOR = 0xFF;
constexpr uint8_t PSF2_STARTSEQ = 0xFE;
constexpr size_t PSF2_HEADER_SIZE = 32;

// Also keeps the size arithmetic small: 256 pixels give a pitch of at most 32, so a glyph takes at
// most 32 * 256 = 8192 bytes.
constexpr int MAX_GLYPH_SIDE = 256;
constexpr uint32_t MAX_GLYPHS = 65536;
constexpr size_t MAX_FILE_BYTES = size_t(16) << 20;

// Little-endian whatever the host, and p need not be aligned. Bytes 20 01 00 00 (hex) give 0x120.
// The casts come before the shifts so that a high top byte does not shift into a sign bit.
uint32_t read_u32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Puts the table in the order glyph_for searches by. Pairs are appended in glyph order and the
// sort is stable, so of (0x41, 65) and (0x41, 200) the pair with glyph 65 stays.
void finish_unicode(PsfFont& f) {
    std::stable_sort(f.unicode.begin(), f.unicode.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // A code point listed for several glyphs keeps its first glyph.
    f.unicode.erase(std::unique(f.unicode.begin(), f.unicode.end(),
                                [](const auto& a, const auto& b) { return a.first == b.first; }),
                    f.unicode.end());
}

// Drops whatever a parser had already stored, so a late failure leaves no half-filled font.
bool fail(PsfFont& out, std::string& error, const char* message) {
    out = PsfFont{};
    error = message;
    return false;
}

// The header is four bytes and the width is fixed at 8, so a glyph takes one byte per row. With
// 256 glyphs of 16 rows the bitmaps take 4096 bytes and the Unicode table starts at byte 4100.
bool parse_psf1(const uint8_t* data, size_t size, PsfFont& out, std::string& error) {
    if (size < 4) return fail(out, error, "PSF1 header truncated");
    const uint8_t mode = data[2];
    const int height = data[3];
    if (height == 0) return fail(out, error, "PSF1 glyph height 0");
    const int count = (mode & PSF1_MODE512) ? 512 : 256;
    const size_t glyph_bytes = size_t(count) * size_t(height);
    // Subtracting on this side cannot wrap, as size is at least 4 here.
    if (size - 4 < glyph_bytes) return fail(out, error, "PSF1 glyph data truncated");
    out.version = 1;
    out.width = 8;
    out.height = height;
    out.pitch = 1;
    out.glyph_count = count;
    out.bitmaps.assign(data + 4, data + 4 + glyph_bytes);
    if (mode & (PSF1_MODEHASTAB | PSF1_MODEHASSEQ)) {
        size_t pos = 4 + glyph_bytes;
        // The nth list in the table belongs to glyph n. A table that ends early is accepted, and
        // the remaining glyphs get no entries.
        for (int glyph = 0; glyph < count && pos + 1 < size; ++glyph) {
            bool in_sequence = false;
            while (pos + 1 < size) {
                const uint16_t u = uint16_t(data[pos] | data[pos + 1] << 8);
                pos += 2;
                if (u == PSF1_SEPARATOR) break;
                // What follows this marker, up to the separator, is sequences of several code
                // points. A lookup by one code point cannot use them, so they are skipped.
                if (u == PSF1_STARTSEQ)
                    in_sequence = true;
                else if (!in_sequence)
                    out.unicode.emplace_back(char32_t(u), glyph);
            }
        }
        finish_unicode(out);
    }
    return true;
}

// Checks run in dependency order: the side limits come before the products built from them, and
// the header size before it is subtracted from size.
bool parse_psf2(const uint8_t* data, size_t size, PsfFont& out, std::string& error) {
    if (size < PSF2_HEADER_SIZE) return fail(out, error, "PSF2 header truncated");
    const uint32_t header_size = read_u32(data + 8);
    const uint32_t flags = read_u32(data + 12);
    const uint32_t count = read_u32(data + 16);
    const uint32_t char_size = read_u32(data + 20);
    const uint32_t height = read_u32(data + 24);
    const uint32_t width = read_u32(data + 28);
    if (width == 0 || height == 0 || width > MAX_GLYPH_SIDE || height > MAX_GLYPH_SIDE)
        return fail(out, error, "PSF2 glyph size out of range");
    if (count == 0 || count > MAX_GLYPHS) return fail(out, error, "PSF2 glyph count out of range");
    // Rows are padded to whole bytes: a width of 12 gives (12 + 7) / 8 = 2.
    const uint32_t pitch = (width + 7) / 8;
    if (char_size != pitch * height) return fail(out, error, "PSF2 glyph byte size inconsistent");
    // Glyphs start at header_size, not at 32, so a longer header is stepped over. The upper bound
    // keeps the subtraction below from wrapping.
    if (header_size < PSF2_HEADER_SIZE || header_size > size)
        return fail(out, error, "PSF2 header size out of range");
    const size_t glyph_bytes = size_t(count) * char_size;
    if (size - header_size < glyph_bytes) return fail(out, error, "PSF2 glyph data truncated");
    out.version = 2;
    out.width = int(width);
    out.height = int(height);
    out.pitch = int(pitch);
    out.glyph_count = int(count);
    out.bitmaps.assign(data + header_size, data + header_size + glyph_bytes);
    if (flags & PSF2_HAS_UNICODE_TABLE) {
        // Spans the whole file so that pos is the same offset here and in data.
        const std::string_view bytes(reinterpret_cast<const char*>(data), size);
        size_t pos = header_size + glyph_bytes;
        for (uint32_t glyph = 0; glyph < count && pos < size; ++glyph) {
            bool in_sequence = false;
            while (pos < size) {
                const uint8_t b = data[pos];
                if (b == PSF2_SEPARATOR) {
                    ++pos;
                    break;
                }
                if (b == PSF2_STARTSEQ) {
                    in_sequence = true;
                    ++pos;
                    continue;
                }
                // The loop relies on decode_utf8 moving pos past the character. Characters inside
                // a sequence are decoded too, only to step over them.
                char32_t cp = 0;
                if (!platform::decode_utf8(bytes, pos, cp))
                    return fail(out, error, "PSF2 Unicode table malformed");
                if (!in_sequence) out.unicode.emplace_back(cp, int(glyph));
            }
        }
        finish_unicode(out);
    }
    return true;
}

}  // namespace

// lower_bound gives the first entry not below cp, which may be a larger one. With entries 0x41 and
// 0x43, looking up 0x42 lands on 0x43, so equality is checked before its glyph is returned.
int PsfFont::glyph_for(char32_t cp) const {
    const auto it = std::lower_bound(unicode.begin(), unicode.end(), cp,
                                     [](const auto& e, char32_t v) { return e.first < v; });
    return it != unicode.end() && it->first == cp ? it->second : -1;
}

// The size is tested before each memcmp, so very short input falls through to the bad magic
// message.
bool psf_parse(const uint8_t* data, size_t size, PsfFont& out, std::string& error) {
    out = PsfFont{};
    if (data && size >= 2 && std::memcmp(data, PSF1_MAGIC, 2) == 0) return parse_psf1(data, size, out, error);
    if (data && size >= 4 && std::memcmp(data, PSF2_MAGIC, 4) == 0) return parse_psf2(data, size, out, error);
    return fail(out, error, "not a PSF font (bad magic number)");
}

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
    // Given up only once gzdopen has succeeded, since from then on gzclose closes the descriptor
    // and a second close must not follow.
    opened.fd.release();
    std::vector<uint8_t> bytes;
    uint8_t chunk[16384];
    int n = 0;
    // The limit counts decompressed bytes, so a small file that expands hugely stops too. The
    // buffer can pass the limit by at most one chunk, which is what the size check below detects.
    while ((n = gzread(f, chunk, sizeof chunk)) > 0 && bytes.size() <= MAX_FILE_BYTES)
        bytes.insert(bytes.end(), chunk, chunk + n);
    // The last gzread result tells the cases apart: negative for an error, 0 at the end of the
    // data, positive when the limit stopped the loop.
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
