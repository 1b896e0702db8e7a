/*
 * Checks how typed text becomes CP437 key codes, in two steps. A table of short strings goes
 * through cp437_from_utf8_char, which gives both a code and the number of bytes to skip; then a
 * sweep over code points calls cp437_from_unicode directly, without any decoding. In both, a
 * negative result means that the character gives no key.
 */
#include "platform/cp437_keys.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace platform {
namespace {

struct Utf8Case {
    const char* name;
    std::string text;
    int code;
    // Tells the two kinds of -1 apart. A well-formed character without a code is skipped whole
    // (the euro sign takes 3 bytes), but a malformed sequence gives up only 1 byte, so in C3 41
    // the letter after the bad lead can still be read. Only empty text gives 0, where there is
    // nothing to skip.
    std::size_t used;
};

TEST(Cp437Keys, MapsOneUtf8CharacterAndSaysHowFarToAdvance) {
    const Utf8Case cases[] = {
        {"plain letter", "a", 'a', 1},
        {"ampersand then more", "&x", '&', 1},
        {"less-than", "<", '<', 1},
        {"semicolon", ";", ';', 1},
        {"colon", ":", ':', 1},
        {"space", " ", 32, 1},
        {"tilde", "~", '~', 1},
        {"e acute", "\xC3\xA9", 0x82, 2},
        {"e grave", "\xC3\xA8", 0x8A, 2},
        {"a grave", "\xC3\xA0", 0x85, 2},
        {"c cedilla", "\xC3\xA7", 0x87, 2},
        {"u grave", "\xC3\xB9", 0x97, 2},
        {"degree", "\xC2\xB0", 0xF8, 2},
        {"superscript two", "\xC2\xB2", 0xFD, 2},
        {"micro sign", "\xC2\xB5", 0xE6, 2},
        {"greek mu alias", "\xCE\xBC", 0xE6, 2},
        {"pound", "\xC2\xA3", 0x9C, 2},
        {"no-break space", "\xC2\xA0", 0xFF, 2},
        {"full block", "\xE2\x96\x88", 0xDB, 3},
        {"euro has no code", "\xE2\x82\xAC", -1, 3},
        {"section sign is a control-range glyph", "\xC2\xA7", -1, 2},
        {"emoji has no code", "\xF0\x9F\x98\x80", -1, 4},
        {"tab is a key, not text", "\t", -1, 1},
        {"carriage return is a key, not text", "\r", -1, 1},
        {"delete", "\x7F", -1, 1},
        {"overlong slash", "\xC0\xAF", -1, 1},
        {"lone continuation byte", "\xA9", -1, 1},
        {"truncated sequence", "\xC3", -1, 1},
        {"bad continuation", "\xC3\x41", -1, 1},
        {"surrogate", "\xED\xA0\x80", -1, 1},
        {"beyond unicode", "\xF4\x90\x80\x80", -1, 1},
        {"invalid lead", "\xFF", -1, 1},
        {"empty", "", -1, 0},
    };
    for (const Utf8Case& c : cases) {
        // No case expects 99, so a call that leaves used unset fails.
        std::size_t used = 99;
        EXPECT_EQ(cp437_from_utf8_char(c.text, used), c.code) << c.name;
        EXPECT_EQ(used, c.used) << c.name;
    }
}

// A slip in the upper-half table (a duplicate, a wrong row) would leave some
// byte unreachable or let a character pose as a control key.
TEST(Cp437Keys, EveryUpperHalfCodeIsReachableAndNoControlCodeIs) {
    std::set<int> reached;
    for (char32_t cp = 0; cp <= 0xFFFF; ++cp) {
        const int code = cp437_from_unicode(cp);
        if (code < 0) continue;
        EXPECT_GE(code, 0x20) << "U+" << std::hex << static_cast<uint32_t>(cp);
        EXPECT_NE(code, 0x7F) << "U+" << std::hex << static_cast<uint32_t>(cp);
        reached.insert(code);
    }
    // All 128 codes must have turned up in the sweep, so a duplicate in the table shows here as
    // the code it displaced.
    for (int code = 0x80; code <= 0xFF; ++code)
        EXPECT_TRUE(reached.count(code)) << "code 0x" << std::hex << code;
}

}  // namespace
}  // namespace platform
