#include "platform/cp437_keys.h"

#include "platform/cp437.h"

namespace platform {

int cp437_from_unicode(char32_t cp) {
    // The code page's glyphs for 0x01..0x1F and 0x7F share their bytes with
    // control keys, so those characters have no key code.
    const int code = unicode_to_cp437(cp);
    return code < 0x20 || code == 0x7F ? -1 : code;
}

int cp437_from_utf8_char(std::string_view text, std::size_t& used) {
    used = 0;
    if (text.empty()) return -1;
    char32_t cp = 0;
    const bool whole = decode_utf8(text, used, cp);
    return whole ? cp437_from_unicode(cp) : -1;
}

}  // namespace platform
