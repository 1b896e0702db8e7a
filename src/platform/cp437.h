// The PC code page 437, the encoding of every byte the fonts draw, and the
// UTF-8 decoder that brings texts, typed characters and font tables into it.
// Invariants: the table is the standard CP437 one (0x01..0x1F and 0x7F as the
// PC's graphic symbols, 0x00 as U+0000) and each of its 255 other characters
// maps back to its own byte; decode_utf8 accepts only well-formed UTF-8 (no
// overlong forms, surrogates, values beyond U+10FFFF or cut-off sequences).
#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

// Unicode of a CP437 byte.
char32_t cp437_to_unicode(unsigned char code);
// CP437 byte of a Unicode code point, or -1 when the code page lacks it.
// Control characters (below 0x20, and 0x7F) stay themselves, so line breaks
// and tabs in a text survive; a few other characters map to the glyph that
// stands for them (Greek beta to the sharp s, the ohm sign to omega, ...).
int unicode_to_cp437(char32_t cp);

// Decodes the code point at text[pos] into cp and moves pos past it. On
// malformed input returns false and moves pos past the first byte only, so a
// caller walking a string always advances and resynchronises at the next one.
// pos must be below text.size().
bool decode_utf8(std::string_view text, std::size_t& pos, char32_t& cp);

}  // namespace platform
