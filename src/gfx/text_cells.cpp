// The turned glyph rows of upward text, kept for a few fonts.
#include "gfx/text_cells.h"

#include <array>

namespace gfx_detail {
namespace {

// The program draws upwards in one font; a handful of places is plenty, and a
// font pushed out is simply turned again when it is used next.
constexpr int TURNED_FONT_PLACES = 8;

struct TurnedFonts {
    std::array<TurnedFont, TURNED_FONT_PLACES> places;
    int next_reused = 0;
};

TurnedFonts& kept() {
    // Built on first use, so it is ready even for a font prepared during static initialisation.
    static TurnedFonts fonts;
    return fonts;
}

// The address alone is not enough: a font whose size or pitch changed in place needs buffers of
// another size. Changed bits are left to TurnedFont::rows.
bool made_from(const TurnedFont& t, const GrFont& f) {
    return t.font == &f && t.width == f.width && t.height == f.height && t.pitch == f.pitch;
}

void make_all(TurnedFont& t, const GrFont& f) {
    t.font = &f;
    t.width = f.width;
    t.height = f.height;
    t.pitch = f.pitch;
    const size_t glyph_bytes = size_t(f.height) * size_t(f.pitch);
    // Reads 256 whole glyphs, so glyph_rows_readable must have held for the font.
    t.source.assign(f.bits.begin(), f.bits.begin() + std::ptrdiff_t(256 * glyph_bytes));
    t.turned.assign(size_t(256) * size_t(f.width) * size_t(turned_pitch(f)), 0);
    // Glyph 0 is skipped and keeps its zeroed, blank rows.
    for (int code = 1; code < 256; ++code) t.turn_glyph(code);
}

}  // namespace

void TurnedFont::turn_glyph(int code) {
    const size_t glyph_bytes = size_t(height) * size_t(pitch);
    std::memcpy(source.data() + size_t(code) * glyph_bytes, font->bits.data() + size_t(code) * glyph_bytes,
                glyph_bytes);
    const int tp = turned_pitch(*font);
    uint8_t* out = turned.data() + size_t(code) * size_t(width) * size_t(tp);
    // The loop only sets bits, so old ones must go first. In an 8x16 font (tp 2), r = 0 and c = 10
    // test glyph column 7 in row 10 and set 0x20 in byte 1.
    std::memset(out, 0, size_t(width) * size_t(tp));
    for (int r = 0; r < width; ++r)
        for (int c = 0; c < height; ++c)
            if (font->pixel(code, width - 1 - r, c)) out[r * tp + c / 8] |= uint8_t(0x80 >> (c % 8));
}

TurnedFont* turned_font(const GrFont& font) {
    if (!glyph_rows_readable(font)) return nullptr;
    TurnedFonts& k = kept();
    for (TurnedFont& t : k.places)
        if (t.font == &font) {
            if (!made_from(t, font)) make_all(t, font);
            return &t;
        }
    TurnedFont* place = nullptr;
    for (TurnedFont& t : k.places)
        if (!t.font) {
            place = &t;
            break;
        }
    if (!place) {
        // Places are reused in turn, so a pointer returned earlier may now describe another font;
        // fetch it again for each use.
        place = &k.places[size_t(k.next_reused)];
        k.next_reused = (k.next_reused + 1) % TURNED_FONT_PLACES;
    }
    make_all(*place, font);
    return place;
}

void prepare_turned_font(const GrFont& font) { turned_font(font); }

void forget_turned_font(const GrFont* font) {
    // Resetting nulls the font pointer, which marks the place as free for turned_font.
    for (TurnedFont& t : kept().places)
        if (t.font == font) t = TurnedFont{};
}

}  // namespace gfx_detail
