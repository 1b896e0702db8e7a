// UTF-8 -> CP437 conversion of the program's texts.
#include "gfx/cp437.h"

std::string utf8_to_cp437(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t cp = 0;
        // A malformed sequence gives up one byte at a time, each a '?'.
        const int code = platform::decode_utf8(utf8, pos, cp) ? unicode_to_cp437(cp) : -1;
        out += code < 0 ? '?' : char(code);
    }
    return out;
}
