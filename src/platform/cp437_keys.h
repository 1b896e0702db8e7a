// Typed characters to key codes: the CP437 byte of one Unicode character, and
// the same for the UTF-8 character at the start of a text-input string.
// Invariants: printable ASCII (0x20..0x7E) maps to itself, the upper half of
// CP437 (0x80..0xFF) to its bytes; codes below 0x20 are never produced, so a
// typed character can't pose as Return, Backspace or ESC. -1 means no code.
#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

int cp437_from_unicode(char32_t cp);

// Decodes the UTF-8 character that starts text and returns its CP437 code, or
// -1 when it is malformed or has none. used is set to the bytes consumed: at
// least 1 for non-empty text, so a caller walking a string always advances.
int cp437_from_utf8_char(std::string_view text, std::size_t& used);

}  // namespace platform
