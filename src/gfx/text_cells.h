// Text cells (private to the drawing library): the turned glyph rows that upward
// text writes, and the per-pixel path every cell used to take, kept as the
// reference the fast path is checked against.
//
// Turned rows of a glyph are the glyph as GR_TEXT_UP shows it, turned 90 degrees
// counter-clockwise: font.width rows, top first, of turned_pitch(font) bytes,
// most significant bit leftmost. Row r holds glyph column width - 1 - r; its bit c
// is the glyph's pixel c rows from the top. They are made from the font's bits
// and checked against them on every use (a glyph whose bits changed is turned
// again), so they can never show another picture than GrFont::pixel.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "gfx/gr_font.h"
#include "gfx/gr_types.h"

namespace gfx_detail {

inline int turned_pitch(const GrFont& f) { return (f.height + 7) / 8; }

// True when font's glyph data follow the GrFont invariant closely enough to be
// read row by row: 256 glyphs of height rows of at least (width + 7) / 8 bytes.
inline bool glyph_rows_readable(const GrFont& f) {
    return f.width > 0 && f.height > 0 && f.pitch >= (f.width + 7) / 8 &&
           f.bits.size() >= size_t(256) * size_t(f.height) * size_t(f.pitch);
}

// The turned rows of one font and the glyph bits they were made from.
struct TurnedFont {
    const GrFont* font = nullptr;
    int width = 0, height = 0, pitch = 0;
    std::vector<uint8_t> source;  // height * pitch bytes a glyph, as the font had them
    std::vector<uint8_t> turned;  // width * turned_pitch bytes a glyph

    // Turned rows of glyph code (1..255), turned again first if its bits changed.
    const uint8_t* rows(int code) {
        const size_t glyph_bytes = size_t(height) * size_t(pitch);
        const uint8_t* now = font->bits.data() + size_t(code) * glyph_bytes;
        uint8_t* was = source.data() + size_t(code) * glyph_bytes;
        if (!same_bytes(now, was, glyph_bytes)) turn_glyph(code);
        return turned.data() + size_t(code) * size_t(width) * size_t(turned_pitch(*font));
    }
    // Copies glyph code's bits into source and turns them into its turned rows.
    void turn_glyph(int code);

  private:
    // The 8- and 16-byte glyphs of the PC fonts compare in one or two words.
    static bool same_bytes(const uint8_t* a, const uint8_t* b, size_t n) {
        if (n == 8 || n == 16) {
            uint64_t a0, b0, a1 = 0, b1 = 0;
            std::memcpy(&a0, a, 8);
            std::memcpy(&b0, b, 8);
            if (n == 16) {
                std::memcpy(&a1, a + 8, 8);
                std::memcpy(&b1, b + 8, 8);
            }
            return ((a0 ^ b0) | (a1 ^ b1)) == 0;
        }
        return std::memcmp(a, b, n) == 0;
    }
};

// The turned rows of font, made now if they were not kept (a few fonts are kept,
// the library's own first); nullptr when the font's bits are not readable.
TurnedFont* turned_font(const GrFont& font);
// Makes them at once: for the fonts the library builds, so drawing never has to.
void prepare_turned_font(const GrFont& font);
// Drops them; called before a font made by the library is freed.
void forget_turned_font(const GrFont* font);

// GrDrawString with every cell drawn pixel by pixel through GrFont::pixel and a
// clip test each: the reference for the row-wise fast path.
void draw_string_per_pixel(const char* text, int len, int x, int y, const GrTextOption* opt);

}  // namespace gfx_detail
