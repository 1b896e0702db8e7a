/*
 * Decodes the text one character at a time and copies it, doubles it or writes it as hex escapes.
 */
#include "capture/terminal_text.h"

#include <cstdio>

#include "platform/cp437.h"

std::string terminal_safe(std::string_view s) {
    std::string out;
    std::size_t pos = 0;
    while (pos < s.size()) {
        const std::size_t start = pos;
        char32_t cp = 0;
        const bool valid = platform::decode_utf8(s, pos, cp);
        if (valid && cp == U'\\') {
            out += "\\\\";
        } else if (valid && cp >= 0x20 && cp != 0x7F && !(cp >= 0x80 && cp < 0xA0)) {
            out.append(s, start, pos - start);
        } else {
            // Escapes go by byte, not by code point: U+0085, stored as C2 85, comes out as
            // \xC2\x85.
            for (std::size_t i = start; i < pos; ++i) {
                char hex[5];
                std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(s[i]));
                out += hex;
            }
        }
    }
    return out;
}
