#include "platform/cp437_keys.h"

#include <cstdint>

namespace platform {

namespace {

// Unicode characters of CP437 bytes 0x80..0xFF, in byte order.
constexpr char16_t CP437_UPPER_HALF[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  // 98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // A8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // C8
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // D8
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // E0
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // E8
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // F0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  // F8
};

// Characters a keyboard may send for the same glyph under another code point.
struct Cp437Alias {
    char32_t cp;
    int code;
};
constexpr Cp437Alias CP437_ALIASES[] = {
    {0x03B2, 0xE1},  // Greek beta, drawn by the sharp s glyph
    {0x03BC, 0xE6},  // Greek mu, same glyph as the micro sign
    {0x2126, 0xEA},  // ohm sign
    {0x2211, 0xE4},  // n-ary summation
    {0x2208, 0xEE},  // element of
};

// Lead bytes of multi-byte UTF-8 sequences.
struct Utf8Lead {
    uint8_t mask, value;
    std::size_t length;
    char32_t min_cp;  // smaller values are overlong encodings
};
constexpr Utf8Lead UTF8_LEADS[] = {
    {0xE0, 0xC0, 2, 0x80},
    {0xF0, 0xE0, 3, 0x800},
    {0xF8, 0xF0, 4, 0x10000},
};

}  // namespace

int cp437_from_unicode(char32_t cp) {
    if (cp >= 0x20 && cp <= 0x7E) return static_cast<int>(cp);
    if (cp < 0x80) return -1;
    for (int i = 0; i < 128; ++i)
        if (CP437_UPPER_HALF[i] == cp) return 0x80 + i;
    for (const Cp437Alias& alias : CP437_ALIASES)
        if (alias.cp == cp) return alias.code;
    return -1;
}

int cp437_from_utf8_char(std::string_view text, std::size_t& used) {
    used = text.empty() ? 0 : 1;
    if (text.empty()) return -1;
    const auto lead = static_cast<uint8_t>(text[0]);
    if (lead < 0x80) return cp437_from_unicode(lead);
    const Utf8Lead* form = nullptr;
    for (const Utf8Lead& candidate : UTF8_LEADS)
        if ((lead & candidate.mask) == candidate.value) form = &candidate;
    if (form == nullptr) return -1;  // a continuation byte or an invalid lead: skip it alone
    const std::size_t length = form->length;
    char32_t cp = lead & static_cast<uint8_t>(~form->mask);
    if (text.size() < length) return -1;
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<uint8_t>(text[i]);
        if ((byte & 0xC0) != 0x80) return -1;
        cp = (cp << 6) | (byte & 0x3F);
    }
    // Overlong forms, surrogates and values beyond Unicode are not characters.
    if (cp < form->min_cp || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return -1;
    used = length;
    return cp437_from_unicode(cp);
}

}  // namespace platform
