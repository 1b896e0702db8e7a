// Glyph access, font metrics and converted (resized) fonts.
#include <algorithm>
#include <new>

#include "gfx/grx.h"

bool GrFont::pixel(int code, int x, int y) const {
    if (code <= 0 || code > 255 || x < 0 || y < 0 || x >= width || y >= height || bits.empty()) return false;
    // Glyphs are stored one after another, each height * pitch bytes. In an 8x16 font with pitch
    // 1, row 3 of code 65 is byte 65 * 16 + 3 = 1043.
    const uint8_t byte = bits[(size_t(code) * size_t(height) + size_t(y)) * size_t(pitch) + size_t(x / 8)];
    return (byte & (0x80 >> (x % 8))) != 0;
}

GrFont* GrBuildConvertedFont(const GrFont* src, int cvt, int w, int h, int minch, int maxch) {
    if (!src || !src->has_glyphs()) return nullptr;
    // Without the resize flag the caller's w and h are ignored, but the source size must still
    // pass the limit below.
    if (!(cvt & GR_FONTCVT_RESIZE)) {
        w = src->width;
        h = src->height;
    }
    constexpr int MAX_SIDE = 256;
    if (w < 1 || h < 1 || w > MAX_SIDE || h > MAX_SIDE) return nullptr;
    // If minch is still above maxch after clamping, the loop never runs and every glyph stays
    // blank.
    minch = std::clamp(minch, 0, 255);
    maxch = std::clamp(maxch, 0, 255);
    auto* f = new (std::nothrow) GrFont;
    if (!f) return nullptr;
    f->width = w;
    f->height = h;
    // Rounds up to whole bytes: a width of 9 needs 2.
    f->pitch = (w + 7) / 8;
    f->bits.assign(size_t(256) * size_t(h) * size_t(f->pitch), 0);
    // Nearest neighbour: target pixel (x, y) takes source pixel (x * sw / w, y * sh / h).
    for (int code = minch; code <= maxch; ++code) {
        for (int y = 0; y < h; ++y) {
            uint8_t* row = f->bits.data() + (size_t(code) * size_t(h) + size_t(y)) * size_t(f->pitch);
            // Integer division picks the source row: going from 8 rows to 16, y = 5 reads row 5 *
            // 8 / 16 = 2.
            const int sy = y * src->height / h;
            for (int x = 0; x < w; ++x)
                if (src->pixel(code, x * src->width / w, sy)) row[x / 8] |= uint8_t(0x80 >> (x % 8));
        }
    }
    return f;
}

void GrUnloadFont(GrFont* font) {
    // The PC fonts are global objects, so deleting one would be undefined behaviour.
    if (!font || font == &GrFont_PC8x16 || font == &GrFont_PC8x8 || font == &GrFont_PC6x8) return;
    delete font;
}

int GrFontCharWidth(const GrFont* font, int) { return font ? font->width : 0; }

int GrFontCharHeight(const GrFont* font, int) { return font ? font->height : 0; }

int GrFontStringWidth(const GrFont* font, const char*, int len) {
    // The pitch is fixed, so the text is never read: 5 cells of width 8 give 40.
    return font && len > 0 ? font->width * len : 0;
}

int GrFontStringHeight(const GrFont* font, const char*, int) { return font ? font->height : 0; }
