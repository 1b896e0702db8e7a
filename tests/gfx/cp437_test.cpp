// UTF-8 -> CP437 conversion of the program's texts.
#include "gfx/cp437.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
    const char* utf8;
    std::string cp437;
};

TEST(Cp437, ConvertsFrenchLettersSymbolsAndArrows) {
    const Case cases[] = {
        {"é", "\x82"},
        {"è", "\x8A"},
        {"à", "\x85"},
        {"ç", "\x87"},
        {"°", "\xF8"},
        {"ê", "\x88"},
        {"ô", "\x93"},
        {"î", "\x8C"},
        {"ù", "\x97"},
        {"û", "\x96"},
        {"â", "\x83"},
        {"ë", "\x89"},
        {"ï", "\x8B"},
        {"ü", "\x81"},
        {"É", "\x90"},
        {"▲", "\x1E"},
        {"▼", "\x1F"},
        {"►", "\x10"},
        {"◄", "\x11"},
        {"±", "\xF1"},
        {"√", "\xFB"},
        {"²", "\xFD"},
        {"Vitesse v = 0.5 c", "Vitesse v = 0.5 c"},
        {"Arrêt à 90°", "Arr\x88t \x85 90\xF8"},
        {"a\nb", "a\nb"},
        {"€", "?"},                 // not in the code page
        {"\xC3", "?"},              // truncated sequence at the end
        {"\xC3(x", "?(x"},          // truncated sequence before ASCII
        {"\x80z", "?z"},            // stray continuation byte
        {"\xF0\x9F\x98\x80", "?"},  // outside the BMP
    };
    for (const auto& c : cases) EXPECT_EQ(utf8_to_cp437(c.utf8), c.cp437) << "input \"" << c.utf8 << "\"";
}

}  // namespace
