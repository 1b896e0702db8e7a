// The CP437 table and the UTF-8 decoder every text goes through.
#include "platform/cp437.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

TEST(Cp437, TableIsABijection) {
    for (int code = 1; code < 256; ++code)
        EXPECT_EQ(unicode_to_cp437(cp437_to_unicode(static_cast<unsigned char>(code))), code) << code;
}

struct DecodeCase {
    const char* name;
    std::string text;
    bool whole;
    char32_t cp;  // when whole
    std::size_t end;
};

// The edges of each sequence length, where an off-by-one in a limit would
// let a malformed sequence through or turn a good one away.
TEST(Cp437, DecodesUtf8AtTheEdgesOfEachLength) {
    const DecodeCase cases[] = {
        {"NUL", std::string(1, '\0'), true, 0x00, 1},
        {"last one-byte", "\x7F", true, 0x7F, 1},
        {"first two-byte", "\xC2\x80", true, 0x80, 2},
        {"last two-byte", "\xDF\xBF", true, 0x7FF, 2},
        {"first three-byte", "\xE0\xA0\x80", true, 0x800, 3},
        {"before the surrogates", "\xED\x9F\xBF", true, 0xD7FF, 3},
        {"after the surrogates", "\xEE\x80\x80", true, 0xE000, 3},
        {"last three-byte", "\xEF\xBF\xBF", true, 0xFFFF, 3},
        {"first four-byte", "\xF0\x90\x80\x80", true, 0x10000, 4},
        {"last code point", "\xF4\x8F\xBF\xBF", true, 0x10FFFF, 4},
        {"stops after the character", "\xC3\xA9z", true, 0xE9, 2},
        {"overlong NUL", "\xC0\x80", false, 0, 1},
        {"overlong three-byte", "\xE0\x9F\xBF", false, 0, 1},
        {"overlong four-byte", "\xF0\x8F\xBF\xBF", false, 0, 1},
        {"last surrogate", "\xED\xBF\xBF", false, 0, 1},
        {"beyond unicode via lead F5", "\xF5\x80\x80\x80", false, 0, 1},
        {"cut-off four-byte", "\xF0\x9F\x98", false, 0, 1},
        {"ASCII in place of a continuation", "\xE2\x82z", false, 0, 1},
        {"five-byte lead", "\xF8\x88\x80\x80\x80", false, 0, 1},
    };
    for (const DecodeCase& c : cases) {
        std::size_t pos = 0;
        char32_t cp = 0xABCD;
        EXPECT_EQ(decode_utf8(c.text, pos, cp), c.whole) << c.name;
        if (c.whole) {
            EXPECT_EQ(cp, c.cp) << c.name;
        }
        EXPECT_EQ(pos, c.end) << c.name;
    }
}

}  // namespace
}  // namespace platform
