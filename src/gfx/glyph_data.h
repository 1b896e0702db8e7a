// Glyph tables of our own: the whole 6x8 font, and the 8x8 glyphs for the
// CP437 codes the 8x8 console font has no glyph for. Each entry is one CP437
// code and its eight rows; codes appear at most once per table.
#pragma once

#include <cstdint>

namespace gfx_detail {

struct Glyph6x8 {
    uint8_t code;
    uint8_t rows[8];  // 5 bits used, bit 4 = leftmost pixel
};
extern const Glyph6x8 FONT_6X8_GLYPHS[];
extern const int FONT_6X8_GLYPH_COUNT;

struct Glyph8x8 {
    uint8_t code;
    uint8_t rows[8];  // bit 7 = leftmost pixel
};
extern const Glyph8x8 EXTRA_8X8_GLYPHS[];
extern const int EXTRA_8X8_GLYPH_COUNT;

}  // namespace gfx_detail
